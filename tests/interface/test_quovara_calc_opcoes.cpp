// quovara-calc's options as its help, its manual page and the user's
// manual tell them: the same forms of the command line, in the same order, and the
// same exit statuses, so that none of the three drifts from the others.
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"

namespace {

std::string Fonte(const std::string& caminho) { return LeBytes(std::string(QUOVARA_FONTES) + "/" + caminho); }

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
    return linhas;
}

// A form as its words, brackets and bars standing apart, so that
// "[--banzo superior|inferior]" and "[--banzo superior | inferior]" agree.
std::string Palavras(std::string forma)
{
    forma = std::regex_replace(forma, std::regex("([\\[\\]|])"), " $1 ");
    std::istringstream entrada(forma);
    std::string palavras, palavra;
    while (entrada >> palavra) {
        if (!palavras.empty()) palavras += ' ';
        palavras += palavra;
    }
    return palavras;
}

// The forms of a plain-text list of options, as the help and the user's
// manual write it: a line that starts with "quovara-calc " opens a form, which
// ends at the first two blanks running (the description's column); a line
// that opens with "[" continues it.
std::vector<std::string> FormasDoTexto(const std::vector<std::string>& linhas)
{
    std::vector<std::string> formas;
    bool aberta = false;
    for (const std::string& linha : linhas) {
        const std::size_t inicio = linha.find_first_not_of(' ');
        if (inicio == std::string::npos) {
            aberta = false;
            continue;
        }
        const std::string resto = linha.substr(inicio);
        const std::string forma = resto.substr(0, resto.find("  "));
        if (resto.rfind("quovara-calc ", 0) == 0) {
            formas.push_back(forma);
            aberta = true;
        } else if (aberta && resto[0] == '[') {
            formas.back() += ' ';
            formas.back() += forma;
        } else {
            aberta = false;
        }
    }
    for (std::string& forma : formas) forma = Palavras(forma);
    return formas;
}

// The lines of a manual page's section, from ".SH NOME" to the next ".SH".
std::vector<std::string> SecaoDoManual(const std::string& pagina, const std::string& nome)
{
    std::vector<std::string> secao;
    bool dentro = false;
    for (const std::string& linha : Linhas(pagina)) {
        if (linha.rfind(".SH", 0) == 0) {
            dentro = linha == ".SH " + nome;
            continue;
        }
        if (dentro) secao.push_back(linha);
    }
    return secao;
}

// A line of troff as it renders: "\-" a minus, "\(aq" an apostrophe; the
// arguments of .B and .I joined by blanks, those of the alternating .RB,
// .IR, .BR and .BI joined without (quoted arguments kept whole).
std::string TextoTroff(std::string linha)
{
    linha = std::regex_replace(linha, std::regex("\\\\-"), "-");
    linha = std::regex_replace(linha, std::regex("\\\\\\(aq"), "'");
    std::smatch m;
    if (!std::regex_match(linha, m, std::regex("\\.([A-Z]{1,2})\\s*(.*)"))) return linha;
    const std::string macro = m[1];
    std::vector<std::string> argumentos;
    const std::string resto = m[2];
    const std::regex argumento("\"([^\"]*)\"|(\\S+)");
    for (auto i = std::sregex_iterator(resto.begin(), resto.end(), argumento); i != std::sregex_iterator(); ++i)
        argumentos.push_back((*i)[1].matched ? (*i)[1].str() : (*i)[2].str());
    std::string texto;
    for (const std::string& a : argumentos) {
        if (macro.size() == 1 && !texto.empty()) texto += ' ';
        texto += a;
    }
    return texto;
}

// The forms of the manual page's synopsis, one between two ".br".
std::vector<std::string> FormasDoManual(const std::string& pagina)
{
    std::vector<std::string> formas(1);
    for (const std::string& linha : SecaoDoManual(pagina, "SINOPSE")) {
        if (linha == ".br") {
            formas.emplace_back();
        } else if (linha != ".nh") {
            formas.back() += ' ';
            formas.back() += TextoTroff(linha);
        }
    }
    for (std::string& forma : formas) forma = Palavras(forma);
    return formas;
}

