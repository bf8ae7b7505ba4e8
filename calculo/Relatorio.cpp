// The report, written through ArquivoSaida in Windows-1252 with CR LF after
// every line; every write is verified by the file.
#include "calculo/Relatorio.h"

#include "calculo/Analise.h"
#include "calculo/Barra.h"
#include "calculo/ErroAnalise.h"
#include "calculo/Perfil.h"
#include "calculo/Reacoes.h"
#include "calculo/Resultados.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

namespace RotinasCalculo {

namespace {

// One line of UTF-8 text, written in Windows-1252 and ended with CR LF.
void EscreveLinha(const std::string& texto)
{
    if (!ArquivoSaida) throw ErroEntradaSaida("O relatório não está aberto");
    // The lines of numbers are ASCII, the same bytes in both encodings.
    if (EhAscii(texto)) {
        ArquivoSaida->Escreve(texto);
    } else {
        const auto bytes = Utf8ParaCp1252(texto);
        if (!bytes) throw ErroEntradaSaida("Texto fora do Windows-1252 no relatório");
        ArquivoSaida->Escreve(*bytes);
    }
    ArquivoSaida->FimDeLinha();
}

// Axial force of bar b in case lc, positive in tension: N = k · elongation,
// added term by term from the end displacements gathered into DeslocBarra.
Real EsforcoNormal(int b, int lc, Real& L)
{
    int n = 0;
    for (int j = 1; j <= NosPorBarra; ++j)
        for (int k = 1; k <= GrausPorNo; ++k)
            DeslocBarra[++n] = VetorCargas[Equacao(Incidencias[b][j], k)][lc];
    Real c, s;
    ComprimentoECossenos(b, L, c, s);
    const Real k = RigidezAxial(b, L);
    Real N = 0;
    N += (-k * c) * DeslocBarra[1];
    N += (-k * s) * DeslocBarra[2];
    N += (k * c) * DeslocBarra[3];
    N += (k * s) * DeslocBarra[4];
    return N;
}

void EscreveBarras(int lc)
{
    EscreveLinha("");
    EscreveLinha("Esforcos nos Elementos:" + InteiroEm(lc, 0));
    EscreveLinha(TextoEm("Barra", 6) + ";" + TextoEm("Ni", 4) + ";" + TextoEm("Nf", 4) + ";" +
                 TextoEm("Esforço", 14) + ";" + TextoEm("Comprimento", 14) + ";" + TextoEm("Área", 14));
    std::string linha;
    for (int b = 1; b <= NumBarras; ++b) {
        Real& L = Resultados.Comprimentos[b];
        const Real N = Resultados.Esforcos[lc][b] = EsforcoNormal(b, lc, L);
        const Real A = Resultados.Areas[b] = PropSecoes[SecaoDaBarra[b]][1];
        // An overflow of the force ends the analysis before its line.
        VerificaPontoFlutuante("EsforcosBarras");
        // Built in place, field after field: the bulk of the report.
        linha.clear();
        AcrescentaInteiroEm(linha, b, 6);
        linha += ';';
        AcrescentaInteiroEm(linha, Incidencias[b][1], 4);
        linha += ';';
        AcrescentaInteiroEm(linha, Incidencias[b][2], 4);
        linha += ';';
        AcrescentaRealEm(linha, N, 14, 5);
        linha += ';';
        AcrescentaRealEm(linha, L, 14, 5);
        linha += ';';
        AcrescentaRealEm(linha, A, 14, 7);
        EscreveLinha(linha);
    }
}

} // namespace

void EscreveDeslocamentos(int lc)
{
    EscreveLinha("--------Deslocamentos");
    EscreveLinha(TextoEm("no", 4) + TextoEm("deflexão x", 14) + TextoEm("deflexão y", 14));
    std::string linha;
    for (int n = 1; n <= NumNos; ++n) {
        linha.assign(InteiroEm(n, 4));
        for (int k = 1; k <= GrausPorNo; ++k) {
            const Real u = Resultados.Deslocamentos[lc][n][k] = VetorCargas[Equacao(n, k)][lc];
            linha.append(RealEm(u, 14, 7));
        }
        EscreveLinha(linha);
    }
    EscreveLinha("");
}

void EscreveReacoes(int lc)
{
    EscreveLinha("--------reações de apoio");
    EscreveLinha(TextoEm("no", 4) + TextoEm("dir. x", 12) + TextoEm("dir. y", 12));
    for (int s = 1; s <= NumApoios; ++s) {
        ReacaoDoApoio(s, lc);
        // An overflow of a reaction ends the analysis before its line.
        VerificaPontoFlutuante("ResolveSistema");
        std::string linha = InteiroEm(NoApoio[s], 4);
        for (int k = 1; k <= GrausPorNo; ++k) linha += RealEm(Resultados.Reacoes[lc][s][k] = Reacoes[s][k], 12, 5);
        EscreveLinha(linha);
    }
}

// The last step: for each load case the axial force, length and area of
// every bar, as semicolon-separated columns. An overflow of a force ends
// the analysis; the report keeps the lines written before it.
void EsforcosBarras()
{
    for (int lc = 1; lc <= NumCasosCarga; ++lc) EscreveBarras(lc);
}

} // namespace RotinasCalculo
