#include "relatorio/TabelasRelatorio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculo/Perfil.h"
#include "desenho/CenaDiagrama.h"
#include "texto/Numeros.h"

namespace {

std::string Geral(Real v) { return FormatoGeral(v); }
std::string Inteiro(int v) { return std::to_string(v); }

ColunaTabela Texto(std::string titulo) { return {std::move(titulo), false}; }

TabelaRelatorio Materiais(const DadosRelatorio& d)
{
    TabelaRelatorio t{"Materiais (E: módulo de elasticidade)", {{"Material"}, {"E"}}, {}};
    for (int m = 1; m <= d.NumMateriais; ++m) t.Linhas.push_back({{Inteiro(m), Geral(d.Elasticidade[m])}});
    return t;
}

TabelaRelatorio Secoes(const DadosRelatorio& d)
{
    TabelaRelatorio t{"Seções (A: área)", {{"Seção"}, {"A"}}, {}};
    for (int s = 1; s <= d.NumSecoes; ++s) t.Linhas.push_back({{Inteiro(s), Geral(d.Area[s])}});
    return t;
}

TabelaRelatorio Nos(const DadosRelatorio& d)
{
    const EstruturaAnalisada& e = d.Estrutura;
    TabelaRelatorio t{"Nós (X, Y: coordenadas)", {{"Nó"}, {"X"}, {"Y"}}, {}};
    for (int n = 1; n <= e.NumNos(); ++n)
        t.Linhas.push_back({{Inteiro(n), Geral(e.Coordenadas[n][1]), Geral(e.Coordenadas[n][2])}});
    return t;
}

// The bar's angle with the X axis, from its start node to its end node, in
// degrees (−180 to 180) with two decimals; 0 for a horizontal bar.
std::string Angulo(const EstruturaAnalisada& e, int b)
{
    if (!e.BarraValida(b)) return "";
    const int i = e.Incidencias[b][1], f = e.Incidencias[b][2];
    Real graus = std::atan2(e.Coordenadas[f][2] - e.Coordenadas[i][2], e.Coordenadas[f][1] - e.Coordenadas[i][1]) *
                 180 / std::numbers::pi_v<Real>;
    if (std::fabs(graus) < 0.005L) graus = 0;
    return RealEmSemBrancos(graus, 1, 2);
}

TabelaRelatorio Barras(const DadosRelatorio& d)
{
    const EstruturaAnalisada& e = d.Estrutura;
    TabelaRelatorio t{"Barras (Ni, Nf: nós inicial e final; L: comprimento; ângulo com o eixo X, em graus)",
                      {{"Barra"}, {"Ni"}, {"Nf"}, {"Mat."}, {"Seção"}, {"L"}, {"Ângulo"}},
                      {}};
    for (int b = 1; b <= e.NumBarras(); ++b)
        t.Linhas.push_back({{Inteiro(b), Inteiro(e.Incidencias[b][1]), Inteiro(e.Incidencias[b][2]),
                             Inteiro(d.MaterialDaBarra[b]), Inteiro(d.SecaoDaBarra[b]),
                             RealEmSemBrancos(e.Resultados.Comprimentos[b], 14, 5), Angulo(e, b)}});
    return t;
}

// The restraint code as the input table writes it: one digit per
// direction, x first, 1 held.
std::string Restricao(int codigo)
{
    const bool x = RotinasCalculo::DirecaoRestrita(codigo, 1), y = RotinasCalculo::DirecaoRestrita(codigo, 2);
    return std::string(x ? "1" : "0") + (y ? "1" : "0");
}

TabelaRelatorio Apoios(const DadosRelatorio& d)
{
    const EstruturaAnalisada& e = d.Estrutura;
    TabelaRelatorio t{"Apoios (restrição: um dígito por direção, x e y, 1 se restringida; deslocamentos prescritos)",
                      {{"Nó"}, {"Restrição"}, {"dx prescrito"}, {"dy prescrito"}}, {}};
    for (int s = 1; s <= e.NumApoios(); ++s)
        t.Linhas.push_back({{Inteiro(e.NoApoio[s]), Restricao(e.CodigoRestricao[s]), Geral(e.DeslocPrescritos[s][1]),
                             Geral(e.DeslocPrescritos[s][2])}});
    return t;
}

TabelaRelatorio Cargas(const DadosRelatorio& d, int caso)
{
    TabelaRelatorio t{"Cargas do " + NomeDoCaso(d, caso), {{"Nó"}, {"Fx"}, {"Fy"}}, {}};
    for (const EntradaDeCarga& c : d.CargasDosCasos[caso - 1]) t.Linhas.push_back({{Inteiro(c.No), Geral(c.Fx), Geral(c.Fy)}});
    return t;
}

// Whether the text of a number has a digit other than 0: a force the
// report writes as 0.00000 or -0.00000 is neither tension nor compression.
bool TextoNaoNulo(const std::string& texto) { return texto.find_first_of("123456789") != std::string::npos; }

// Marks with `marca`, in the last column, every row whose measure (row i:
// medidas[i], 0 or more) is the largest as the report writes it in W:D, so
// that rows the reader sees as equal are marked alike; none when the
// largest is written as zero.
void MarcaOsMaiores(TabelaRelatorio& t, const std::vector<Real>& medidas, int largura, int decimais, const char* marca)
{
    Real maior = 0;
    for (Real m : medidas) maior = std::max(maior, m);
    const std::string texto = RealEmSemBrancos(maior, largura, decimais);
    if (!TextoNaoNulo(texto)) return;
    for (std::size_t i = 0; i < medidas.size(); ++i)
        if (RealEmSemBrancos(medidas[i], largura, decimais) == texto) {
            t.Linhas[i].Celulas.back() = marca;
            t.Linhas[i].Destacada = true;
        }
}

// A row of a table of pairs along x and y: what it is of (a node), and the pair.
struct Par {
    int De;
    Real X, Y;
};

// A table of pairs in the report's form W:D, the largest resultant marked.
TabelaRelatorio TabelaDePares(std::string titulo, const char* x, const char* y, const std::vector<Par>& pares, int largura,
                              int decimais, const char* marca)
{
    TabelaRelatorio t{std::move(titulo), {{"Nó"}, {x}, {y}, Texto("")}, {}};
    std::vector<Real> modulos;
    for (const Par& p : pares) {
        t.Linhas.push_back({{Inteiro(p.De), RealEmSemBrancos(p.X, largura, decimais), RealEmSemBrancos(p.Y, largura, decimais), ""}});
        modulos.push_back(std::hypot(p.X, p.Y));
    }
    MarcaOsMaiores(t, modulos, largura, decimais, marca);
    return t;
}

TabelaRelatorio Deslocamentos(const DadosRelatorio& d, int lc)
{
    const EstruturaAnalisada& e = d.Estrutura;
    std::vector<Par> pares;
    for (int n = 1; n <= e.NumNos(); ++n)
        pares.push_back({n, e.Resultados.Deslocamentos[lc][n][1], e.Resultados.Deslocamentos[lc][n][2]});
    return TabelaDePares("Deslocamentos (dx, dy: nas direções x e y)", "dx", "dy", pares, 14, 7, "maior deslocamento");
}

TabelaRelatorio Reacoes(const DadosRelatorio& d, int lc)
{
    const EstruturaAnalisada& e = d.Estrutura;
    std::vector<Par> pares;
    for (int s = 1; s <= e.NumApoios(); ++s)
        pares.push_back({e.NoApoio[s], e.Resultados.Reacoes[lc][s][1], e.Resultados.Reacoes[lc][s][2]});
    return TabelaDePares("Reações de apoio (Rx, Ry: nas direções x e y)", "Rx", "Ry", pares, 12, 5, "maior reação");
}

TabelaRelatorio Esforcos(const DadosRelatorio& d, int lc)
{
    const EstruturaAnalisada& e = d.Estrutura;
    const auto& N = e.Resultados.Esforcos[lc];
    TabelaRelatorio t{"Esforços nas barras (N: esforço normal; T: tração, C: compressão)",
                      {{"Barra"}, {"Ni"}, {"Nf"}, {"N"}, Texto("T/C"), Texto("")}, {}};
    std::vector<Real> tracoes, compressoes;
    for (int b = 1; b <= e.NumBarras(); ++b) {
        const std::string texto = RealEmSemBrancos(N[b], 14, 5);
        t.Linhas.push_back({{Inteiro(b), Inteiro(e.Incidencias[b][1]), Inteiro(e.Incidencias[b][2]), texto,
                             !TextoNaoNulo(texto) ? "" : N[b] > 0 ? "T" : "C", ""}});
        tracoes.push_back(std::max<Real>(N[b], 0));
        compressoes.push_back(std::max<Real>(-N[b], 0));
    }
    MarcaOsMaiores(t, tracoes, 14, 5, "maior tração");
    MarcaOsMaiores(t, compressoes, 14, 5, "maior compressão");
    return t;
}

} // namespace

std::string NomeDoCaso(const DadosRelatorio& d, int caso)
{
    std::string nome = "caso " + std::to_string(caso);
    if (caso >= 1 && caso <= static_cast<int>(d.TitulosDosCasos.size()) && !d.TitulosDosCasos[caso - 1].empty())
        nome += ": " + d.TitulosDosCasos[caso - 1];
    return nome;
}

std::vector<TabelaRelatorio> TabelasDosDados(const DadosRelatorio& d)
{
    std::vector<TabelaRelatorio> tabelas{Materiais(d), Secoes(d), Nos(d), Barras(d), Apoios(d)};
    for (int lc = 1; lc <= static_cast<int>(d.CargasDosCasos.size()); ++lc) tabelas.push_back(Cargas(d, lc));
    return tabelas;
}

std::vector<TabelaRelatorio> TabelasDoCaso(const DadosRelatorio& d, int caso)
{
    return {Deslocamentos(d, caso), Reacoes(d, caso), Esforcos(d, caso)};
}
