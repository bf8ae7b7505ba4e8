#pragma once
// Paths taken apart, and which folder entry a name reaches.
#include <string>
#include <sys/types.h>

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

// A folder entry reached by following the symbolic links at the end of a
// name: the folder, open (O_PATH; the caller closes it), and the entry's
// name in it, which need not exist. `caminho` spells the same entry as a
// path from the current folder, for messages and for opening it again.
struct EntradaDePasta {
    int pasta = -1;
    std::string nome;
    std::string caminho;
};

// The entry that writing through the name `nome` replaces: the name itself,
// or, for a symbolic link, the entry it points to, link after link. Each
// link is read (readlinkat) from the descriptor of its own folder, so no
// path longer than a link's text is ever looked up: a folder whose path
// passes PATH_MAX is followed too. A link that points to nothing (dangling)
// gives the entry it names, which the writer then creates. Throws
// ErroEntradaSaida "Não foi possível criar \"nome\": ..." with the reason:
// a missing folder on the way, a link that ends in a folder ("é uma
// pasta"), links that lead back to one already followed ("os links
// simbólicos formam um ciclo"), or more links than the system follows.
EntradaDePasta SegueLinks(const std::string& nome);

// Whether writing the file `nome`, through its links or by replacing its
// entry, could change what the path `dados` reads: the same file, or an
// entry `dados` is read through. Empty `dados`: false.
bool GravarAlcancaria(const std::string& nome, const std::string& dados);
