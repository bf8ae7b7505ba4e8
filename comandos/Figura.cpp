/*
 * Turns a view's name into a view and writes that view as an SVG file. The structure view is drawn
 * from the input settings, while the others go through a snapshot of the analysis and a diagram
 * built for one load case. Both paths may throw; ExecutaFigura catches the standard exceptions and
 * returns them as a failed result.
 */
#include "comandos/Figura.h"

#include <exception>
#include <stdexcept>

#include "desenho/DesenhaEstrutura.h"
#include "desenho/FiguraComTitulo.h"
#include "desenho/SvgDesenho.h"
#include "sistema/Caminho.h"
#include "texto/Erros.h"

namespace {

// Estrutura has no diagram of its own: GravaFigura returns before calling this for it, so the
// default serves Cargas.
Vista VistaDoDiagrama(VistaFigura vista)
{
    switch (vista) {
    case VistaFigura::Deformada: return Vista::Deformada;
    case VistaFigura::Esforcos: return Vista::EsforcosNormais;
    default: return Vista::CargasEReacoes;
    }
}

void GravaFigura(const EstadoEntrada& estado, VistaFigura vista, int caso, const std::string& nome)
{
    const std::string& titulo = estado.Configuracao.Titulo;
    if (vista == VistaFigura::Estrutura) {
        const Desenho desenho = DesenhaEstrutura(estado.Configuracao, LarguraFigura, AlturaFigura, 0);
        // The title band is added on top of the drawing, so the file's height is the figure's plus
        // the band's.
        GravaSvg(FiguraComTitulo(desenho, LarguraFigura, 1, titulo, "Estrutura"), LarguraFigura,
                 AlturaFigura + AlturaFaixaTitulo, titulo + " — Estrutura", nome);
        return;
    }
    OpcoesDiagrama opcoes;
    opcoes.vista = VistaDoDiagrama(vista);
    opcoes.Caso = caso;
    const FiguraDiagrama f = FiguraDoDiagrama(FotografaAnalise(titulo), opcoes, Quadro{LarguraFigura, AlturaFigura});
    // Here the size comes from the diagram itself, not from the constants used above.
    GravaSvg(f.Registros, f.Largura, f.Altura, f.Titulo, nome);
}

} // namespace

std::optional<VistaFigura> VistaFiguraDoNome(std::string_view nome)
{
    // The match is exact: "Cargas" with a capital gives nothing.
    if (nome == "estrutura") return VistaFigura::Estrutura;
    if (nome == "deformada") return VistaFigura::Deformada;
    if (nome == "esforcos") return VistaFigura::Esforcos;
    if (nome == "cargas") return VistaFigura::Cargas;
    return std::nullopt;
}

ResultadoComando ExecutaFigura(const EstadoEntrada& estado, VistaFigura vista, int caso, const std::string& nome,
                               const std::string& NomeArquivoDados)
{
    try {
        // The figure is written through links: never into the data file.
        if (MesmoArquivo(nome, NomeArquivoDados))
            throw std::runtime_error("A figura \"" + nome + "\" substituiria o próprio arquivo de dados");
        GravaFigura(estado, vista, caso, nome);
    } catch (const std::exception& e) {
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemFiguraNaoGravada, TextoDaFalha(e));
    }
    return {};
}
