#pragma once
// The results of an analysis as CSV, for spreadsheets and scripts: the
// displacements, the reactions and the bar forces of every load case, each
// value with every digit of the 80-bit real in memory (not the report's
// rounded text), so that reading it back gives exactly the value analysed.
// UTF-8 with a byte order mark, so that spreadsheets read the accents;
// lines ended with CR LF; a field holding the separator, a quote or a line
// end is quoted, its quotes doubled.
#include <string>
#include <vector>

#include "comandos/Comandos.h"
#include "comandos/DadosRelatorio.h"

// The separator of the fields and, with it, the decimal mark: ";" and ","
// as a spreadsheet in Portuguese reads them, or "," and "." as one in
// English does.
enum class SeparadorCsv { PontoEVirgula, Virgula };

struct OpcoesCsv {
    SeparadorCsv Separador = SeparadorCsv::PontoEVirgula;
    // One file with a block per load case, or one file per table and case
    // (see NomesCsvPorTabela).
    bool UmArquivoPorTabela = false;
};

// The three tables of a load case.
enum class TabelaCsv { Deslocamentos, Reacoes, Esforcos };

// One table of case `caso` (1..NumCasos): a header row naming each column
// and its quantity, then one row per node, support row or bar.
std::string CsvDaTabela(const DadosRelatorio& dados, TabelaCsv tabela, int caso, SeparadorCsv separador);

// The text of the one file: the byte order mark, a line with the
// structure's title, then for each case a line with its number and title
// and its three tables, each under its name and followed by an empty line.
std::string CsvDosResultados(const DadosRelatorio& dados, SeparadorCsv separador);

// The files of one file per table, for the name `nome` given: its name
// without ".csv" (any case), then "-caso2-reacoes.csv" and the like, for
// every case and table in order (deslocamentos, reacoes, esforcos).
std::vector<std::string> NomesCsvPorTabela(const std::string& nome, int NumCasos);

// Writes the CSV file `nome` (or the files named after it), each as a new
// file that takes its name when complete, as the report does. A failure:
// DesenhoFalhou, "Não foi possível gravar os resultados em CSV" and the
// reason naming the file; a name that reaches the data file
// `NomeArquivoDados` (itself, a link to it, or a link it is read through)
// is refused before anything is written. Files already written stay.
ResultadoComando ExecutaCsv(const DadosRelatorio& dados, const OpcoesCsv& opcoes, const std::string& nome,
                            const std::string& NomeArquivoDados);

inline constexpr const char* MensagemCsvNaoGravado = "Não foi possível gravar os resultados em CSV";
