/*
 * Finds the report program from the folder of the running one and replaces this process with it.
 * The search gives an empty path and a reason on failure, which the launch passes on. A text
 * returned by the launch therefore means failure, since a successful execv does not return.
 */
#include "interface/ProgramaRelatorio.h"

#include <cerrno>
#include <unistd.h>

#include "sistema/Caminho.h"
#include "sistema/ProprioPrograma.h"
#include "texto/MotivosSistema.h"

std::string CaminhoProgramaRelatorio(std::string& motivo)
{
    const std::string proprio = CaminhoDoProprioPrograma();
    if (proprio.empty()) {
        motivo = "o caminho do próprio quovara-calc não pôde ser lido: " + MotivoDoSistemaEmPortugues(errno);
        return {};
    }
    const std::string pasta = PastaDe(proprio);
    const std::string candidatos[] = {pasta + "/" + NomeProgramaRelatorio,
                                      pasta + "/" QUOVARA_RELATORIO_RELATIVO "/" + NomeProgramaRelatorio};
    // The first candidate that may be executed wins, so a copy in the program's own folder comes
    // before the relative one.
    for (const std::string& c : candidatos)
        if (::access(c.c_str(), X_OK) == 0) return c;
    motivo = "o programa " + std::string(NomeProgramaRelatorio) + " não está em " + candidatos[0] + " nem em " +
             candidatos[1];
    return {};
}

std::string ExecutaProgramaRelatorio(const std::vector<std::string>& argumentos)
{
    std::string motivo;
    const std::string programa = CaminhoProgramaRelatorio(motivo);
    if (programa.empty()) return motivo;
    std::vector<char*> vetor{const_cast<char*>(NomeProgramaRelatorio)};
    for (const std::string& a : argumentos) vetor.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    vetor.push_back(nullptr);
    ::execv(programa.c_str(), vetor.data());
    return "o programa " + programa + " não pôde ser executado: " + MotivoDoSistemaEmPortugues(errno);
}
