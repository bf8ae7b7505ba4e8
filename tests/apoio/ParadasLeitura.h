#pragma once
// Data files that stop the reader, each with the step it stops at and the
// line that tells the user where and why: one table for the reader's own
// tests and for quovara-calc's.
#include <string>
#include <vector>

struct ParadaDeLeituraEsperada {
    std::string nome;    // what the case shows, for failure messages
    std::string bytes;   // the file
    int etapa;           // NumErro
    std::string motivo;  // the second line
    bool avisa;          // a keyword message comes first
};

std::vector<ParadaDeLeituraEsperada> ParadasDeLeitura();

// The worked example of the file format, line by line (UTF-8, line 1
// first), as the writer produces it.
std::vector<std::string> LinhasDoExemplo();
