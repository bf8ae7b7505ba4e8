#pragma once
// A text file written byte for byte (Windows-1252 text is handed in already
// encoded), each line ended with CR LF. Every operation is verified: a write
// that the system refuses (a full disk, a file-size limit) throws
// ErroEntradaSaida at once, naming the file and the system's reason.
//
// Two ways of putting the file in place:
// - Direto: the file is created at once under its name; a failure part way
//   leaves what was written so far. A regular file of that name is written
//   over from its start and cut to what was written when it is closed (by
//   Fecha, a failure or the destructor), not emptied on opening: emptying
//   it would make the file system write the whole new text out to the disk
//   at the close, several times the cost of writing the text.
// - Substituicao: the text goes to a new file in the same folder, and only
//   once it is completely written, flushed to the disk and closed does it
//   take the name, in one rename; until then a file of that name stays as
//   it was, and a failure (or an object destroyed before Fecha) removes the
//   new file. The new file takes the old one's permission bits (and, where
//   the system allows, its owner); an old file that the saver may not write
//   fails as in Direto. A name that is a link is followed, so the file it
//   points to is replaced and the link stays. A name that is an existing
//   file other than a regular one (a device, a pipe) is written in place as
//   in Direto.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

class ArquivoTextoEscrita {
public:
    enum class Modo { Direto, Substituicao };

    // Creates the file (Direto) or the new file beside it (Substituicao).
    // Fails with ErroEntradaSaida naming `nome` when the folder is missing,
    // the name is a folder or the system refuses.
    explicit ArquivoTextoEscrita(const std::string& nome, Modo modo = Modo::Direto);
    // Closes a file still open, without reporting: the failure that left it
    // open is already on its way. In Substituicao the new file is removed
    // unless Fecha put it in place.
    ~ArquivoTextoEscrita();
    ArquivoTextoEscrita(const ArquivoTextoEscrita&) = delete;
    ArquivoTextoEscrita& operator=(const ArquivoTextoEscrita&) = delete;

    // The common case, bytes that fit in the buffer, without a call.
    void Escreve(std::string_view bytes)
    {
        if (fd_ >= 0 && bytes.size() <= TamanhoBuffer - usados_) {
            if (!bytes.empty()) std::memcpy(buffer_.get() + usados_, bytes.data(), bytes.size());
            usados_ += bytes.size();
            return;
        }
        EscreveAlemDoBuffer(bytes);
    }
    void FimDeLinha() { Escreve("\r\n"); }
    // Writes what is buffered and closes; verified. In Substituicao also
    // flushes to the disk and then puts the new file in place of the old.
    void Fecha();
    const std::string& Nome() const { return nome_; }

private:
    static constexpr std::size_t TamanhoBuffer = 65536;

    void EscreveAlemDoBuffer(std::string_view bytes);
    void Descarrega();
    void AbreProvisorio();
    void Substitui();
    void Abandona();

    std::string nome_;        // the name the caller gave, for the messages
    std::string destino_;     // Substituicao: the file to replace, links followed
    std::string provisorio_;  // Substituicao: the new file while it is written
    int fd_ = -1;
    // Only the bytes written are ever touched: no clearing of the whole.
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(TamanhoBuffer);
    std::size_t usados_ = 0;
    off_t escritos_ = 0;      // bytes the system took
    bool cortaAoFechar_ = false;  // Direto over a regular file: cut at escritos_
    bool falhou_ = false;     // a write or the replacement failed: the file is lost
    bool temAntigo_ = false;  // a regular file of that name existed
    mode_t permissoes_ = 0;
    uid_t dono_ = 0;
    gid_t grupo_ = 0;
};
