/*
 * Builds small trusses straight into the model's global arrays and turns what those arrays hold
 * into the bytes of a data file. The builder object keeps no data of its own: its constructor
 * clears the model and sets the plane truss constants, and each chained call then writes one item
 * at a 1-based index. DadosDoModelo reads the same arrays, so it has to be called while they still
 * hold the truss wanted. The expected report is fixed text and does not depend on the model.
 */
#include "TrelicaTeste.h"

#include <algorithm>

#include "texto/Cp1252.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

Trelica::Trelica(Inicio inicio)
{
    // Leaving here keeps the nodes, bars, loads and constants already in the model, so that later
    // calls add to them.
    if (inicio == Continua) return;
    ZeraModelo();
    GrausPorNo = 2;
    NosPorBarra = 2;
    // Two nodes of two degrees each: 2 × 2 = 4.
    GrausPorBarra = 4;
    NumPropElasticas = NumPropSecao = 1;
    DimensoesPorNo = 2;
}

Trelica& Trelica::No(int n, Real x, Real y)
{
    Coordenadas[n][1] = x;
    Coordenadas[n][2] = y;
    NoLido[n] = true;
    // The highest number, not a tally: nodes may come in any order, and setting one again does not
    // raise the count. On an empty model, No(5, ...) alone gives a count of 5 with nodes 1 to 4
    // not marked as read.
    NumNos = std::max(NumNos, n);
    // Uses the constant set by the constructor: 3 nodes give 6 equations. After Continua it is
    // whatever the model already had.
    NumEquacoes = NumNos * GrausPorNo;
    return *this;
}

Trelica& Trelica::Barra(int b, int ni, int nf, int secao, int material)
{
    Incidencias[b][1] = ni;
    Incidencias[b][2] = nf;
    SecaoDaBarra[b] = secao;
    MaterialDaBarra[b] = material;
    BarraLida[b] = true;
    NumBarras = std::max(NumBarras, b);
    return *this;
}

Trelica& Trelica::Material(int m, Real E)
{
    PropElasticas[m][1] = E;
    MaterialLido[m] = true;
    NumMateriais = std::max(NumMateriais, m);
    return *this;
}

Trelica& Trelica::Secao(int s, Real A)
{
    PropSecoes[s][1] = A;
    SecaoLida[s] = true;
    NumSecoes = std::max(NumSecoes, s);
    return *this;
}

Trelica& Trelica::Apoio(int no, int codigo, Real vx, Real vy)
{
    // Supports are appended, not numbered by the caller: two calls for the same node give two
    // entries.
    const int i = ++NumApoios;
    NoApoio[i] = no;
    CodigoRestricao[i] = codigo;
    DeslocPrescritos[i][1] = vx;
    DeslocPrescritos[i][2] = vy;
    return *this;
}

Trelica& Trelica::Carga(int lc, int no, Real fx, Real fy)
{
    // Carga(3, ...) on an empty model gives three cases, the first two without loads.
    NumCasosCarga = std::max(NumCasosCarga, lc);
    const int j = ++NumNosCarregados[lc];
    NoCarregado[j][lc] = no;
    CargasNodais[j][1][lc] = fx;
    CargasNodais[j][2][lc] = fy;
    return *this;
}

void TresBarras()
{
    Trelica()
        .No(1, 0, 0).No(2, 4, 0).No(3, 4, 3)
        .Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 1, 3)
        .Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 1)
        .Carga(1, 2, 5, 0).Carga(1, 3, 10, -20);
}

Trelica Quadrado(int codigo2)
{
    // Returning the builder by value costs nothing and clears nothing, since the truss is in the
    // globals: the caller can go on chaining items.
    Trelica t;
    t.No(1, 0, 0).No(2, 1, 0).No(3, 1, 1).No(4, 0, 1);
    t.Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 3, 4).Barra(4, 4, 1).Apoio(1, 11).Apoio(2, codigo2);
    return t;
}

