#pragma once
// A text file written byte for byte (Windows-1252 text is handed in already
// encoded), each line ended with CR LF. Every operation is verified: a write
// that the system refuses (a full disk, a file-size limit) throws
// ErroEntradaSaida at once, naming the file and the system's reason.
#include <string>
#include <string_view>

class ArquivoTextoEscrita {
public:
    // Creates the file empty, replacing one of that name.
    explicit ArquivoTextoEscrita(const std::string& nome);
    // Closes a file still open, without reporting: the failure that left it
    // open is already on its way.
    ~ArquivoTextoEscrita();
    ArquivoTextoEscrita(const ArquivoTextoEscrita&) = delete;
    ArquivoTextoEscrita& operator=(const ArquivoTextoEscrita&) = delete;

    void Escreve(std::string_view bytes);
    void FimDeLinha();
    // Writes what is buffered and closes; verified.
    void Fecha();
    const std::string& Nome() const { return nome_; }

private:
    void Descarrega();

    std::string nome_;
    int fd_ = -1;
    std::string buffer_;
};
