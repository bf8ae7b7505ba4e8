#pragma once
// quovara-calc --pdf hands its whole work to the companion program
// quovara-relatorio, which links Qt Gui to lay out the document: linked
// statically and without Qt, quovara-calc keeps its quick start for every
// other command. The companion is looked for beside quovara-calc's own
// file (a build) and in the package's folder of programs run by programs
// (QUOVARA_RELATORIO_RELATIVO, from the folder of the programs), never
// through PATH or the environment.
#include <string>
#include <vector>

inline constexpr const char* NomeProgramaRelatorio = "quovara-relatorio";

// The companion's path, found from /proc/self/exe; empty when it is in
// neither place, `motivo` then saying where it was looked for.
std::string CaminhoProgramaRelatorio(std::string& motivo);

// Replaces this process by the companion with the same arguments (the
// program's name aside), with no shell between: its output, its messages
// and its exit status are the command's. Returns only when it could not,
// with the reason.
std::string ExecutaProgramaRelatorio(const std::vector<std::string>& argumentos);
