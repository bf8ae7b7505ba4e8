#pragma once
// Why the system refused to open, write, rename or close a file, in the
// words the user reads: a Portuguese text of the program's own for the
// reasons a user meets (a missing file or folder, no permission, a full
// disk...), the system's own text for any other.
#include <string>

// "permissão negada" for EACCES; the system's text (in English, whatever
// the locale) for a reason the table does not hold.
std::string MotivoDoSistemaEmPortugues(int codigo);
