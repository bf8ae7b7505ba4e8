#include "calculo/Verificacao.h"

#include <string>

#include "calculo/Analise.h"
#include "calculo/ErroAnalise.h"

namespace RotinasCalculo {

namespace {

// The decimal text of a count or an item number in a message.
std::string Decimal(long long n) { return std::to_string(n); }

bool Dentro(long long valor, long long minimo, long long maximo) { return valor >= minimo && valor <= maximo; }

void Contagem(const char* nome, long long valor, long long maximo)
{
    if (!Dentro(valor, 0, maximo))
        throw ErroAnalise(std::string("Número de ") + nome + " " + Decimal(valor) + " fora do limite de 0 a " +
                          Decimal(maximo));
}

bool ModeloVazio()
{
    return NumNos == 0 && NumBarras == 0 && NumApoios == 0 && NumCasosCarga == 0;
}

void VerificaContagens()
{
    if (ModeloVazio()) return;
    if (GrausPorNo != 2 || NosPorBarra != 2 || GrausPorBarra != GrausPorNo * NosPorBarra)
        throw ErroAnalise("O modelo não é uma treliça plana lida de um arquivo de dados");
    Contagem("nós", NumNos, MaxNos);
    Contagem("barras", NumBarras, MaxBarras);
    Contagem("materiais", NumMateriais, MaxMateriais);
    Contagem("seções", NumSecoes, MaxSecoes);
    Contagem("apoios", NumApoios, MaxApoios);
    Contagem("casos de carga", NumCasosCarga, MaxCasosCarga);
    for (int lc = 1; lc <= NumCasosCarga; ++lc)
        Contagem(("cargas do caso " + Decimal(lc)).c_str(), NumNosCarregados[lc], MaxNosCarregados);
    if (NumEquacoes > MaxEquacoes)
        throw ErroAnalise(Decimal(NumEquacoes) + " equações: o limite é " + Decimal(MaxEquacoes));
    if (NumEquacoes != NumNos * GrausPorNo)
        throw ErroAnalise("Número de equações " + Decimal(NumEquacoes) + " não confere com " + Decimal(NumNos) +
                          " nós");
}

// Rows 1..count that the latest read did not write.
void VerificaLidos()
{
    for (int n = 1; n <= NumNos; ++n)
        if (!NoLido[n]) throw ErroAnalise("Nó " + Decimal(n) + " não consta do arquivo");
    for (int b = 1; b <= NumBarras; ++b)
        if (!BarraLida[b]) throw ErroAnalise("Barra " + Decimal(b) + " não consta do arquivo");
    for (int m = 1; m <= NumMateriais; ++m)
        if (!MaterialLido[m]) throw ErroAnalise("Material " + Decimal(m) + " não consta do arquivo");
    for (int s = 1; s <= NumSecoes; ++s)
        if (!SecaoLida[s]) throw ErroAnalise("Seção " + Decimal(s) + " não consta do arquivo");
}

void VerificaBarras()
{
    for (int b = 1; b <= NumBarras; ++b) {
        const std::string barra = "Barra " + Decimal(b) + ": ";
        if (!Dentro(Incidencias[b][1], 1, NumNos))
            throw ErroAnalise(barra + "nó inicial " + Decimal(Incidencias[b][1]) + " não existe");
        if (!Dentro(Incidencias[b][2], 1, NumNos))
            throw ErroAnalise(barra + "nó final " + Decimal(Incidencias[b][2]) + " não existe");
        if (!Dentro(MaterialDaBarra[b], 1, NumMateriais))
            throw ErroAnalise(barra + "material " + Decimal(MaterialDaBarra[b]) + " não existe");
        if (!Dentro(SecaoDaBarra[b], 1, NumSecoes))
            throw ErroAnalise(barra + "seção " + Decimal(SecaoDaBarra[b]) + " não existe");
    }
}

void VerificaApoiosECargas()
{
    for (int i = 1; i <= NumApoios; ++i)
        if (!Dentro(NoApoio[i], 1, NumNos))
            throw ErroAnalise("Apoio " + Decimal(i) + ": nó " + Decimal(NoApoio[i]) + " não existe");
    for (int lc = 1; lc <= NumCasosCarga; ++lc)
        for (int j = 1; j <= NumNosCarregados[lc]; ++j)
            if (!Dentro(NoCarregado[j][lc], 1, NumNos))
                throw ErroAnalise("Carga " + Decimal(j) + " do caso " + Decimal(lc) + ": nó " +
                                  Decimal(NoCarregado[j][lc]) + " não existe");
}

// A node no bar touches would get a column of height 0: no diagonal of its own.
void VerificaNosLigados()
{
    bool ligado[MaxNos + 1] = {};
    for (int b = 1; b <= NumBarras; ++b) ligado[Incidencias[b][1]] = ligado[Incidencias[b][2]] = true;
    for (int n = 1; n <= NumNos; ++n)
        if (!ligado[n]) throw ErroAnalise("Nó " + Decimal(n) + " não está ligado a nenhuma barra");
}

} // namespace

void VerificaDados()
{
    VerificaContagens();
    VerificaLidos();
    VerificaBarras();
    VerificaApoiosECargas();
    VerificaNosLigados();
}

} // namespace RotinasCalculo
