#pragma once
// A PDF read back as its reader sees it: pdftotext's layout of its pages,
// each the list of its lines that hold words, those words apart. Inline:
// only the tests of the document use it.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"

using Palavras = std::vector<std::string>;

inline Palavras PalavrasDe(const std::string& linha)
{
    std::istringstream fluxo(linha);
    Palavras p;
    for (std::string w; fluxo >> w;) p.push_back(w);
    return p;
}

// The whole text, pages parted by form feeds.
inline std::string TextoDoPdf(const std::string& pdf)
{
    std::string texto;
    EXPECT_EQ(ExecutaComando("pdftotext -layout '" + pdf + "' -", &texto), 0);
    return texto;
}

// The pages, each page's text as it stands.
inline std::vector<std::string> PaginasDoTexto(const std::string& texto)
{
    std::vector<std::string> paginas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1)
        paginas.push_back(texto.substr(inicio, fim - inicio));
    return paginas;
}

inline std::vector<std::vector<Palavras>> PaginasDoPdf(const std::string& pdf)
{
    const std::string texto = TextoDoPdf(pdf);
    std::vector<std::vector<Palavras>> paginas(1);
    std::istringstream fluxo(texto);
    for (std::string linha; std::getline(fluxo, linha);) {
        const std::size_t quebra = linha.find('\f');
        if (quebra != std::string::npos) {
            paginas.emplace_back();
            linha.erase(0, quebra + 1);
        }
        if (!PalavrasDe(linha).empty()) paginas.back().push_back(PalavrasDe(linha));
    }
    if (paginas.back().empty()) paginas.pop_back();
    return paginas;
}
