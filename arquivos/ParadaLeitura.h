#pragma once
// Where and why the data file reader stops, in words a student can act on:
// the second line of "Leitura interrompida na etapa N (NOME)", which names
// the line of the file (as a text editor counts it), the text found there
// (cut to a readable length, decoded from Windows-1252) and what was due:
//
//   linha 12: "2,1E8" não é um número real — use ponto como separador decimal
//   linha 3: 181 nós passam do limite de 180
//   linha 14: fim do arquivo antes das incidências das barras
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calculo/Tabela.h"

// A stop of the reader; its message is the second line.
class ParadaDeLeitura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A part of the data file (a header with its records, or a load-case line
// with its loads) as the messages name it.
struct ParteDoArquivo {
    std::string Esperado;    // `o cabeçalho esperado "COORDENADAS DOS NÓS = n"`
    std::string Forma;       // `"COORDENADAS DOS NÓS = n"`
    std::string Chave;       // the header's words (UTF-8), looked for in other encodings; empty for none
    std::string Nome;        // `das coordenadas dos nós`, as in "antes das coordenadas dos nós"
    std::string Quantidade;  // `nós`
    std::string Item;        // a record's number names one: `nó`
    std::string Anterior;    // what to check when data stands where the header is due
    std::int32_t Capacidade = 0;
};

// The header of the section of table t with its records; the load-case
// line of case `caso` with its loads.
ParteDoArquivo ParteDe(Tabela t);
ParteDoArquivo ParteCaso(int caso);

// The text found, as the message shows it: decoded from Windows-1252, at
// most 40 characters (then "…"), between double quotes.
std::string TextoEncontrado(std::string_view bytes);

// The count of a header or load-case line (`numero` in the file; `fim`: the
// file had ended where the line was due): the text after its first "=", or
// the whole line without one, with optional blanks before an integer and
// nothing after it, within 0..Capacidade. Anything else throws
// ParadaDeLeitura.
std::int32_t ContagemDaLinha(std::string_view linha, std::int64_t numero, bool fim, const ParteDoArquivo& parte);

// The number that opens a record, within 1..Capacidade, or ParadaDeLeitura.
std::int32_t NumeroDoRegistro(std::int32_t n, std::int64_t numero, const ParteDoArquivo& parte);

// The file ended after `lidos` of the `total` records of the part.
std::string MotivoFimDosRegistros(std::int64_t numero, int lidos, int total, const ParteDoArquivo& parte);

// A run that is not the number due (`real`: a real was due, else an integer).
std::string MotivoDoNumero(std::int64_t numero, std::string_view corrida, bool real, const ParteDoArquivo& parte);

// A failure of the system while reading ("Não foi possível ler ..."), at a line.
std::string MotivoDoSistemaNaLinha(std::int64_t numero, std::string_view mensagem);
