/*
 * Reads the kernel's link to the running executable into a string.
 */
#include "sistema/ProprioPrograma.h"

#include <climits>
#include <unistd.h>

std::string CaminhoDoProprioPrograma()
{
    char caminho[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    // readlink writes no terminating null, so n gives the length.
    return n > 0 ? std::string(caminho, static_cast<std::size_t>(n)) : std::string();
}
