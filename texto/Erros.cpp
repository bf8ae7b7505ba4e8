/*
 * Builds the message for a failed file operation and takes its reason back out, so both functions
 * must keep the same quoted name, colon and blank.
 */
#include "texto/Erros.h"

#include <new>

#include "texto/MotivosSistema.h"

std::string MensagemErroSistema(const std::string& acao, const std::string& nome, int codigo)
{
    return "Não foi possível " + acao + " \"" + nome + "\": " + MotivoDoSistemaEmPortugues(codigo);
}

std::string MotivoDoSistema(const std::string& mensagem, const std::string& nome)
{
    const std::string depoisDoNome = "\"" + nome + "\": ";
    const auto lugar = mensagem.find(depoisDoNome);
    if (lugar == std::string::npos) return mensagem;
    // For the name x the mark is five characters long, and the reason starts right after it.
    return mensagem.substr(lugar + depoisDoNome.size());
}

std::string TextoDaFalha(const std::exception& falha)
{
    if (dynamic_cast<const std::bad_alloc*>(&falha)) return MensagemSemMemoria;
    return falha.what();
}
