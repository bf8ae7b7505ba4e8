#pragma once
// What the window program takes from its command line, once the toolkit
// has taken its own options out: at most one data file to open at start,
// and an option for measuring the start that closes the window right after
// its first paint.
#include <optional>
#include <string>
#include <vector>

struct ArgumentosJanela {
    std::optional<std::string> Arquivo;  // as given: relative to the current folder, or whole
    bool SaiAposPintar = false;
    // For standard error when the arguments are wrong (the window then
    // starts empty); empty otherwise.
    std::string Erro;
};

// The arguments after the program's name.
ArgumentosJanela LeArgumentosJanela(const std::vector<std::string>& argumentos);
