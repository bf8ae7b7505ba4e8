#pragma once
// The drawing settings: one instance for the run, edited by the settings
// dialog. Titulo is the structure's title, the second line of the data file:
// the reader sets it and the writer saves it; it is not drawn.
#include <string>
#include <string_view>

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

// Limits and steps of the two spinners of the settings dialog.
constexpr int TamanhoFonteMinimo = 2;
constexpr int TamanhoFonteMaximo = 100;
constexpr int PassoTamanhoFonte = 1;
constexpr int EscalaMinima = 10;
constexpr int EscalaMaxima = 500;
constexpr int PassoEscala = 10;

// The font height in force once the font box holds `texto`: the whole number
// it holds (optional blanks around an optional sign and decimal digits) when
// that number lies within TamanhoFonteMinimo..TamanhoFonteMaximo; otherwise
// the last valid height, `emVigor`, stays. Never fails.
int TamanhoFonteEmVigor(std::string_view texto, int emVigor);
