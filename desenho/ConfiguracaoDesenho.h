#pragma once
// The drawing settings: one instance for the run, edited by the settings
// dialog. Titulo is the structure's title, the second line of the data file:
// the reader sets it and the writer saves it; it is not drawn.
#include <string>

struct Cor {
    int Vermelho = 0;
    int Verde = 0;
    int Azul = 0;
    friend bool operator==(const Cor&, const Cor&) = default;
};

struct ConfiguracaoDesenho {
    std::string Titulo = "digite aqui um título para a sua estrutura...";
    bool NumeroDasBarras = true;
    int TamanhoFonte = 14;                // cell height of the bar numbers, pixels
    std::string Escala = "100";           // percent, as typed
    Cor CorDasBarras{0, 0, 128};          // navy
};