void FaixaComLeque(int nos, int ultimoDoLeque, int salto)
{
    Trelica t;
    t.Material(1, 1000).Secao(1, 1);
    // Odd nodes lie at y = 0 and even ones at y = 1, each 0.5 further along x.
    for (int n = 1; n <= nos; ++n) t.No(n, (n - 1) * 0.5L, n % 2 == 0 ? 1 : 0);
    int b = 0;
    for (int n = 1; n < nos; ++n) t.Barra(++b, n, n + 1);
    for (int n = 1; n + 2 <= nos; ++n) t.Barra(++b, n, n + 2);
    // With 6 nodes and a fan up to node 4 the bars are 5 + 4 + 2 + 1 = 12.
    for (int n = 3; n <= ultimoDoLeque; ++n) t.Barra(++b, 1, n);
    // `salto` has to lie between 1 and nos - 1, or the bar ends at a node that does not exist.
    t.Barra(++b, nos, nos - salto);
    t.Apoio(1, 11).Apoio(nos, 1).Carga(1, nos / 2, 0, -10);
}

namespace {
std::string R(Real v) { return FormataC("%.21Lg", v); }
std::string I(long long v, int w) { return InteiroEm(v, w); }
} // namespace

std::string DadosDoModelo(const std::string& titulo)
{
    // The literal is split after \xC7 because a hex escape takes every hex digit that follows, and
    // A is one; the same goes for \xD5 before ES below.
    std::string t = "TRELI\xC7" "A\r\n" + Utf8ParaCp1252(titulo).value() + "\r\n";
    t += "COORDENADAS DOS N\xD3S = " + I(NumNos, 5) + "\r\n";
    for (int n = 1; n <= NumNos; ++n) t += I(n, 5) + " " + R(Coordenadas[n][1]) + " " + R(Coordenadas[n][2]) + "\r\n";
    t += "INCID\xCANCIAS DAS BARRAS = " + I(NumBarras, 5) + "\r\n";
    for (int b = 1; b <= NumBarras; ++b)
        t += I(b, 8) + I(Incidencias[b][1], 8) + I(Incidencias[b][2], 8) + I(SecaoDaBarra[b], 8) +
             I(MaterialDaBarra[b], 8) + "\r\n";
    t += "PROPRIEDADES EL\xC1STICAS = " + I(NumMateriais, 5) + "\r\n";
    for (int m = 1; m <= NumMateriais; ++m) t += I(m, 10) + " " + R(PropElasticas[m][1]) + "\r\n";
    t += "PROPRIEDADES SE\xC7\xD5" "ES = " + I(NumSecoes, 5) + "\r\n";
    for (int s = 1; s <= NumSecoes; ++s) t += I(s, 10) + " " + R(PropSecoes[s][1]) + "\r\n";
    t += "CONDI\xC7\xD5" "ES DE CONTORNO = " + I(NumApoios, 5) + "\r\n";
    for (int i = 1; i <= NumApoios; ++i)
        t += I(NoApoio[i], 3) + " " + FormataC("%02d", CodigoRestricao[i]) + " " + R(DeslocPrescritos[i][1]) + " " +
             R(DeslocPrescritos[i][2]) + "\r\n";
    t += "CARREGAMENTO = " + I(NumCasosCarga, 5) + "\r\n";
    for (int lc = 1; lc <= NumCasosCarga; ++lc) {
        t += "Caso " + std::to_string(lc) + " = " + std::to_string(NumNosCarregados[lc]) + "\r\n";
        for (int j = 1; j <= NumNosCarregados[lc]; ++j)
            t += I(NoCarregado[j][lc], 10) + " " + R(CargasNodais[j][1][lc]) + " " + R(CargasNodais[j][2][lc]) + "\r\n";
    }
    return t;
}

std::string RelatorioTresBarras()
{
    std::string bytes;
    // Written in UTF-8 and converted line by line, so each accented letter becomes one byte.
    for (const char* linha : {
        "--------Deslocamentos",
        "  no    deflexão x    deflexão y",
        "   1     0.0000000     0.0000000",
        "   2     0.0200000    -0.0000000",
        "   3     0.1400000    -0.0825000",
        "",
        "--------reações de apoio",
        "  no      dir. x      dir. y",
        "   1   -15.00000    -7.50000",
        "   2     0.00000    27.50000",
        "",
        "Esforcos nos Elementos:1",
        " Barra;  Ni;  Nf;       Esforço;   Comprimento;          Área",
        "     1;   1;   2;       5.00000;       4.00000;     1.0000000",
        "     2;   2;   3;     -27.50000;       3.00000;     1.0000000",
        "     3;   1;   3;      12.50000;       5.00000;     1.0000000",
         })
        bytes += Utf8ParaCp1252(linha).value() + "\r\n";
    return bytes;
}
