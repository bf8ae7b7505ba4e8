/*
 * Composes the report by laying out the same content twice: a pass without a painter counts the
 * pages, then a second paints them with that count in the foot. Compoe is the one route for both
 * passes, from the cover to the closing findings, and places everything through PaginasRelatorio's
 * cursor; the tables are built beforehand and shared. Around this, RelatorioPdf supplies a PDF
 * device in memory, and ExecutaRelatorioPdf writes its bytes to disk and turns exceptions into a
 * command result.
 */
#include "relatorio/DocumentoRelatorio.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "desenho/DiagramaNumeracao.h"
#include "desenho/FiguraComTitulo.h"
#include "relatorio/FiguraPaginada.h"
#include "relatorio/TabelaPaginada.h"
#include "sistema/ArquivoEscrita.h"
#include "sistema/Caminho.h"
#include "texto/Erros.h"

namespace {

// The diagrams' pictures, in pixels: wider than the window's view, so that
// the page shows their labels at the size of small print.
constexpr int LarguraDiagrama = 1100;
constexpr int AlturaDiagrama = 530;

// The tables, made once for both passes.
struct Conteudo {
    std::vector<TabelaRelatorio> dados;
    std::vector<std::vector<TabelaRelatorio>> casos;
};

// Each comparison adds 0 or 1, so n is the number of warnings over both lists; findings of other
// severities leave it as it is.
int Avisos(const DadosRelatorio& d)
{
    int n = 0;
    for (const auto* lista : {&d.Verificacao, &d.Equilibrio})
        for (const RotinasCalculo::Constatacao& c : *lista) n += c.Tipo == RotinasCalculo::Gravidade::Aviso;
    return n;
}

std::string Indeterminacao(const DadosRelatorio& d)
{
    for (const RotinasCalculo::Constatacao& c : d.Verificacao)
        if (c.Sobre == RotinasCalculo::Assunto::Indeterminacao) return c.Texto;
    return "não verificado";
}

std::string Veredito(const DadosRelatorio& d)
{
    const int avisos = Avisos(d);
    if (avisos == 0) return "nenhum erro, nenhum aviso";
    return "nenhum erro; " + std::to_string(avisos) + (avisos == 1 ? " aviso" : " avisos") + " (veja o fim do relatório)";
}

void Capa(PaginasRelatorio& p, const DadosRelatorio& d)
{
    p.Paragrafo(d.Estrutura.Titulo.empty() ? "Treliça plana" : d.Estrutura.Titulo, EstiloTexto::Titulo);
    p.Paragrafo("Relatório da análise estática linear de treliça plana", EstiloTexto::Subtitulo);
    p.Espaco(3);
    p.Paragrafo("Arquivo de dados: " + d.NomeArquivo, EstiloTexto::Corpo);
    p.Paragrafo("Data: " + d.Data, EstiloTexto::Corpo);
    p.Paragrafo("Programa: " + d.Programa, EstiloTexto::Corpo);
    p.Paragrafo(Indeterminacao(d), EstiloTexto::Corpo);
    p.Paragrafo("Verificação da estrutura: " + Veredito(d), EstiloTexto::Corpo);
}

// A heading, on the page of what follows it: at least `depois` tall (a
// figure), or a few lines.
void Secao(PaginasRelatorio& p, const std::string& titulo, double depois = 0)
{
    p.Espaco(6);
    const double linha = p.Medidas(EstiloTexto::Secao).height();
    // With `depois` at 0 the heading needs 5.5 of its own lines, 1.5 for itself and 4 for what
    // follows; a figure taller than 4 lines takes the place of the 4.
    if (p.Resta() < linha * 1.5 + std::max(depois, linha * 4)) p.NovaPagina();
    p.Paragrafo(titulo, EstiloTexto::Secao);
}

// The height of the structure's picture for the page's width: as tall as
// the structure's shape asks, within a third and a whole of the width.
int AlturaDaNumeracao(const EstruturaAnalisada& e)
{
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int n = 1; n <= e.NumNos(); ++n) {
        const Real x = e.Coordenadas[n][1], y = e.Coordenadas[n][2];
        // The first node sets all four limits; the initial zeros would otherwise stretch the box
        // to the origin for a structure standing away from it.
        minX = n == 1 ? x : std::min(minX, x);
        maxX = n == 1 ? x : std::max(maxX, x);
        minY = n == 1 ? y : std::min(minY, y);
        maxY = n == 1 ? y : std::max(maxY, y);
    }
    const Real dx = maxX - minX, dy = maxY - minY;
    // A structure with no width counts as square, which avoids a division by zero. The cap at 10
    // keeps the product small enough for the cast to int even when dx is tiny.
    const double forma = dx > 0 ? static_cast<double>(std::min<Real>(dy / dx, 10)) : 1;
    // A span of 12 by 6 gives 80 + 1040 × 0.5 = 600; one of 12 by 3 gives 340, raised to 366; a
    // square one gives 1120, lowered to 1100.
    return std::clamp(static_cast<int>(80 + (LarguraDiagrama - 60) * forma), LarguraDiagrama / 3, LarguraDiagrama);
}

void Diagramas(PaginasRelatorio& p, const DadosRelatorio& d, int caso)
{
    for (Vista vista : {Vista::Deformada, Vista::EsforcosNormais, Vista::CargasEReacoes}) {
        OpcoesDiagrama opcoes;
        opcoes.vista = vista;
        opcoes.Caso = caso;
        // The size given to DesenhaFigura and the one in Quadro must agree: the first fixes the
        // room on the page, the second the picture that fills it.
        DesenhaFigura(p, NomeDaFigura(opcoes), LarguraDiagrama, AlturaDiagrama, [&d, opcoes] {
            return DesenhaDiagrama(d.Estrutura, opcoes, Quadro{LarguraDiagrama, AlturaDiagrama});
        });
    }
}

