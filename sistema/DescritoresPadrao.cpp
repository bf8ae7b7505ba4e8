/*
 * Fills the closed ones among descriptors 0 to 2 in ascending order, since open returns the lowest
 * free number.
 */
#include "sistema/DescritoresPadrao.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void ReservaDescritoresPadrao()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int novo = ::open("/dev/null", O_RDONLY);
        if (novo >= 0 && novo != fd) ::close(novo);
    }
}
