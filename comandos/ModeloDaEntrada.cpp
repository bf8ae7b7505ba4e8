/*
 * Fills the model by a round trip through disk: the tables become data-file text in a provisional
 * file, and the ordinary reader reads that back with the model as its only destination.
 */
#include "comandos/ModeloDaEntrada.h"

#include <exception>
#include <cstdlib>
#include <unistd.h>

#include "arquivos/Escritor.h"
#include "calculo/Modelo.h"
#include "sistema/ArquivoEscrita.h"
#include "texto/Erros.h"

namespace {

// The file is written beside a name no one else uses, and never takes it:
// ArquivoTextoEscrita removes the new file when it goes.
std::string NomeNaPastaProvisoria()
{
    const char* pasta = std::getenv("TMPDIR");
    return std::string(pasta && *pasta ? pasta : "/tmp") + "/quovara-" + std::to_string(::getpid()) + "-nova.dat";
}

void LeNoModelo(EstadoEntrada& estado)
{
    ArquivoTextoEscrita arquivo(NomeNaPastaProvisoria(), ArquivoTextoEscrita::Modo::Troca);
    arquivo.Escreve(TextoArquivoDados(estado));
    arquivo.Conclui();
    std::int32_t NumErro = 0;
    std::string motivo;
    // This must run before `arquivo` goes out of scope, as its destructor removes the file. A
    // stopped read is reported in NumErro, so it is turned into an exception to reach the same
    // catch as a failed write.
    Abrir(estado, arquivo.NomeDoNovo(), NumErro, {}, &motivo, DestinoLeitura::SoModelo);
    if (NumErro != 0)
        throw ErroEntradaSaida(MensagemLeituraInterrompida(NumErro) + (motivo.empty() ? "" : ": " + motivo));
}

} // namespace

ResultadoComando CarregaEntradaNoModelo(EstadoEntrada& estado)
{
    RotinasCalculo::ZeraModelo();
    try {
        LeNoModelo(estado);
    } catch (const std::exception& e) {
        // A read that stopped part way may have left rows behind.
        RotinasCalculo::ZeraModelo();
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemEstruturaNaoDesenhada, TextoDaFalha(e));
    }
    return {};
}
