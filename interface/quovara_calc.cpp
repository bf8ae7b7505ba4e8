// quovara-calc: reads and analyses a data file from the command line.
#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "interface/LinhaComando.h"

// A standard descriptor the process was started without is held by
// /dev/null opened for reading only, so that no file opened later takes its
// number: a write meant for standard output then fails, as it should, instead
// of landing in the report.
static void ReservaDescritoresPadrao()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int novo = ::open("/dev/null", O_RDONLY);
        if (novo >= 0 && novo != fd) ::close(novo);
    }
}

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const int saida = ExecutaQuovaraCalc(argumentos, std::cout, std::cerr);
    std::cout.flush();
    return std::cout.fail() ? 1 : saida;
}