// The lines of the user's manual from the heading `titulo` to the next
// heading of its level or above.
std::vector<std::string> SecaoDoManualDoUsuario(const std::string& manual, const std::string& titulo)
{
    const std::size_t nivel = titulo.find(' ');  // its count of "#"
    std::vector<std::string> secao;
    bool dentro = false;
    for (const std::string& linha : Linhas(manual)) {
        const bool cabecalho = !linha.empty() && linha[0] == '#';
        if (dentro && cabecalho && linha.find(' ') <= nivel) break;
        if (dentro) secao.push_back(linha);
        if (linha == titulo) dentro = true;
    }
    return secao;
}

// The user's manual's list: the indented block of the section on
// quovara-calc.
std::vector<std::string> ListaDoManualDoUsuario(const std::string& manual)
{
    std::vector<std::string> lista;
    for (const std::string& linha : SecaoDoManualDoUsuario(manual, "## 12. O quovara-calc")) {
        if (linha.rfind("    ", 0) == 0) lista.push_back(linha);
        else if (!lista.empty()) break;
    }
    return lista;
}

std::set<int> Codigos(const std::vector<std::string>& linhas, const std::regex& forma)
{
    std::set<int> codigos;
    std::smatch m;
    for (const std::string& linha : linhas)
        if (std::regex_match(linha, m, forma)) codigos.insert(std::stoi(m[1]));
    return codigos;
}

Execucao Ajuda(const char* opcao) { return Executa(std::string("'") + QUOVARA_CALC + "' " + opcao); }

TEST(QuovaraCalcOpcoes, AjudaPaginaDoManualEManualDoUsuarioDizemAsMesmasFormas)
{
    const Execucao ajuda = Ajuda("--help");
    ASSERT_EQ(ajuda.status, 0);
    EXPECT_EQ(ajuda.erros, "");
    ASSERT_EQ(ajuda.saida.rfind("Uso:\n", 0), 0u) << ajuda.saida;
    const std::vector<std::string> formas = FormasDoTexto(Linhas(ajuda.saida));
    // One form for the file alone and one for each of the ten options,
    // --gera's over two lines.
    ASSERT_EQ(formas.size(), 11u) << ajuda.saida;
    EXPECT_EQ(formas.front(), "quovara-calc ARQUIVO.dat");
    EXPECT_EQ(formas[5], "quovara-calc --figura VISTA ARQUIVO.dat SAIDA.svg [ --caso N ]");
    EXPECT_NE(std::find(formas.begin(), formas.end(),
                        "quovara-calc --gera TIPO --vao L --altura H --paineis N [ --carga P ] [ --banzo superior | "
                        "inferior ] [ --modulo E ] [ --area A | --areas Abanzo Adiagonal Amontante ] SAIDA.dat"),
              formas.end());
    EXPECT_EQ(FormasDoManual(Fonte("instalacao/quovara-calc.1.in")), formas);
    EXPECT_EQ(FormasDoTexto(ListaDoManualDoUsuario(Fonte("docs/manual.md"))), formas);
    // "-h" is "--help".
    EXPECT_EQ(Ajuda("-h").saida, ajuda.saida);
}

TEST(QuovaraCalcOpcoes, AjudaPaginaDoManualEManualDoUsuarioDizemOsMesmosCodigosDeSaida)
{
    const std::vector<std::string> ajuda = Linhas(Ajuda("--help").saida);
    const auto inicio = std::find(ajuda.begin(), ajuda.end(), "Códigos de saída:");
    ASSERT_NE(inicio, ajuda.end());
    const std::set<int> codigos = Codigos({inicio + 1, ajuda.end()}, std::regex("  ([0-9]+)  \\S.*"));
    EXPECT_EQ(codigos, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Codigos(SecaoDoManual(Fonte("instalacao/quovara-calc.1.in"), "CÓDIGOS DE SAÍDA"),
                      std::regex("\\.B ([0-9]+)")),
              codigos);
    EXPECT_EQ(Codigos(SecaoDoManualDoUsuario(Fonte("docs/manual.md"), "### Códigos de saída"),
                      std::regex("\\| ([0-9]+) \\| .*")),
              codigos);
}

} // namespace
