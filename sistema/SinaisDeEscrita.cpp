/*
 * Both signals share one SIG_IGN action, which programs started later through exec inherit.
 */
#include "sistema/SinaisDeEscrita.h"

#include <csignal>

void IgnoraSinaisDeEscrita()
{
    struct sigaction ignora{};
    ignora.sa_handler = SIG_IGN;
    sigemptyset(&ignora.sa_mask);
    ::sigaction(SIGXFSZ, &ignora, nullptr);
    ::sigaction(SIGPIPE, &ignora, nullptr);
}
