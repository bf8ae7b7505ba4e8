#include "desenho/ConfiguracaoDesenho.h"

#include <cstdint>

#include "texto/Numeros.h"

int TamanhoFonteEmVigor(std::string_view texto, int emVigor)
{
    // Blanks around the number are the edit box's, not part of it.
    const auto primeiro = texto.find_first_not_of(' ');
    if (primeiro == std::string_view::npos) return emVigor;
    texto = texto.substr(primeiro, texto.find_last_not_of(' ') - primeiro + 1);
    std::int32_t valor = 0;
    if (!TextoEhInteiro(texto, valor)) return emVigor;
    if (valor < TamanhoFonteMinimo || valor > TamanhoFonteMaximo) return emVigor;
    return valor;
}
