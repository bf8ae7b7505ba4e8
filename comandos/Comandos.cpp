#include "comandos/Comandos.h"

#include <algorithm>
#include <exception>

#include "arquivos/Escritor.h"
#include "calculo/Calcula.h"
#include "calculo/Modelo.h"
#include "calculo/Resultados.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"
#include "calculo/ConfereEstrutura.h"
#include "calculo/Equilibrio.h"
#include "calculo/Mecanismos.h"
#include "sistema/ArquivoLeitura.h"
#include "texto/Cp1252.h"
#include "sistema/Caminho.h"
#include "texto/Erros.h"
#include "sistema/SaidaPadrao.h"

namespace {

// The report as the results view shows it: its Windows-1252 lines as text,
// each ended by a line feed.
std::string LeRelatorio(const std::string& nome)
{
    ArquivoTextoLeitura arquivo(nome);
    std::string texto;
    while (!arquivo.FimDeArquivo()) texto += Cp1252ParaUtf8(arquivo.LeLinha()) + "\n";
    arquivo.Fecha();
    return texto;
}

// The line(s) of a fatal condition go to the process's standard output
// before the user hears of it; when they cannot be written, that failure
// is what the user hears.
std::string MotivoDaFalha(const RotinasCalculo::ErroAnalise& erro)
{
    try {
        if (!erro.SaidaPadrao().empty()) EscreveSaidaPadrao(erro.SaidaPadrao());
    } catch (const ErroEntradaSaida& falha) {
        return falha.what();
    }
    return erro.what();
}

// A fatal condition, or a failure of the solution (a division by zero, an
// overflow), met by a structure with mechanisms: where they move. Not when
// what the user hears is another failure (the fatal line that could not be
// written).
std::string ComOMecanismo(std::string motivo, const RotinasCalculo::ErroAnalise& erro,
                          const RotinasCalculo::Constatacoes& constatacoes)
{
    if (!erro.NomeiaMecanismos() || motivo != erro.what()) return motivo;
    const std::string mecanismos = RotinasCalculo::TextoDosMecanismos(constatacoes);
    return mecanismos.empty() ? motivo : motivo + " (" + mecanismos + ")";
}

// The whole check, with its search for mechanisms, in place of the findings
// at hand; when it cannot be made (no memory left), those stay.
void CompletaConstatacoes(RotinasCalculo::Constatacoes& constatacoes)
{
    try {
        constatacoes = RotinasCalculo::ConfereEstrutura();
    } catch (const std::exception&) {
    }
}

} // namespace

ResultadoComando ComandoFalhou(Desfecho desfecho, std::string titulo, std::string detalhe)
{
    ResultadoComando r;
    r.desfecho = desfecho;
    r.Titulo = std::move(titulo);
    r.Detalhe = std::move(detalhe);
    return r;
}

std::string ResultadoComando::Mensagem() const { return Detalhe.empty() ? Titulo : Titulo + "\n" + Detalhe; }

RotinasCalculo::Constatacoes ResultadoComando::Avisos() const
{
    RotinasCalculo::Constatacoes avisos;
    for (const auto* lista : {&Constatacoes, &Equilibrio})
        for (const RotinasCalculo::Constatacao& c : *lista)
            if (c.Tipo == RotinasCalculo::Gravidade::Aviso) avisos.push_back(c);
    return avisos;
}

int ResultadoComando::NumeroDeAvisos() const { return static_cast<int>(Avisos().size()); }

std::string ResultadoComando::MensagemDosAvisos() const
{
    std::string texto;
    for (const RotinasCalculo::Constatacao& c : Avisos()) {
        texto += '\n';
        texto += LinhaDaConstatacao(c);
    }
    return texto.empty() ? texto : MensagemCalculoComAvisos + texto;
}

bool ResultadoComando::ComMecanismo() const { return Contem(Constatacoes, RotinasCalculo::Assunto::Mecanismo); }

ResultadoComando ExecutaAbrir(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso,
                              const std::function<void()>& desenha, DestinoLeitura destino)
{
    std::int32_t NumErro = 0;
    std::string motivo;
    try {
        Abrir(estado, NomeArquivo, NumErro, aviso, &motivo, destino);
    } catch (const std::exception& e) {
        return ComandoFalhou(Desfecho::NaoAbriu, MensagemNaoFoiPossivelAbrir, TextoDaFalha(e));
    }
    if (NumErro != 0) {
        ResultadoComando r = ComandoFalhou(Desfecho::LeituraInterrompida, MensagemLeituraInterrompida(NumErro), motivo);
        r.NumErro = NumErro;
        return r;
    }
    if (desenha) {
        try {
            desenha();
        } catch (const std::exception& e) {
            return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemNaoFoiPossivelAbrir, TextoDaFalha(e));
        }
    }
    return {};
}

