#pragma once
// The running program's own file, as the system knows it: the files that
// come with the program (the companion of quovara-calc --pdf, the window's
// manual) are looked for from there, never through PATH or the environment.
#include <string>

// The path of the program's file (/proc/self/exe, links resolved); empty
// when the system cannot tell it, errno then saying why.
std::string CaminhoDoProprioPrograma();
