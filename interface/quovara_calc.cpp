// quovara-calc: reads and analyses a data file from the command line.
#include <iostream>
#include <new>
#include <unistd.h>

#include "interface/LinhaComando.h"
#include "texto/DescritoresPadrao.h"
#include "texto/SinaisDeEscrita.h"

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    IgnoraSinaisDeEscrita();
    try {
        const std::vector<std::string> argumentos(argv + 1, argv + argc);
        return ExecutaQuovaraCalc(argumentos, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // The commands tell of their own; this is what is left (the
        // arguments themselves), told without allocating.
        static const char Mensagem[] = "quovara-calc: não há memória suficiente\n";
        if (::write(STDERR_FILENO, Mensagem, sizeof Mensagem - 1) < 0) {}
        return ErroDeArgumentos;
    }
}
