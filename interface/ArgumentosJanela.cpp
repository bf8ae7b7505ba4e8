#include "interface/ArgumentosJanela.h"

namespace {

const char* const Uso = "Uso: quovara [ARQUIVO.dat]\n";

bool EOpcao(const std::string& argumento) { return argumento.size() > 1 && argumento[0] == '-'; }

} // namespace

// Wrong arguments leave the window empty, but the measuring option holds
// wherever it stands.
ArgumentosJanela LeArgumentosJanela(const std::vector<std::string>& argumentos)
{
    ArgumentosJanela lidos;
    std::vector<std::string> arquivos;
    std::string desconhecida;
    bool soArquivos = false;  // after "--", a name that starts with "-" is a file too
    for (const std::string& argumento : argumentos) {
        if (!soArquivos && argumento == "--")
            soArquivos = true;
        else if (!soArquivos && argumento == "--sai-apos-pintar")
            lidos.SaiAposPintar = true;
        else if (!soArquivos && EOpcao(argumento)) {
            if (desconhecida.empty()) desconhecida = argumento;
        } else
            arquivos.push_back(argumento);
    }
    if (!desconhecida.empty())
        lidos.Erro = "quovara: opção desconhecida: " + desconhecida + "\n" + Uso;
    else if (arquivos.size() > 1)
        lidos.Erro = "quovara: só um arquivo de dados pode ser aberto de cada vez (foram dados " +
                     std::to_string(arquivos.size()) + ")\n" + Uso;
    else if (arquivos.size() == 1)
        lidos.Arquivo = arquivos[0];
    return lidos;
}
