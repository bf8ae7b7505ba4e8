/*
 * Turns a standard exception thrown by the save into message text; the path is stored first,
 * outside the try, so a failure does not undo it.
 */
#include "arquivos/ComandoSalvar.h"

#include <exception>

#include "arquivos/Escritor.h"

std::optional<std::string> ExecutaSalvar(EstadoEntrada& estado, std::string& NomeArquivoAtual,
                                         const std::string& caminho, const FuncaoAviso& aviso)
{
    NomeArquivoAtual = caminho;
    try {
        Salvar(estado, caminho, NomeArquivoAtual, aviso);
    } catch (const std::exception& e) {
        return std::string(MensagemNaoFoiPossivelSalvar) + "\n" + e.what();
    }
    return std::nullopt;
}
