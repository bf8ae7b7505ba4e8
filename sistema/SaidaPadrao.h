#pragma once
// The process's standard output as bytes, every write verified: where the
// lines of a fatal condition of the analysis go.
#include <string_view>

// Writes all bytes to file descriptor 1, unbuffered. A failed write (a
// closed descriptor, a full device) throws ErroEntradaSaida with the
// system's reason: "Não foi possível escrever na saída padrão: Bad file
// descriptor".
void EscreveSaidaPadrao(std::string_view bytes);
