// quovara-calc: reads and analyses a data file from the command line.
#include <iostream>
#include <new>
#include <unistd.h>

#include "interface/LinhaComando.h"
#include "interface/ProgramaRelatorio.h"
#include "sistema/DescritoresPadrao.h"
#include "sistema/SinaisDeEscrita.h"

namespace {

// --pdf when the companion program could not take it over: the analysis
// is made here as usual, and the document is not written, for `motivo`.
GravaRelatorioPdf SemProgramaRelatorio(const std::string& motivo)
{
    return [motivo](const DadosRelatorio&, const std::string&, const std::string&) {
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemPdfNaoGravado, motivo);
    };
}

} // namespace

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    IgnoraSinaisDeEscrita();
    try {
        const std::vector<std::string> argumentos(argv + 1, argv + argc);
        // Returns only when the companion could not be run.
        const std::string motivo = PedeRelatorioPdf(argumentos) ? ExecutaProgramaRelatorio(argumentos) : "";
        return ExecutaQuovaraCalc(argumentos, std::cout, std::cerr, SemProgramaRelatorio(motivo));
    } catch (const std::bad_alloc&) {
        // The commands tell of their own; this is what is left (the
        // arguments themselves), told without allocating.
        static const char Mensagem[] = "quovara-calc: não há memória suficiente\n";
        if (::write(STDERR_FILENO, Mensagem, sizeof Mensagem - 1) < 0) {}
        return ErroDeArgumentos;
    }
}
