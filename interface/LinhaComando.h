#pragma once
// quovara-calc: the program's work from the command line, without the window.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "comandos/Comandos.h"
#include "comandos/DadosRelatorio.h"

// Exit statuses of quovara-calc.
enum SaidaQuovaraCalc : int {
    Concluido = 0,             // done
    ErroDeArgumentos = 1,      // wrong arguments, or the data file cannot be opened
    LeituraInterrompida = 2,   // the reader stopped: "Leitura interrompida na etapa N (NOME)"
    AnaliseFalhou = 3,         // the analysis was refused or failed
    SalvamentoFalhou = 4,      // a save failed or its read-back stopped: "Não foi possível salvar" and why
    FalhaNoDesenho = 5,        // "desenho.wmf", the figure, the PDF or the CSV could not be written: the file and the reason
    AnalisadoComAvisos = 6,    // analysed, the report written, but the structure has a mechanism
    SaidaPadraoFalhou = 7,     // standard output could not be written (the report's path, the help)
};

// What writes the PDF document of --pdf (ExecutaRelatorioPdf's work: the
// data, the document's name, the data file's name). quovara-calc, without
// Qt, leaves --pdf to the companion program that has one.
using GravaRelatorioPdf =
    std::function<ResultadoComando(const DadosRelatorio& dados, const std::string& nome, const std::string& NomeArquivoDados)>;

// Runs quovara-calc with its arguments (without the program's name); writes
// to the two streams what the program writes to standard output and
// standard error, and returns the exit status.
int ExecutaQuovaraCalc(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros,
                       const GravaRelatorioPdf& pdf = {});

// Whether the arguments are a well-formed --pdf command, which quovara-calc
// hands to the companion program.
bool PedeRelatorioPdf(const std::vector<std::string>& argumentos);
