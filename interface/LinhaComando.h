#pragma once
// quovara-calc: the program's work from the command line, without the window.
#include <ostream>
#include <string>
#include <vector>

// Exit statuses of quovara-calc.
enum SaidaQuovaraCalc : int {
    Concluido = 0,             // done
    ErroDeArgumentos = 1,      // wrong arguments, or the data file cannot be opened
    LeituraInterrompida = 2,   // the reader stopped: "Leitura interrompida na etapa N (NOME)"
    AnaliseFalhou = 3,         // the analysis was refused or failed
    SalvamentoFalhou = 4,      // a save failed or its read-back stopped: "Não foi possível salvar" and why
    FalhaNoDesenho = 5,        // "desenho.wmf" or the figure could not be written: the file and the reason
    AnalisadoComAvisos = 6,    // analysed, the report written, but the structure has a mechanism
    SaidaPadraoFalhou = 7,     // standard output could not be written (the report's path, the help)
};

// Runs quovara-calc with its arguments (without the program's name); writes
// to the two streams what the program writes to standard output and
// standard error, and returns the exit status.
int ExecutaQuovaraCalc(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros);
