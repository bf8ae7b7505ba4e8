#pragma once
// What the check of a structure finds: a finding has its kind, the item of
// the model it points at (with the input table and row where the user
// edits it) and a sentence in Portuguese for the user.
#include <optional>
#include <string>
#include <vector>

#include "calculo/Tabela.h"

namespace RotinasCalculo {

enum class Gravidade {
    Erro,        // the analysis is refused
    Aviso,       // the analysis goes ahead, but its results may mean little
    Informacao,  // for the user's information
};

// What a finding is about; the commands act on some of them (a mechanism
// turns quovara-calc's exit status into "analysed, with warnings").
enum class Assunto {
    Dados,          // a refusal of the model before the analysis
    Indeterminacao, // the count m + r - 2j
    Mecanismo,      // a direction that moves without resistance
    NosCoincidentes,
    BarrasRepetidas,
    CargaEmApoio,   // a load on a restrained direction
    Equilibrio,     // loads and reactions of one load case, after an analysis
};

// Row `Linha` (from 1) of a table; a load row also has its load case. A
// finding about the whole structure names no table.
struct ItemDoModelo {
    std::optional<::Tabela> Tabela;
    int Linha = 0;
    int Caso = 0;
};

struct Constatacao {
    Gravidade Tipo = Gravidade::Informacao;
    Assunto Sobre = Assunto::Dados;
    ItemDoModelo Item;
    std::string Texto;  // UTF-8
    // A mechanism: the node and the direction (1 = x, 2 = y) named.
    int No = 0;
    int Direcao = 0;
};

using Constatacoes = std::vector<Constatacao>;

// "erro: ", "aviso: " or "info: " and the sentence: one line of a list.
std::string LinhaDaConstatacao(const Constatacao& c);

// Whether any finding is of that kind, or about that subject.
bool Contem(const Constatacoes& lista, Gravidade tipo);
bool Contem(const Constatacoes& lista, Assunto sobre);

} // namespace RotinasCalculo
