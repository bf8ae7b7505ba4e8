#include "calculo/Verificacao.h"

#include <string>

#include "calculo/Analise.h"
#include "calculo/ErroAnalise.h"

namespace RotinasCalculo {

namespace {

// The decimal text of a count or an item number in a message.
std::string Decimal(long long n) { return std::to_string(n); }

bool Dentro(long long valor, long long minimo, long long maximo) { return valor >= minimo && valor <= maximo; }

// Row `linha` of an input table (of load case `caso` for the loads).
ItemDoModelo Linha(Tabela tabela, int linha, int caso = 0) { return {tabela, linha, caso}; }

[[noreturn]] void Recusa(const std::string& texto, ItemDoModelo item = {}) { throw RecusaDoModelo(texto, item); }

void Contagem(const char* nome, long long valor, long long maximo)
{
    if (!Dentro(valor, 0, maximo))
        Recusa(std::string("Número de ") + nome + " " + Decimal(valor) + " fora do limite de 0 a " + Decimal(maximo));
}

bool ModeloVazio()
{
    return NumNos == 0 && NumBarras == 0 && NumApoios == 0 && NumCasosCarga == 0;
}

void VerificaContagens()
{
    if (ModeloVazio()) return;
    if (GrausPorNo != 2 || NosPorBarra != 2 || GrausPorBarra != GrausPorNo * NosPorBarra)
        Recusa("O modelo não é uma treliça plana lida de um arquivo de dados");
    Contagem("nós", NumNos, MaxNos);
    Contagem("barras", NumBarras, MaxBarras);
    Contagem("materiais", NumMateriais, MaxMateriais);
    Contagem("seções", NumSecoes, MaxSecoes);
    Contagem("apoios", NumApoios, MaxApoios);
    Contagem("casos de carga", NumCasosCarga, MaxCasosCarga);
    for (int lc = 1; lc <= NumCasosCarga; ++lc)
        Contagem(("cargas do caso " + Decimal(lc)).c_str(), NumNosCarregados[lc], MaxNosCarregados);
    if (NumEquacoes > MaxEquacoes)
        Recusa(Decimal(NumEquacoes) + " equações: o limite é " + Decimal(MaxEquacoes));
    if (NumEquacoes != NumNos * GrausPorNo)
        Recusa("Número de equações " + Decimal(NumEquacoes) + " não confere com " + Decimal(NumNos) + " nós");
}

// Rows 1..count that the latest read did not write.
void VerificaLidos()
{
    for (int n = 1; n <= NumNos; ++n)
        if (!NoLido[n]) Recusa("Nó " + Decimal(n) + " não consta do arquivo", Linha(Tabela::Nos, n));
    for (int b = 1; b <= NumBarras; ++b)
        if (!BarraLida[b]) Recusa("Barra " + Decimal(b) + " não consta do arquivo", Linha(Tabela::Barras, b));
    for (int m = 1; m <= NumMateriais; ++m)
        if (!MaterialLido[m])
            Recusa("Material " + Decimal(m) + " não consta do arquivo", Linha(Tabela::Materiais, m));
    for (int s = 1; s <= NumSecoes; ++s)
        if (!SecaoLida[s]) Recusa("Seção " + Decimal(s) + " não consta do arquivo", Linha(Tabela::Secoes, s));
}

void VerificaBarras()
{
    for (int b = 1; b <= NumBarras; ++b) {
        // Every analysis passes here: the words only for a refusal.
        const auto recusa = [b](const char* item, int numero) {
            Recusa("Barra " + Decimal(b) + ": " + item + " " + Decimal(numero) + " não existe",
                   Linha(Tabela::Barras, b));
        };
        if (!Dentro(Incidencias[b][1], 1, NumNos)) recusa("nó inicial", Incidencias[b][1]);
        if (!Dentro(Incidencias[b][2], 1, NumNos)) recusa("nó final", Incidencias[b][2]);
        if (!Dentro(MaterialDaBarra[b], 1, NumMateriais)) recusa("material", MaterialDaBarra[b]);
        if (!Dentro(SecaoDaBarra[b], 1, NumSecoes)) recusa("seção", SecaoDaBarra[b]);
    }
}

// A bar whose ends lie at one point has no length and no direction: its
// cosines would be 0/0 in the assembly.
void VerificaComprimentos()
{
    for (int b = 1; b <= NumBarras; ++b) {
        const int ni = Incidencias[b][1], nf = Incidencias[b][2];
        const auto recusa = [b](const std::string& motivo) {
            Recusa("Barra " + Decimal(b) + ": " + motivo, Linha(Tabela::Barras, b));
        };
        if (ni == nf) recusa("os dois extremos são o nó " + Decimal(ni));
        if (Coordenadas[ni][1] == Coordenadas[nf][1] && Coordenadas[ni][2] == Coordenadas[nf][2])
            recusa("os nós " + Decimal(ni) + " e " + Decimal(nf) + " têm as mesmas coordenadas");
    }
}

void VerificaApoiosECargas()
{
    for (int i = 1; i <= NumApoios; ++i)
        if (!Dentro(NoApoio[i], 1, NumNos))
            Recusa("Apoio " + Decimal(i) + ": nó " + Decimal(NoApoio[i]) + " não existe",
                   Linha(Tabela::Apoios, i));
    for (int lc = 1; lc <= NumCasosCarga; ++lc)
        for (int j = 1; j <= NumNosCarregados[lc]; ++j)
            if (!Dentro(NoCarregado[j][lc], 1, NumNos))
                Recusa("Carga " + Decimal(j) + " do caso " + Decimal(lc) + ": nó " + Decimal(NoCarregado[j][lc]) +
                           " não existe",
                       Linha(Tabela::Cargas, j, lc));
}

// Each support row holds one digit per direction, 1 restrained and 0 free:
// the codes 11, 10, 1 and 0 (a code read as "01" is 1). Any other digit
// would be taken as set and spill into the next direction. A node in two
// rows would have its penalty and its prescribed values applied twice.
void VerificaCodigosEApoiosRepetidos()
{
    int linhaDoNo[MaxNos + 1] = {};
    for (int i = 1; i <= NumApoios; ++i) {
        const int codigo = CodigoRestricao[i], no = NoApoio[i];
        if (codigo != 0 && codigo != 1 && codigo != 10 && codigo != 11)
            Recusa("Apoio " + Decimal(i) + " (nó " + Decimal(no) + "): código de restrição " + Decimal(codigo) +
                       " não é válido — use 00, 01, 10 ou 11",
                   Linha(Tabela::Apoios, i));
        if (linhaDoNo[no] != 0)
            Recusa("Nó " + Decimal(no) + " aparece em duas linhas de apoio (linhas " + Decimal(linhaDoNo[no]) + " e " +
                       Decimal(i) + ")",
                   Linha(Tabela::Apoios, i));
        linhaDoNo[no] = i;
    }
}

// A node no bar touches would get a column of height 0: no diagonal of its own.
void VerificaNosLigados()
{
    bool ligado[MaxNos + 1] = {};
    for (int b = 1; b <= NumBarras; ++b) ligado[Incidencias[b][1]] = ligado[Incidencias[b][2]] = true;
    for (int n = 1; n <= NumNos; ++n)
        if (!ligado[n]) Recusa("Nó " + Decimal(n) + " não está ligado a nenhuma barra", Linha(Tabela::Nos, n));
}

} // namespace

void VerificaDados()
{
    VerificaContagens();
    VerificaLidos();
    VerificaBarras();
    VerificaComprimentos();
    VerificaApoiosECargas();
    VerificaCodigosEApoiosRepetidos();
    VerificaNosLigados();
}

} // namespace RotinasCalculo
