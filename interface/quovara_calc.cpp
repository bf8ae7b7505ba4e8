// quovara-calc: reads and analyses a data file from the command line.
#include <iostream>

#include "interface/LinhaComando.h"
#include "texto/DescritoresPadrao.h"

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const int saida = ExecutaQuovaraCalc(argumentos, std::cout, std::cerr);
    std::cout.flush();
    return std::cout.fail() ? 1 : saida;
}