ResultadoComando ExecutaSalvar(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso)
{
    try {
        Salvar(estado, NomeArquivo, aviso);
    } catch (const ErroReleitura& e) {
        ResultadoComando r = ComandoFalhou(Desfecho::NaoSalvou, MensagemNaoFoiPossivelSalvar, TextoDaFalha(e));
        r.NumErro = e.NumErro;
        return r;
    } catch (const std::exception& e) {
        return ComandoFalhou(Desfecho::NaoSalvou, MensagemNaoFoiPossivelSalvar, TextoDaFalha(e));
    }
    return {};
}

ResultadoComando ExecutaDesenha(const ConfiguracaoDesenho& configuracao, int largura, int altura,
                                int DeslocamentoHorizontal, const std::function<void(const Desenho&)>& mostra,
                                const std::string& NomeArquivoDados)
{
    const Desenho desenho = DesenhaEstrutura(configuracao, largura, altura, DeslocamentoHorizontal);
    if (mostra) mostra(desenho);
    const auto naoGravou = [](const std::string& motivo) {
        return ComandoFalhou(Desfecho::DesenhoFalhou, std::string("Não foi possível gravar ") + NomeArquivoDesenho + ": " + motivo,
                     "");
    };
    // A data file read through the name desenho.wmf (that file itself, or a
    // link on the way to it) would be replaced by its own drawing.
    if (!NomeArquivoDados.empty() && CaminhoPassaPor(NomeArquivoDados, NomeArquivoDesenho))
        return naoGravou("substituiria o próprio arquivo de dados");
    try {
        GravaMetafile(desenho, largura, altura, NomeArquivoDesenho);
    } catch (const ErroEntradaSaida& e) {
        return naoGravou(MotivoDoSistema(e.what(), NomeArquivoDesenho));
    }
    return {};
}

void ExecutaNovo(EstadoEntrada& estado)
{
    estado.Reinicia();
    RotinasCalculo::ZeraModelo();
}

namespace {

// The check runs first, without its search for mechanisms, the dearest
// part of it: the analysis's own factorisation settles most structures. The
// search runs where the findings may depend on it: a refusal, a failed
// analysis, or a pivot of the analysis that is not firm beyond doubt.
ResultadoComando ConfereECalcula(const std::string& NomeArquivoAtual, TextoDoRelatorio texto)
{
    using namespace RotinasCalculo;
    Constatacoes constatacoes = ConfereEstruturaSemMecanismos();
    const auto falha = [&constatacoes](std::string detalhe) {
        // The results of an earlier analysis are not this structure's.
        Resultados.Completos = false;
        ResultadoComando r = ComandoFalhou(Desfecho::CalculoFalhou, MensagemCalculoNaoEfetuado, std::move(detalhe));
        r.Constatacoes = std::move(constatacoes);
        return r;
    };
    const auto erro = std::find_if(constatacoes.begin(), constatacoes.end(),
                                   [](const Constatacao& c) { return c.Tipo == Gravidade::Erro; });
    if (erro != constatacoes.end()) {
        const std::string motivo = erro->Texto;
        CompletaConstatacoes(constatacoes);
        return falha(motivo);
    }
    ResultadoComando r;
    try {
        r.NomeRelatorio = Calcula(NomeArquivoAtual);
        if (texto == TextoDoRelatorio::Ler) r.Relatorio = LeRelatorio(r.NomeRelatorio);
    } catch (const ErroAnalise& e) {
        const std::string motivo = MotivoDaFalha(e);
        CompletaConstatacoes(constatacoes);
        return falha(ComOMecanismo(motivo, e, constatacoes));
    } catch (const std::exception& e) {
        CompletaConstatacoes(constatacoes);
        return falha(TextoDaFalha(e));
    }
    try {
        if (!PivosLivresFirmes()) constatacoes = ConfereEstrutura();
    } catch (const std::exception& e) {
        return falha(TextoDaFalha(e));
    }
    r.Constatacoes = std::move(constatacoes);
    r.Equilibrio = ConfereEquilibrio();
    return r;
}

} // namespace

// The check and the equilibrium allocate too: a failure anywhere is told
// as the analysis's own, never let out of the command.
ResultadoComando ExecutaCalcula(const std::string& NomeArquivoAtual, TextoDoRelatorio texto)
{
    try {
        return ConfereECalcula(NomeArquivoAtual, texto);
    } catch (const std::exception& e) {
        RotinasCalculo::Resultados.Completos = false;
        return ComandoFalhou(Desfecho::CalculoFalhou, MensagemCalculoNaoEfetuado, TextoDaFalha(e));
    }
}
