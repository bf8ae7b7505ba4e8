/*
 * Analyses a truss and reads its report back as text, so that a diagram can be compared with what
 * the report says. The constructor of Analise has the model filled, runs Calcula, parses the
 * report with LeRelatorio and then copies the analysed structure, in that order, since each step
 * uses what the one before left. The other functions pick one kind of record out of a drawing, in
 * drawing order, or bring a report number to the form the diagrams write.
 */
#include "desenho/ApoioDiagramas.h"

#include <sstream>

#include <gtest/gtest.h>

#include "TrelicaTeste.h"
#include "calculo/Calcula.h"
#include "texto/Cp1252.h"
#include "texto/Numeros.h"

namespace {

std::vector<std::string> Linhas(const std::string& bytes)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    // Only a CR LF ends a line, so anything after the last one is dropped; empty lines are kept.
    for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(Cp1252ParaUtf8(bytes.substr(inicio, fim - inicio)));
    return linhas;
}

std::vector<std::string> Campos(const std::string& linha, char separador)
{
    std::vector<std::string> campos;
    std::istringstream s(linha);
    // With a blank as separator, runs of blanks count as one; with any other, empty fields stay
    // and keep their positions.
    for (std::string campo; separador == ' ' ? static_cast<bool>(s >> campo) : static_cast<bool>(std::getline(s, campo, separador));) {
        campo.erase(0, campo.find_first_not_of(' '));
        campos.push_back(campo);
    }
    return campos;
}

} // namespace

RelatorioLido LeRelatorio(const std::string& bytes)
{
    RelatorioLido r;
    enum { Nada, Deslocamentos, Reacoes, Barras } bloco = Nada;
    // The displacement heading has no case number, so its occurrences are counted, and the
    // reactions after it share that count. The bars' heading states its own.
    int casoDeslocamentos = 0, casoBarras = 0;
    for (const std::string& linha : Linhas(bytes)) {
        if (linha == "--------Deslocamentos") {
            bloco = Deslocamentos;
            ++casoDeslocamentos;
        } else if (linha == "--------reações de apoio") {
            bloco = Reacoes;
        } else if (linha.rfind("Esforcos nos Elementos:", 0) == 0) {
            bloco = Barras;
            // The heading's fixed part is 23 characters long, so the case number follows it; stoi
            // skips blanks before it.
            casoBarras = std::stoi(linha.substr(23));
        } else if (!linha.empty() && linha.find("no") == std::string::npos && linha.find("Barra") == std::string::npos) {
            if (bloco == Deslocamentos) {
                const auto c = Campos(linha, ' ');
                r.Deslocamentos[casoDeslocamentos][std::stoi(c.at(0))] = {c.at(1), c.at(2)};
            } else if (bloco == Reacoes) {
                const auto c = Campos(linha, ' ');
                r.Reacoes[casoDeslocamentos].push_back({std::stoi(c.at(0)), c.at(1), c.at(2)});
            } else if (bloco == Barras) {
                const auto c = Campos(linha, ';');
                // Fields 0 and 3 are the bar and its force. A row with too few fields makes at()
                // throw.
                r.Esforcos[casoBarras][std::stoi(c.at(0))] = c.at(3);
            }
        }
    }
    return r;
}

Analise::Analise(const std::function<void()>& monta)
{
    monta();
    const std::string dados = pasta.Caminho("trelica.dat");
    // No trelica.dat is written here: the model is already in memory, and the returned name is
    // that of the report.
    const std::string relatorioNome = RotinasCalculo::Calcula(dados);
    relatorio = LeRelatorio(LeBytes(relatorioNome));
    estrutura = std::make_unique<EstruturaAnalisada>(FotografaAnalise("Treliça"));
}

void TrianguloSimetrico()
{
    // Each inclined bar is 5 long and rises 4, so half the load, 8, needs 8 / 0.8 = 10 of
    // compression. It shortens by 10 * 5 / 1000 = 0.05, which lowers the apex by 0.05 / 0.8 =
    // 0.0625.
    Trelica()
        .No(1, 0, 0).No(2, 6, 0).No(3, 3, 4)
        .Barra(1, 1, 2).Barra(2, 1, 3).Barra(3, 2, 3)
        .Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 11)
        .Carga(1, 3, 0, -16);
}

std::vector<EscreveRotulo> Rotulos(const Desenho& d)
{
    std::vector<EscreveRotulo> r;
    for (const auto& registro : d)
        if (const auto* t = std::get_if<EscreveRotulo>(&registro)) r.push_back(*t);
    return r;
}

std::vector<PreenchePoligono> Poligonos(const Desenho& d)
{
    std::vector<PreenchePoligono> r;
    for (const auto& registro : d)
        if (const auto* p = std::get_if<PreenchePoligono>(&registro)) r.push_back(*p);
    return r;
}

std::vector<DefineFonte> Fontes(const Desenho& d)
{
    std::vector<DefineFonte> r;
    for (const auto& registro : d)
        if (const auto* f = std::get_if<DefineFonte>(&registro)) r.push_back(*f);
    return r;
}

OpcoesDiagrama Opcoes(Vista vista, int caso, Real fator)
{
    OpcoesDiagrama o;
    o.vista = vista;
    o.Caso = caso;
    o.Fator = fator;
    return o;
}

Real Numero(const std::string& texto) { return std::stold(texto); }

// Rounds from the report's printed decimals, not from the value in memory.
std::string QuatroAlgarismos(const std::string& doRelatorio) { return FormatoSignificativo(Numero(doRelatorio), 4); }
