#include "arquivos/Leitor.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string_view>
#include <vector>

#include "entrada/Contagem.h"
#include "arquivos/ParadaLeitura.h"
#include "arquivos/SecoesArquivo.h"
#include "entrada/PreencheTabela.h"
#include "calculo/Modelo.h"
#include "calculo/Perfil.h"
#include "sistema/ArquivoLeitura.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

// Shared by all the section readers and valid only while Abrir runs, since it refers to Abrir's
// own file and arguments. LeContagem sets `parte`; LinhaDoRegistro takes its capacity from it and
// Abrir its wording for a bad number.
struct Leitura {
    ArquivoTextoLeitura& arquivo;
    EstadoEntrada& estado;
    const FuncaoAviso& aviso;
    std::vector<std::string> titulosDosCasos;  // as read, case by case
    ParteDoArquivo parte;                      // the part being read, for the message of a stop
};

// A header or load-case line and its count, within the part's capacity.
// `chave` (Windows-1252 bytes), when given, is searched anywhere in the
// line, case-sensitive; without it the user is told `mensagem` and the line,
// and the reading goes on.
std::int32_t LeContagem(Leitura& l, const ParteDoArquivo& parte, std::string_view chave = {},
                        std::string_view mensagem = {}, std::string* linhaLida = nullptr)
{
    l.parte = parte;
    const std::int64_t numero = l.arquivo.LinhaAtual();
    const bool fim = l.arquivo.FimDeArquivo();
    std::string linha = l.arquivo.LeLinha();
    if (!chave.empty() && linha.find(chave) == std::string::npos && l.aviso)
        l.aviso(std::string(mensagem) + Cp1252ParaUtf8(linha));
    if (linhaLida) *linhaLida = linha;
    return ContagemDaLinha(linha, numero, fim, parte);
}

// The header line of the section of table t and its count, with the
// section's keyword test.
std::int32_t LeCabecalhoDaSecao(Leitura& l, Tabela t)
{
    const SecaoArquivo& secao = SecaoDe(t);
    return LeContagem(l, ParteDe(t), Utf8ParaCp1252(secao.chave).value(), secao.aviso);
}

// The number that opens record `lido` (from 0) of `total`: the row it goes
// to, within 1..capacity. The file may not end before it.
std::int32_t LinhaDoRegistro(Leitura& l, int lido, int total)
{
    if (l.arquivo.FimAposBrancos())
        throw ParadaDeLeitura(MotivoFimDosRegistros(l.arquivo.LinhaAtual(), lido, total, l.parte));
    const std::int32_t n = l.arquivo.LeInteiro();
    // A row in range, as nearly all are, needs no line number: counting
    // the lines is left to the stop that tells it.
    if (n >= 1 && n <= l.parte.Capacidade) return n;
    return NumeroDoRegistro(n, l.arquivo.LinhaAtual(), l.parte);
}

// The first line is read and dropped, whatever it says. The sizes set here are those of a plane
// truss: 2 degrees of freedom per node and 2 nodes per bar give 4 per bar. The title goes straight
// into the state, so it changes even if a later section stops the read.
void LerCabecalho(Leitura& l)
{
    l.arquivo.LeLinha();
    GrausPorNo = 2;
    NosPorBarra = 2;
    GrausPorBarra = GrausPorNo * NosPorBarra;
    NumPropElasticas = 1;
    NumPropSecao = 1;
    l.estado.Configuracao.Titulo = Cp1252ParaUtf8(l.arquivo.LeLinha());
}

void LerCoordenadas(Leitura& l)
{
    NumNos = LeCabecalhoDaSecao(l, Tabela::Nos);
    NumEquacoes = NumNos * GrausPorNo;
    DimensoesPorNo = 2;
    std::fill(std::begin(NoLido), std::end(NoLido), false);
    for (int i = 1; i <= NumNos; ++i) {
        const std::int32_t n = LinhaDoRegistro(l, i - 1, NumNos);
        for (int k = 1; k <= DimensoesPorNo; ++k) Coordenadas[n][k] = l.arquivo.LeReal();
        NoLido[n] = true;
        l.arquivo.PulaLinha();
    }
}

void LerIncidencias(Leitura& l)
{
    NumBarras = LeCabecalhoDaSecao(l, Tabela::Barras);
    NosPorBarra = 2;
    std::fill(std::begin(BarraLida), std::end(BarraLida), false);
    for (int i = 1; i <= NumBarras; ++i) {
        const std::int32_t b = LinhaDoRegistro(l, i - 1, NumBarras);
        for (int j = 1; j <= NosPorBarra; ++j) Incidencias[b][j] = l.arquivo.LeInteiro();
        SecaoDaBarra[b] = l.arquivo.LeInteiro();
        MaterialDaBarra[b] = l.arquivo.LeInteiro();
        BarraLida[b] = true;
        l.arquivo.PulaLinha();
    }
}