void Fecho(PaginasRelatorio& p, const DadosRelatorio& d, int secao)
{
    Secao(p, std::to_string(secao) + ". Equilíbrio e verificação");
    p.Espaco(2);
    p.Paragrafo("Equilíbrio de cada caso (cargas e reações):", EstiloTexto::Subtitulo);
    for (const RotinasCalculo::Constatacao& c : d.Equilibrio) p.Paragrafo(LinhaDaConstatacao(c), EstiloTexto::Corpo);
    p.Espaco(3);
    p.Paragrafo("O que a verificação da estrutura encontrou:", EstiloTexto::Subtitulo);
    for (const RotinasCalculo::Constatacao& c : d.Verificacao) p.Paragrafo(LinhaDaConstatacao(c), EstiloTexto::Corpo);
}

// Both passes must break pages alike, so nothing here may depend on the painter, the total or the
// pages asked for.
void Compoe(PaginasRelatorio& p, const DadosRelatorio& d, const Conteudo& conteudo)
{
    Capa(p, d);
    Secao(p, "1. Dados da estrutura");
    for (const TabelaRelatorio& t : conteudo.dados) DesenhaTabela(p, t);
    const int altura = AlturaDaNumeracao(d.Estrutura);
    Secao(p, "2. A estrutura", AlturaDaFigura(p, LarguraDiagrama, altura) + p.Mm(3));
    DesenhaFigura(p, "Numeração dos nós (em azul) e das barras", LarguraDiagrama, altura,
                  [&d, altura] { return DesenhaNumeracao(d.Estrutura, Quadro{LarguraDiagrama, altura}); });
    // With two load cases their sections are 3 and 4 and the closing one is 5; with none the
    // closing one is 3.
    int secao = 3;
    for (int lc = 1; lc <= d.Estrutura.NumCasos(); ++lc, ++secao) {
        p.NovaPagina();
        Secao(p, std::to_string(secao) + ". Resultados do " + NomeDoCaso(d, lc));
        for (const TabelaRelatorio& t : conteudo.casos[lc - 1]) DesenhaTabela(p, t);
        Diagramas(p, d, lc);
    }
    Fecho(p, d, secao);
}

std::string NomeDoArquivo(const DadosRelatorio& d) { return d.NomeArquivo.empty() ? "" : NomeDe(d.NomeArquivo); }

} // namespace

// Call it before DesenhaRelatorio, since PaginasRelatorio reads the paint area once, when
// constructed.
void PreparaPaginaA4(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                                          QPageLayout::Millimeter));
}

void DesenhaRelatorio(QPagedPaintDevice& dispositivo, const DadosRelatorio& dados, PaginasPedidas pedidas)
{
    Conteudo conteudo{TabelasDosDados(dados), {}};
    for (int lc = 1; lc <= dados.Estrutura.NumCasos(); ++lc) conteudo.casos.push_back(TabelasDoCaso(dados, lc));
    // First the pages counted, then painted with their total.
    PaginasRelatorio contagem(dispositivo, nullptr, dados.Estrutura.Titulo, NomeDoArquivo(dados), 0);
    Compoe(contagem, dados, conteudo);
    const int total = contagem.Pagina();
    // Of 12 pages, a request for 5 to 20 becomes 5 to 12, and 0 to 0 becomes 1 to 12; 13 to 20
    // becomes 13 to 12, which is empty and refused before the painter begins.
    const int de = std::max(1, pedidas.De), ate = pedidas.Ate > 0 ? std::min(pedidas.Ate, total) : total;
    if (de > ate)
        throw std::runtime_error("o relatório tem " + std::to_string(total) + (total == 1 ? " página" : " páginas") +
                                 ": nenhuma das pedidas");
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) throw std::runtime_error("o documento não pôde ser começado");
    PaginasRelatorio paginas(dispositivo, &pintor, dados.Estrutura.Titulo, NomeDoArquivo(dados), total, de, ate);
    Compoe(paginas, dados, conteudo);
    if (!pintor.end()) throw std::runtime_error("o documento não pôde ser concluído");
}

std::string RelatorioPdf(const DadosRelatorio& dados)
{
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the buffer is closed and its bytes are
        // read.
        QPdfWriter pdf(&memoria);
        PreparaPaginaA4(pdf);
        pdf.setTitle(QString::fromStdString(dados.Estrutura.Titulo));
        pdf.setCreator(QString::fromStdString(dados.Programa));
        DesenhaRelatorio(pdf, dados);
    }
    memoria.close();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

ResultadoComando ExecutaRelatorioPdf(const DadosRelatorio& dados, const std::string& nome,
                                     const std::string& NomeArquivoDados)
{
    try {
        if (GravarAlcancaria(nome, NomeArquivoDados))
            throw std::runtime_error("O relatório \"" + nome + "\" substituiria o próprio arquivo de dados");
        // The whole PDF is made in memory first, so a failure in layout or painting comes before
        // the output file is opened.
        const std::string bytes = RelatorioPdf(dados);
        ArquivoTextoEscrita arquivo(nome, ArquivoTextoEscrita::Modo::Troca);
        arquivo.Escreve(bytes);
        arquivo.Fecha();
    } catch (const std::exception& e) {
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemPdfNaoGravado, TextoDaFalha(e));
    }
    return {};
}
