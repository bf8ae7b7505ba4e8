#pragma once
// The six sections of the data file, in the order of the file, with all
// that the reader, the writer and the stops of a read say of each: its
// header, the keyword the reader looks for in it, the words of its
// messages, its capacity, and the fields of its record lines with the
// widths they are written in. The loads section's header counts the load
// cases; its fields are those of a load line.
#include <array>
#include <cstdint>
#include <vector>

#include "calculo/Tabela.h"

// One field of a record line: a column of the table in a width.
struct CampoRegistro {
    int coluna;  // NumeroDaLinha: the row number takes the place of a cell
    int largura;
};
constexpr int NumeroDaLinha = -1;

struct SecaoArquivo {
    Tabela tabela;             // the input table its records come from and go to
    const char* cabecalho;     // the header's words (UTF-8), written before " = n"
    const char* chave;         // the keyword the reader looks for in the header line; "" for none
    const char* aviso;         // the message before a header line without its keyword
    const char* nome;          // "das coordenadas dos nós", as in "antes das coordenadas dos nós"
    const char* quantidade;    // what the count counts: "nós"
    const char* item;          // what a record's number names: "nó"; "" when records have none
    const char* anterior;      // what to check when data stands where the header is due
    std::int32_t capacidade;   // the most the count may say
    std::vector<CampoRegistro> campos;
    const char* lugar;         // a row of its table in a save's messages: "Nós, linha 2"
    const char* daTabela;      // "Tabela de nós"
};

// In the order of the file: nodes, bars, materials, sections, supports, loads.
const std::array<SecaoArquivo, 6>& SecoesDoArquivo();

// The section of a table.
const SecaoArquivo& SecaoDe(Tabela t);

// The width, in characters, in which a cell of column `coluna` of table t
// is written into the data file; 0 for the row numbers, which the file
// takes from the row itself (nodes) or leaves out (supports, loads).
int LarguraNoArquivo(Tabela t, int coluna);