void LerPropElasticas(Leitura& l)
{
    NumMateriais = LeCabecalhoDaSecao(l, Tabela::Materiais);
    std::fill(std::begin(MaterialLido), std::end(MaterialLido), false);
    for (int i = 1; i <= NumMateriais; ++i) {
        const std::int32_t m = LinhaDoRegistro(l, i - 1, NumMateriais);
        for (int k = 1; k <= NumPropElasticas; ++k) PropElasticas[m][k] = l.arquivo.LeReal();
        MaterialLido[m] = true;
        l.arquivo.PulaLinha();
    }
}

void LerPropSecoes(Leitura& l)
{
    NumSecoes = LeCabecalhoDaSecao(l, Tabela::Secoes);
    std::fill(std::begin(SecaoLida), std::end(SecaoLida), false);
    for (int i = 1; i <= NumSecoes; ++i) {
        const std::int32_t s = LinhaDoRegistro(l, i - 1, NumSecoes);
        for (int k = 1; k <= NumPropSecao; ++k) PropSecoes[s][k] = l.arquivo.LeReal();
        SecaoLida[s] = true;
        l.arquivo.PulaLinha();
    }
}

void LerCondicoesContorno(Leitura& l)
{
    NumApoios = LeCabecalhoDaSecao(l, Tabela::Apoios);
    for (int i = 1; i <= NumApoios; ++i) {
        NoApoio[i] = l.arquivo.LeInteiro();
        CodigoRestricao[i] = l.arquivo.LeInteiro();
        for (int k = 1; k <= GrausPorNo; ++k) DeslocPrescritos[i][k] = l.arquivo.LeReal();
        l.arquivo.PulaLinha();
    }
}

// The title of a load-case line: the text before its first "=", less the
// one blank the writer puts before the "=".
std::string TituloDoCaso(std::string_view linha)
{
    const auto igual = linha.find('=');
    std::string_view titulo = igual == std::string_view::npos ? std::string_view{} : linha.substr(0, igual);
    // Only one blank goes, so a title that itself ends in a blank survives: "Vento  = 2", with two
    // blanks, gives "Vento ". A line without "=" gives an empty title.
    if (!titulo.empty() && titulo.back() == ' ') titulo.remove_suffix(1);
    return Cp1252ParaUtf8(titulo);
}

void LerCarregamento(Leitura& l)
{
    NumCasosCarga = LeCabecalhoDaSecao(l, Tabela::Cargas);
    for (int q = 1; q <= NumCasosCarga; ++q) {
        std::string linha;
        try {
            NumNosCarregados[q] = LeContagem(l, ParteCaso(q), {}, {}, &linha);
        } catch (const ParadaDeLeitura&) {
            // A read that stops later leaves the title last read in Edit8.
            l.estado.Edit8 = TituloDoCaso(linha);
            if (l.estado.TituloCargaMudou) l.estado.TituloCargaMudou();
            throw;
        }
        l.titulosDosCasos.push_back(TituloDoCaso(linha));
        l.estado.Edit8 = l.titulosDosCasos.back();
        if (l.estado.TituloCargaMudou) l.estado.TituloCargaMudou();
        for (int j = 1; j <= NumNosCarregados[q]; ++j) {
            NoCarregado[j][q] = l.arquivo.LeInteiro();
            for (int k = 1; k <= GrausPorNo; ++k) CargasNodais[j][k][q] = l.arquivo.LeReal();
            l.arquivo.PulaLinha();
        }
    }
}

// The restraint code as the supports table shows it: the remainder of the
// code by 10^GrausPorNo (ten times the divisor of its first digit), padded
// with "0" to GrausPorNo characters (1 → 01).
std::string TextoRestricao(std::int32_t codigo)
{
    // With 2 degrees of freedom the power is 100, so code 111 shows as 11, and code 100 leaves 0,
    // which is padded to 00.
    const std::int32_t potencia = 10 * DivisorDoCodigo();
    const std::string texto = std::to_string(codigo % potencia);
    const int falta = GrausPorNo - static_cast<int>(texto.size());
    return falta > 0 ? std::string(static_cast<std::size_t>(falta), '0') + texto : texto;
}

// Every load case of the model into a case of its own, its title as read;
// a file without load cases gives one empty case. Case 1 is shown.
void PreencheCasos(EstadoEntrada& e, const std::vector<std::string>& titulos)
{
    const int casos = std::max(1, NumCasosCarga);
    e.DefineNumCasos(casos);
    for (int q = 1; q <= casos; ++q) {
        // The case must be shown before its title and rows are written, because Edit8 and the
        // loads table are those of the case on show.
        e.MostraCaso(q);
        // A file with no load cases still runs this loop once; the test then picks the initial
        // title and zero rows instead of indexing an empty list.
        e.Edit8 = q <= NumCasosCarga ? titulos[static_cast<std::size_t>(q - 1)] : TituloCasoInicial;
        if (e.TituloCargaMudou) e.TituloCargaMudou();
        PreencheTabela(e, Tabela::Cargas, q <= NumCasosCarga ? NumNosCarregados[q] : 0, [&](TabelaEntrada& g, int i) {
            g.DefineCelula(1, i, std::to_string(NoCarregado[i][q]));
            g.DefineCelula(2, i, FormatoGeral(CargasNodais[i][1][q]));
            g.DefineCelula(3, i, FormatoGeral(CargasNodais[i][2][q]));
        });
    }
    e.MostraCaso(1);
}

