#include "calculo/ConfereEstrutura.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "calculo/Mecanismos.h"
#include "calculo/Modelo.h"
#include "calculo/Perfil.h"
#include "calculo/PreservaFlags.h"
#include "calculo/Verificacao.h"
#include "texto/Numeros.h"

namespace RotinasCalculo {

namespace {

std::string Decimal(long long n) { return std::to_string(n); }

// An integer with the minus sign of print (U+2212) when negative.
std::string ComSinal(long long n) { return n < 0 ? "\u2212" + Decimal(-n) : Decimal(n); }

const char* NomeDaDirecao(int k) { return k == 1 ? "x" : "y"; }

Constatacao Nova(Gravidade tipo, Assunto sobre, ItemDoModelo item, std::string texto)
{
    Constatacao c;
    c.Tipo = tipo;
    c.Sobre = sobre;
    c.Item = item;
    c.Texto = std::move(texto);
    return c;
}

struct Restricoes {
    int Total = 0;  // restrained directions and springs, the count's r
    int Molas = 0;
};

// The count's r: every restrained direction, and every free direction of a
// support node that a positive prescribed value holds as a spring (the
// analysis adds it to the diagonal). Without the springs, a truss held on
// springs would be counted hypostatic and refused, though it stands.
Restricoes RestricoesDosApoios()
{
    Restricoes r;
    for (int i = 1; i <= NumApoios; ++i)
        for (int k = 1; k <= GrausPorNo; ++k) {
            if (DirecaoRestrita(CodigoRestricao[i], k))
                ++r.Total;
            else if (DeslocPrescritos[i][k] > 0) {
                ++r.Total;
                ++r.Molas;
            }
        }
    return r;
}

std::string MolasContadas(int molas)
{
    if (molas == 0) return "";
    return " (r inclui " + Decimal(molas) + (molas == 1 ? " mola)" : " molas)");
}

// m + r - 2j and what it makes of the structure; a mechanism found with a
// count at or above 0 makes it geometrically unstable, which is said too.
Constatacao Indeterminacao(bool instavel)
{
    const Restricoes restricoes = RestricoesDosApoios();
    const int m = NumBarras, r = restricoes.Total, j = NumNos;
    const int grau = m + r - 2 * j;
    const std::string conta = "Grau de indeterminação m + r \u2212 2j = " + Decimal(m) + " + " + Decimal(r) +
                              " \u2212 " + Decimal(2 * j) + " = " + ComSinal(grau) +
                              MolasContadas(restricoes.Molas) + ": ";
    if (grau < 0) return Nova(Gravidade::Erro, Assunto::Indeterminacao, {}, conta + "a estrutura é hipostática");
    const std::string tipo = grau == 0 ? "isostática" : "hiperestática de grau " + Decimal(grau);
    if (instavel)
        return Nova(Gravidade::Aviso, Assunto::Indeterminacao, {},
                    conta + "pela contagem a estrutura seria " + tipo + ", mas é geometricamente instável");
    return Nova(Gravidade::Informacao, Assunto::Indeterminacao, {}, conta + "a estrutura é " + tipo);
}

Constatacao Mecanismo(const DirecaoDoNo& d)
{
    // The sentence of the list starts with a capital: "A estrutura é instável...".
    std::string texto = TextoDoMecanismo(d.No, d.Direcao);
    texto.front() = 'A';
    Constatacao c = Nova(Gravidade::Aviso, Assunto::Mecanismo, {Tabela::Nos, d.No, 0}, std::move(texto));
    c.No = d.No;
    c.Direcao = d.Direcao;
    return c;
}

// Nodes sorted by their coordinates: equal neighbours lie at one point.
// Each later node of a group is named with the group's first.
void NosCoincidentes(Constatacoes& lista)
{
    std::vector<int> nos(NumNos);
    for (int n = 1; n <= NumNos; ++n) nos[n - 1] = n;
    const auto ponto = [](int n) { return std::array<Real, 2>{Coordenadas[n][1], Coordenadas[n][2]}; };
    std::stable_sort(nos.begin(), nos.end(), [&](int a, int b) { return ponto(a) < ponto(b); });
    for (std::size_t i = 1, primeiro = 0; i < nos.size(); ++i) {
        if (ponto(nos[i]) != ponto(nos[primeiro])) {
            primeiro = i;
            continue;
        }
        const int a = std::min(nos[primeiro], nos[i]), b = std::max(nos[primeiro], nos[i]);
        lista.push_back(Nova(Gravidade::Aviso, Assunto::NosCoincidentes, {Tabela::Nos, b, 0},
                             "Os nós " + Decimal(a) + " e " + Decimal(b) + " têm as mesmas coordenadas (" +
                                 FormatoGeral(Coordenadas[b][1]) + ", " + FormatoGeral(Coordenadas[b][2]) +
                                 "): são dois nós num mesmo ponto"));
    }
}

// Bars sorted by their pair of nodes (either way round): equal neighbours
// join the same two nodes. Each later bar is named with the first.
void BarrasRepetidas(Constatacoes& lista)
{
    struct Par {
        int menor, maior, barra;
    };
    std::vector<Par> pares(NumBarras);
    for (int b = 1; b <= NumBarras; ++b) {
        const int ni = Incidencias[b][1], nf = Incidencias[b][2];
        pares[b - 1] = {std::min(ni, nf), std::max(ni, nf), b};
    }
    std::sort(pares.begin(), pares.end(), [](const Par& p, const Par& q) {
        return std::tie(p.menor, p.maior, p.barra) < std::tie(q.menor, q.maior, q.barra);
    });
    for (std::size_t i = 1, primeira = 0; i < pares.size(); ++i) {
        const Par &p = pares[primeira], &q = pares[i];
        if (p.menor != q.menor || p.maior != q.maior) {
            primeira = i;
            continue;
        }
        lista.push_back(Nova(Gravidade::Aviso, Assunto::BarrasRepetidas, {Tabela::Barras, q.barra, 0},
                             "As barras " + Decimal(p.barra) + " e " + Decimal(q.barra) + " ligam os mesmos nós (" +
                                 Decimal(q.menor) + " e " + Decimal(q.maior) + ")"));
    }
}

// A force on a restrained direction is taken by the support at once: it
// moves nothing and only adds to the reaction. One finding per load case,
// pointing at the first of its rows, lists them all: "x no nó 1 (carga 3)".
void CargasEmApoios(Constatacoes& lista)
{
    const std::vector<bool> restrita = EquacoesRestritas();
    for (int lc = 1; lc <= NumCasosCarga; ++lc) {
        int forcas = 0, primeira = 0;
        std::string quais;
        for (int j = 1; j <= NumNosCarregados[lc]; ++j)
            for (int k = 1; k <= GrausPorNo; ++k) {
                const int no = NoCarregado[j][lc];
                if (CargasNodais[j][k][lc] == 0 || !restrita[Equacao(no, k)]) continue;
                if (forcas++ == 0) primeira = j;
                quais += (forcas == 1 ? "" : ", ") + std::string(NomeDaDirecao(k)) + " no nó " + Decimal(no) +
                         " (carga " + Decimal(j) + ")";
            }
        if (forcas == 0) continue;
        const std::string quantas = forcas == 1 ? "uma força em direção restringida, que vai direto para a reação: "
                                                : Decimal(forcas) +
                                                      " forças em direção restringida, que vão direto para as reações: ";
        lista.push_back(Nova(Gravidade::Aviso, Assunto::CargaEmApoio, {Tabela::Cargas, primeira, lc},
                             "Caso " + Decimal(lc) + ": " + quantas + quais));
    }
}

// The findings, with the mechanisms that Mecanismos finds, or none when
// `buscaMecanismos` is false (a structure known to have none).
Constatacoes Confere(bool buscaMecanismos)
{
    PreservaFlags flags;
    try {
        VerificaDados();
    } catch (const RecusaDoModelo& recusa) {
        return {Nova(Gravidade::Erro, Assunto::Dados, recusa.Item, recusa.what())};
    }
    if (NumNos == 0) return {};
    const std::vector<DirecaoDoNo> mecanismos = buscaMecanismos ? Mecanismos() : std::vector<DirecaoDoNo>{};
    Constatacoes lista{Indeterminacao(!mecanismos.empty())};
    for (const DirecaoDoNo& d : mecanismos) lista.push_back(Mecanismo(d));
    NosCoincidentes(lista);
    BarrasRepetidas(lista);
    CargasEmApoios(lista);
    return lista;
}

} // namespace

Constatacoes ConfereEstrutura() { return Confere(true); }

Constatacoes ConfereEstruturaSemMecanismos() { return Confere(false); }

namespace {

const std::string Instavel = "a estrutura é instável: ";

// "o nó 5 pode se deslocar na direção x sem resistência", or "nas direções
// x e y" when both are given.
std::string MovimentoDoNo(int no, const std::string& direcoes, bool ambas)
{
    return "o nó " + Decimal(no) + " pode se deslocar " + (ambas ? "nas direções " : "na direção ") + direcoes +
           " sem resistência";
}

} // namespace

std::string TextoDoMecanismo(int no, int direcao)
{
    return Instavel + MovimentoDoNo(no, NomeDaDirecao(direcao), false);
}

// The mechanisms come in equation order: the directions of one node follow
// each other.
std::string TextoDosMecanismos(const Constatacoes& constatacoes)
{
    std::vector<std::string> nos;
    int mecanismos = 0, nomeados = 0, ultimoNo = 0;
    for (const Constatacao& c : constatacoes) {
        if (c.Sobre != Assunto::Mecanismo) continue;
        ++mecanismos;
        if (c.No == ultimoNo) {
            nos.back() = MovimentoDoNo(c.No, "x e y", true);
            ++nomeados;
        } else if (static_cast<int>(nos.size()) < MaxNosNomeados) {
            nos.push_back(MovimentoDoNo(c.No, NomeDaDirecao(c.Direcao), false));
            ultimoNo = c.No;
            ++nomeados;
        } else {
            ultimoNo = 0;
        }
    }
    if (nos.empty()) return "";
    std::string texto = Instavel + nos[0];
    for (std::size_t i = 1; i < nos.size(); ++i) texto += "; " + nos[i];
    const int outros = mecanismos - nomeados;
    if (outros > 0) texto += "; e mais " + Decimal(outros) + (outros == 1 ? " mecanismo" : " mecanismos");
    return texto;
}

} // namespace RotinasCalculo
