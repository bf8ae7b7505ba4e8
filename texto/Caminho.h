#pragma once
// Paths taken apart, and which folder entry a name reaches.
#include <string>

// The folder of a path: "." for a bare name, "/" for a file at the root.
std::string PastaDe(const std::string& caminho);

// The last part of a path, its own name in its folder.
std::string NomeDe(const std::string& caminho);

// Whether following the path `nome` to its file, through every symbolic
// link on the way, passes through the folder entry `entrada`: the entry
// itself (the name in its folder), not the file it names. Replacing that
// entry would then change what `nome` reads. Folders are compared as the
// system finds them (a folder reached by two paths is one folder); an
// entry whose folder cannot be found is compared by its path alone.
bool CaminhoPassaPor(const std::string& nome, const std::string& entrada);

// Whether the two paths reach one file, through links (symbolic or hard):
// writing to one through its links would change what the other reads.
// False when either cannot be reached.
bool MesmoArquivo(const std::string& a, const std::string& b);

// Whether writing the file `nome`, through its links or by replacing its
// entry, could change what the path `dados` reads: the same file, or an
// entry `dados` is read through. Empty `dados`: false.
bool GravarAlcancaria(const std::string& nome, const std::string& dados);