// Copies the model into the tables, with both counted from 1. The columns are fixed at one
// property per material and section and two values per node, support and load, in step with the
// sizes LerCabecalho sets; a change there needs new columns here.
void PreencheTabelas(EstadoEntrada& e, const std::vector<std::string>& titulos)
{
    const auto inteiro = [](std::int32_t v) { return std::to_string(v); };
    PreencheTabela(e, Tabela::Materiais, NumMateriais, [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, FormatoGeral(PropElasticas[i][1]));
    });
    PreencheTabela(e, Tabela::Secoes, NumSecoes, [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, FormatoGeral(PropSecoes[i][1]));
    });
    PreencheTabela(e, Tabela::Nos, NumNos, [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, FormatoGeral(Coordenadas[i][1]));
        g.DefineCelula(2, i, FormatoGeral(Coordenadas[i][2]));
    });
    PreencheTabela(e, Tabela::Barras, NumBarras, [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, inteiro(Incidencias[i][1]));
        g.DefineCelula(2, i, inteiro(Incidencias[i][2]));
        g.DefineCelula(3, i, inteiro(SecaoDaBarra[i]));
        g.DefineCelula(4, i, inteiro(MaterialDaBarra[i]));
    });
    PreencheTabela(e, Tabela::Apoios, NumApoios, [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, inteiro(NoApoio[i]));
        g.DefineCelula(2, i, TextoRestricao(CodigoRestricao[i]));
        g.DefineCelula(3, i, FormatoGeral(DeslocPrescritos[i][1]));
        g.DefineCelula(4, i, FormatoGeral(DeslocPrescritos[i][2]));
    });
    PreencheCasos(e, titulos);
}

} // namespace

void Abrir(EstadoEntrada& estado, const std::string& NomeArquivo, std::int32_t& NumErro,
           const FuncaoAviso& aviso, std::string* motivo, DestinoLeitura destino)
{
    ArquivoTextoLeitura arquivo(NomeArquivo);
    Leitura l{arquivo, estado, aviso, {}, ParteDe(Tabela::Nos)};
    if (motivo) motivo->clear();
    try {
        NumErro = 1;
        LerCabecalho(l);
        NumErro = 2;
        LerCoordenadas(l);
        NumErro = 3;
        LerIncidencias(l);
        NumErro = 4;
        LerPropElasticas(l);
        NumErro = 5;
        LerPropSecoes(l);
        NumErro = 6;
        LerCondicoesContorno(l);
        NumErro = 7;
        LerCarregamento(l);
        arquivo.Fecha();
        if (destino == DestinoLeitura::ModeloETabelas) PreencheTabelas(estado, l.titulosDosCasos);
    } catch (const ParadaDeLeitura& e) {
        if (motivo) *motivo = e.what();
        return;
    } catch (const ErroNumeroNoArquivo& e) {
        if (motivo) *motivo = MotivoDoNumero(e.Linha, e.Corrida, e.Real, l.parte);
        return;
    } catch (const ErroEntradaSaida& e) {
        if (motivo) *motivo = MotivoDoSistemaNaLinha(arquivo.LinhaAtual(), e.what());
        return;
    } catch (const ErroLimite& e) {
        if (motivo) *motivo = e.what();
        return;
    } catch (const std::bad_alloc& e) {
        if (motivo) *motivo = TextoDaFalha(e);
        return;
    }
    NumErro = 0;
}

std::string NomeEtapa(std::int32_t NumErro)
{
    static const char* const Nomes[] = {"",
                                        "LerCabecalho",
                                        "LerCoordenadas",
                                        "LerIncidencias",
                                        "LerPropElasticas",
                                        "LerPropSecoes",
                                        "LerCondicoesContorno",
                                        "LerCarregamento"};
    // Position 0 is a filler that lets the step number index the table directly; a number outside
    // 1 to 7 gives an empty name.
    return NumErro >= 1 && NumErro <= 7 ? Nomes[NumErro] : "";
}

std::string MensagemLeituraInterrompida(std::int32_t NumErro)
{
    // Step 3, for example, gives "Leitura interrompida na etapa 3 (LerIncidencias)".
    return "Leitura interrompida na etapa " + std::to_string(NumErro) + " (" + NomeEtapa(NumErro) + ")";
}
