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

    // A failure whose message the command completes with the mechanisms the
    // check finds: a fatal condition, or a floating-point error met in the
    // solution of the system (ResolveSistema) or in what is computed from
    // its displacements (EsforcosBarras), where a structure that moves
    // without resistance fails. Not one of the assembly, which comes from
    // the data's numbers (and would mislead the check's arithmetic on them
    // too), nor a refusal of the model or a file that fails.
    static ErroAnalise ComMecanismos(const std::string& texto, std::string saidaPadrao = {});
    bool NomeiaMecanismos() const { return nomeiaMecanismos_; }

    // The exact bytes meant for the process's standard output: the line(s)
    // of a fatal condition, each ended by LF ("\ndivisao por zero\n");
    // empty for every other failure.
    const std::string& SaidaPadrao() const { return saidaPadrao_; }

private:
    std::string saidaPadrao_;
    bool nomeiaMecanismos_ = false;
};

// One of the three fatal conditions (a profile beyond its capacity, a zero
// pivot, a negative root): throws ErroAnalise::ComMecanismos(texto)
// carrying `linhas` (each ended by LF) for standard output. The program
// itself goes on.
[[noreturn]] void CondicaoFatal(std::string_view linhas, const std::string& texto);

// Throws ErroAnalise (ErroAnalise::ComMecanismos in ResolveSistema and
// EsforcosBarras) when an invalid operation, a division by zero or an
// overflow has raised its floating-point flag since the command cleared the
// flags; `etapa` names the step in the message. Underflow and inexact
// results are no error.
void VerificaPontoFlutuante(const char* etapa);

} // namespace RotinasCalculo
