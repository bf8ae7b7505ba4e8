// Writes the truss at the model's limits as a data file:
//   grava_limite exemplos/limite.dat
#include <fstream>
#include <iostream>

#include "TrelicaLimite.h"
#include "TrelicaTeste.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Uso: grava_limite ARQUIVO.dat\n";
        return 1;
    }
    TrelicaNoLimite();
    std::ofstream arquivo(argv[1], std::ios::binary | std::ios::trunc);
    arquivo << DadosDoModelo(TituloTrelicaNoLimite);
    arquivo.close();
    if (!arquivo) {
        std::cerr << "Não foi possível gravar " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
