#pragma once
// The count boxes and their handlers (Edit2Change .. Edit7Change): every
// change of a count box's text sets the row count of its table and numbers
// its last row; a count that jumps up also numbers each row it brings into
// view. The defaults go only into empty cells: a count never writes over a
// value.
#include <stdexcept>
#include <string>
#include <string_view>

#include "entrada/EstadoEntrada.h"

// The most data rows a count box accepts: enough for any structure the
// model can hold, and far from exhausting memory.
constexpr int MaxLinhasTabela = 100000;

// A count outside 0..MaxLinhasTabela.
class ErroContagem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a count box's text is a count its handler takes: a whole number
// from 0 to MaxLinhasTabela. While the user types, any other text (an
// empty box, a sign alone) is a count not finished yet.
bool ContagemAceita(std::string_view texto);
// What the user is told of a count box that holds another text.
std::string MensagemContagemInvalida(std::string_view texto);

// Sets the text of the count box; when it differs from what the box holds,
// runs the table's count handler. The text stays in the box even when the
// handler fails: ErroConversao ("'abc' is not a valid integer value") for a
// text that is not a whole number, ErroContagem for a count out of range; the
// table is then unchanged.
void DefineTextoContagem(EstadoEntrada& estado, Tabela t, std::string_view texto);

// Sets the spinner's position as the reader does. A position within the
// limits is written into the box (running the handler if the text changes);
// one outside them only moves the spinner to its nearest limit and leaves
// the box alone, so that a count of 0 stays 0.
void DefinePosicaoContagem(EstadoEntrada& estado, Tabela t, int posicao);

// One click of the spinner's arrows (passos = +1 or -1): from the number in
// the box (or the spinner's position if the box holds none), stepped and
// kept within the limits, written into the box.
void PassoContagem(EstadoEntrada& estado, Tabela t, int passos);

// The count handler itself, on the box's current text.
void MudancaContagem(EstadoEntrada& estado, Tabela t);
