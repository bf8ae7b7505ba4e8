#pragma once
// How the analysis fails: one exception type whose message is the detail the
// user is shown under "Dados incorretos. Cálculo não efetuado". The analysis
// writes nothing to the process's output itself: a fatal condition carries
// its lines in the error, and the caller writes them.
#include <stdexcept>
#include <string>
#include <string_view>

namespace RotinasCalculo {

class ErroAnalise : public std::runtime_error {
public:
    explicit ErroAnalise(const std::string& texto, std::string saidaPadrao = {});

    // The exact bytes meant for the process's standard output: the line(s)
    // of a fatal condition, each ended by LF ("\ndivisao por zero\n");
    // empty for every other failure.
    const std::string& SaidaPadrao() const { return saidaPadrao_; }

private:
    std::string saidaPadrao_;
};

// One of the three fatal conditions (a profile beyond its capacity, a zero
// pivot, a negative root): throws ErroAnalise(texto) carrying `linhas` (each
// ended by LF) for standard output. The program itself goes on.
[[noreturn]] void CondicaoFatal(std::string_view linhas, const std::string& texto);

// Throws ErroAnalise when an invalid operation, a division by zero or an
// overflow has raised its floating-point flag since the command cleared the
// flags; `etapa` names the step in the message. Underflow and inexact
// results are no error.
void VerificaPontoFlutuante(const char* etapa);

} // namespace RotinasCalculo
