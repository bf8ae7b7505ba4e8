#pragma once
// The data file writer: saves the input tables, their count boxes, every
// load case with its title, and the structure's title as a data file, then
// reads the file back, so that the model, the tables and the file agree.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "entrada/EstadoEntrada.h"
#include "arquivos/Leitor.h"

// A cell or box whose text Windows-1252 cannot hold. The message names it:
// "Tabela de barras, linha 3, coluna 2 (NóFinal): o caractere '✓' não existe
// no Windows-1252".
class ErroCaractereCp1252 : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell as wide as its field, or wider, runs into the value before it on
// its line, so the file does not hold the tables. The message names the
// cell, and the file kept when one of that name was there.
class ErroCamposJuntos : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell of a record line holds nothing: its field would be blanks, and
// the reader would take the next value in the file for it. The message
// names it: "Carregamento, caso 2, linha 1: a coluna Nó está vazia".
class ErroCelulaVazia : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The new file read back whole, but not as the input was typed (a cell
// that holds two values, a count box that disagrees with its table). The
// message names the first place and both values (arquivos/Releitura.h),
// and the file kept when one of that name was there.
class ErroReleituraDiferente : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading the new file back stopped. The message is "Leitura interrompida
// na etapa N (NOME)", then what stopped it when the reader tells, then,
// when a file of that name was kept, "O arquivo \"NOME\" ficou como estava.".
class ErroReleitura : public std::runtime_error {
public:
    ErroReleitura(std::int32_t numErro, const std::string& motivo, const std::string& mantido);
    std::int32_t NumErro;
};

// The bytes of the data file for the input state: the type line, the title,
// six sections and every load case (one case is written as it always was:
// "CARREGAMENTO =     1", its line, its rows), every field the text of its cell
// or box unchanged and right-aligned in its width counted in characters,
// in Windows-1252, every line ended with CR LF. Throws ErroCaractereCp1252
// and ErroCelulaVazia, for the first such field in the file's order.
std::string TextoArquivoDados(const EstadoEntrada& estado);

// Saves the input state as the data file NomeArquivo and reads the new file
// back with Abrir before it takes that name; the keyword messages of that
// read go to `aviso`. An empty NomeArquivo writes and reads nothing.
//
// A file of that name stays as it was until the new one is completely
// written and has been read back whole, every value as the input has it:
// only then is it replaced. A name that is new is written even when the
// read-back stops or differs. Failures, each leaving the state untouched
// except the last two:
// - ErroCaractereCp1252: a text the code page cannot hold; nothing written;
// - ErroCelulaVazia: a record's cell is empty; nothing written;
// - ErroEntradaSaida: the file cannot be created or written (a missing
//   folder, a folder of that name, a full disk), the new file cannot be
//   opened for the read-back, or it cannot take the name (after a whole
//   read-back: the model and the tables then hold the new file);
// - ErroCamposJuntos: a cell runs into the value before it, so the file
//   would not hold the tables: a file of that name is kept as it was (the
//   message says so), a new name is written, each field unchanged; no
//   read-back, the tables keep what was typed, so the cell can be mended
//   and the save repeated;
// - ErroReleituraDiferente: the read-back is whole but gives another value,
//   count or title than the input: a file of that name is kept as it was,
//   a new name is written; the input and the model are put back as they
//   were before the read-back, so the cell can be mended;
// - ErroReleitura: the read-back stopped; the model holds what was read,
//   the tables are as before, an old file of that name is kept and a new
//   name is written.
void Salvar(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso);
