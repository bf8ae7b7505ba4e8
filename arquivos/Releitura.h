#pragma once
// A save's read-back held against the input it saved. The writer writes
// each cell's text unchanged and the reader takes the file apart at blanks,
// so a cell that holds no number, or more than one ("1 000"), shifts every
// value after it, and a count box that disagrees with its table hides or
// adds rows: the read-back then gives other values, often without
// stopping. The input is kept as typed before the read-back and compared,
// value by value, with what the read-back put into the model and the
// titles; when they differ, it is put back.
#include <string>
#include <string_view>
#include <vector>

#include "entrada/Alteracao.h"
#include "entrada/EstadoEntrada.h"

// Where a row of a table lies, as the messages of a save name it:
// "Nós, linha 2", "Carregamento, linha 1", "Carregamento, caso 2, linha 1"
// (`caso` 0: the structure has one load case).
std::string LugarDaLinha(Tabela t, int caso, int linha);

// Whether a cell holds nothing the reader would take for a value: no byte
// but blanks, tabs and line ends.
bool SemValor(std::string_view texto);

class EntradaGuardada {
public:
    // The structure's title, the five tables with their count boxes, and
    // every load case with the one shown.
    explicit EntradaGuardada(const EstadoEntrada& estado);

    // Puts all of it back into `estado`, telling the window.
    void Restaura(EstadoEntrada& estado) const;

    // The first place, in the order of the file, where what the read-back
    // put into the model (and the titles of `relida`) is not the value
    // typed: a count, a cell read as a number (so "1" and "1.00000" agree)
    // or a title. Named with both values: "Carregamento, linha 1, coluna
    // Carga X: \"1 000\" foi salvo, mas o arquivo, relido, dá 1". Empty when
    // every value came back.
    std::string PrimeiraDiferenca(const EstadoEntrada& relida) const;

private:
    std::string titulo_;
    std::vector<FotoTabela> tabelas_;  // all but the loads, in the order of TodasAsTabelas
    ConjuntoDeCasos casos_;
};
