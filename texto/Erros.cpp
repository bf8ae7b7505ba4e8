#include "texto/Erros.h"

#include <cstring>

#include "texto/Numeros.h"

std::string MensagemErroSistema(const std::string& acao, const std::string& nome, int codigo)
{
    return "Não foi possível " + acao + " \"" + nome + "\": " + strerror_l(codigo, LocaleC());
}
