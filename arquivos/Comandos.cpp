/*
 * Runs the open, save and calculate commands and folds their failures into one result type holding
 * an outcome, a title and a detail. The open and save commands return a default-built result on
 * success, while the calculation also fills in the report's name and, on request, its text. Detail
 * text comes from the exception caught, except for a read that stopped, which Abrir reports
 * through an error number and a reason.
 */
#include "arquivos/Comandos.h"

#include <exception>

#include "arquivos/Escritor.h"
#include "calculo/Calcula.h"
#include "texto/ArquivoLeitura.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"
#include "texto/SaidaPadrao.h"

namespace {

ResultadoComando Falha(Desfecho desfecho, std::string titulo, std::string detalhe)
{
    ResultadoComando r;
    r.desfecho = desfecho;
    r.Titulo = std::move(titulo);
    r.Detalhe = std::move(detalhe);
    return r;
}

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

} // namespace

std::string ResultadoComando::Mensagem() const { return Detalhe.empty() ? Titulo : Titulo + "\n" + Detalhe; }

ResultadoComando ExecutaAbrir(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso,
                              const std::function<void()>& desenha)
{
    // Abrir fails in two ways: it throws when the file cannot be opened, and returns a nonzero
    // step number when the reading stopped part way.
    std::int32_t NumErro = 0;
    std::string motivo;
    try {
        Abrir(estado, NomeArquivo, NumErro, aviso, &motivo);
    } catch (const std::exception& e) {
        return Falha(Desfecho::NaoAbriu, MensagemNaoFoiPossivelAbrir, TextoDaFalha(e));
    }
    if (NumErro != 0) {
        ResultadoComando r = Falha(Desfecho::LeituraInterrompida, MensagemLeituraInterrompida(NumErro), motivo);
        r.NumErro = NumErro;
        return r;
    }
    // The drawing callback is optional and runs only after a whole read. If it throws, the outcome
    // is DesenhoFalhou, but the state already holds the new file.
    if (desenha) {
        try {
            desenha();
        } catch (const std::exception& e) {
            return Falha(Desfecho::DesenhoFalhou, MensagemNaoFoiPossivelAbrir, TextoDaFalha(e));
        }
    }
    return {};
}

ResultadoComando ExecutaSalvar(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso)
{
    try {
        Salvar(estado, NomeArquivo, aviso);
    } catch (const std::exception& e) {
        return Falha(Desfecho::NaoSalvou, MensagemNaoFoiPossivelSalvar, TextoDaFalha(e));
    }
    return {};
}

ResultadoComando ExecutaCalcula(const std::string& NomeArquivoAtual, TextoDoRelatorio texto)
{
    ResultadoComando r;
    try {
        r.NomeRelatorio = RotinasCalculo::Calcula(NomeArquivoAtual);
        // Reading the report shares the calculation's try block, so a report that cannot be read
        // also gives CalculoFalhou and the name already stored in r is dropped.
        if (texto == TextoDoRelatorio::Ler) r.Relatorio = LeRelatorio(r.NomeRelatorio);
    } catch (const RotinasCalculo::ErroAnalise& e) {
        return Falha(Desfecho::CalculoFalhou, MensagemCalculoNaoEfetuado, MotivoDaFalha(e));
    } catch (const std::exception& e) {
        return Falha(Desfecho::CalculoFalhou, MensagemCalculoNaoEfetuado, TextoDaFalha(e));
    }
    return r;
}
