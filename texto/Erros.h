#pragma once
// Failures of the text layer, as typed exceptions carrying their message
// (UTF-8). The commands decide what the user sees of them.
#include <stdexcept>
#include <string>

// A file that cannot be opened, created, read, written or closed.
class ErroEntradaSaida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not form the number that was due.
class ErroConversao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file or a line beyond what the reader takes; the message names it.
class ErroLimite : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user is told of a failure: its message, or for an allocation
// that failed (std::bad_alloc, whose own text means nothing to the user)
// MensagemSemMemoria.
inline constexpr const char* MensagemSemMemoria = "Não há memória suficiente para concluir o comando";
std::string TextoDaFalha(const std::exception& falha);

// "Não foi possível abrir \"x\": permissão negada": the action and the file in
// the program's words, the system's reason in Portuguese (MotivosSistema.h).
std::string MensagemErroSistema(const std::string& acao, const std::string& nome, int codigo);

// The system's reason alone ("permissão negada") in a message that
// MensagemErroSistema wrote about the file `nome`; the whole message when it
// is not of that form.
std::string MotivoDoSistema(const std::string& mensagem, const std::string& nome);
