#pragma once
// What a report of an analysis shows, kept as it stood when the analysis
// was made: the structure with its results (the copy the diagrams draw),
// the data the tables list that the diagrams do not need (materials,
// sections, which of them each bar takes, the load entries of each case as
// the file gives them), the titles, the check's findings and the
// equilibrium. The PDF document and the CSV files are made from it alone,
// so the window can write them long after the model was read again.
#include <string>
#include <vector>

#include "comandos/Comandos.h"
#include "entrada/EstadoEntrada.h"
#include "calculo/Constatacao.h"
#include "calculo/Modelo.h"
#include "desenho/EstruturaAnalisada.h"

// One load entry of a case: its node and its forces along X and Y.
struct EntradaDeCarga {
    int No = 0;
    Real Fx = 0, Fy = 0;
};

struct DadosRelatorio {
    std::string NomeArquivo;  // the data file, as the user named it (UTF-8 when it is)
    std::string Data;         // when the report was made: "31/12/2026 14:05"
    std::string Programa;     // "Quovara 0.1"
    EstruturaAnalisada Estrutura;  // Estrutura.Titulo is the structure's title
    int NumMateriais = 0;
    int NumSecoes = 0;
    Real Elasticidade[RotinasCalculo::MaxMateriais + 1] = {};  // E of material m
    Real Area[RotinasCalculo::MaxSecoes + 1] = {};             // area of section s
    int MaterialDaBarra[RotinasCalculo::MaxBarras + 1] = {};
    int SecaoDaBarra[RotinasCalculo::MaxBarras + 1] = {};
    // [lc - 1]: the title and the entries of load case lc, 1..NumCasos.
    std::vector<std::string> TitulosDosCasos;
    std::vector<std::vector<EntradaDeCarga>> CargasDosCasos;
    RotinasCalculo::Constatacoes Verificacao;  // the check made before the analysis
    RotinasCalculo::Constatacoes Equilibrio;   // one line per load case
};

// What a document that could not be written is told as (the PDF file of
// the report, written by relatorio/).
inline constexpr const char* MensagemPdfNaoGravado = "Não foi possível gravar o relatório em PDF";

// The report's data right after a calculation that was done (`calculo`, the
// result of ExecutaCalcula): the model and Resultados as that analysis left
// them, the titles as `estado` holds them, the data file's name, the
// program that made it with its version ("Quovara 0.1"), the time now.
// Resultados must be whole.
DadosRelatorio FotografaRelatorio(const EstadoEntrada& estado, const std::string& NomeArquivo,
                                  const ResultadoComando& calculo, const std::string& programa);
