#pragma once
// How the analysis fails: one exception type whose message is the detail the
// user is shown under "Dados incorretos. Cálculo não efetuado".
#include <stdexcept>
#include <string>
#include <string_view>

namespace RotinasCalculo {

class ErroAnalise : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One of the three fatal conditions (a profile beyond its capacity, a zero
// pivot, a negative root): writes `linhas` (each ended by LF) to the process's
// standard output, verified, then throws ErroAnalise(texto). A failed write
// throws ErroEntradaSaida instead. The program itself goes on.
[[noreturn]] void CondicaoFatal(std::string_view linhas, const std::string& texto);

// Throws ErroAnalise when an invalid operation, a division by zero or an
// overflow has raised its floating-point flag since the command cleared the
// flags; `etapa` names the step in the message. Underflow and inexact
// results are no error.
void VerificaPontoFlutuante(const char* etapa);

} // namespace RotinasCalculo
