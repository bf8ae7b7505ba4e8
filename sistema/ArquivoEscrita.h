#pragma once
// A text file written byte for byte (Windows-1252 text is handed in already
// encoded), each line ended with CR LF. Every operation is verified: a write
// that the system refuses (a full disk, a file-size limit) throws
// ErroEntradaSaida at once, naming the file and the system's reason.
//
// Three ways of putting the file in place:
// - Direto: the file is created, or emptied, at once under its name; a
//   failure part way leaves what was written so far. (The program's own
//   files are written in the two ways below; this one serves devices and
//   pipes.)
// - Substituicao (the data file): the text goes to a new file in the same
//   folder, and only once it is completely written, flushed to the disk and
//   closed does it take the name, in one rename; until then a file of that
//   name stays as it was, and a failure (or an object destroyed before
//   PoeNoLugar) removes the new file. The new file takes the old one's
//   permission bits (and, where the system allows, its owner); an old file
//   that the saver may not write fails as in Direto. A name that is a link
//   is followed, link after link (texto/Caminho.h, SegueLinks), so the file
//   it points to is replaced and the link stays; a link that points to
//   nothing gets the file it names; links that go round in a cycle are
//   refused.
// - Troca (the report, the drawing's file): a new file in the same folder,
//   as in Substituicao, that takes the name itself when closed: a link of
//   that name is replaced, never written through, and a file with another
//   name (a hard link) keeps its text. Not flushed to the disk: these files
//   are made again by the next run. Fecha puts in place whatever was
//   written, also after a refused write (what the system took, as Direto
//   leaves it); an object destroyed before Fecha removes the new file.
//
// In Substituicao and Troca the new file is created in the folder of the
// file it replaces: a folder the user may not write refuses it ("a pasta
// ... não permite criar arquivos"), even when the old file is writable. A
// name that is an existing file other than a regular one or a link (a
// device, a pipe) is written in place as in Direto; a pipe that nobody reads fails at once (ENXIO) instead of waiting
// for a reader. The new file is removed through its folder's descriptor,
// which finds it after the folder was renamed, and SIGTERM, SIGHUP or
// SIGINT remove it before the process ends (texto/Provisorios.h).
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

class ArquivoTextoEscrita {
public:
    enum class Modo { Direto, Substituicao, Troca };

    // Creates the file (Direto) or the new file beside it. Fails with
    // ErroEntradaSaida naming `nome` when the folder is missing, the name
    // is a folder or the system refuses.
    explicit ArquivoTextoEscrita(const std::string& nome, Modo modo = Modo::Direto);
    // Closes a file still open, without reporting: the failure that left it
    // open is already on its way. A new file not yet in place is removed.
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
    // Conclui, then PoeNoLugar; verified.
    void Fecha();
    // Writes what is buffered and closes the file, verified; a new file is
    // then complete (in Substituicao on the disk too) but not yet in place,
    // and can be read under NomeDoNovo.
    void Conclui();
    // Puts the concluded new file in place of the name; verified. Nothing
    // to do for a file written in place.
    void PoeNoLugar();
    // The path under which the text written can be read once concluded:
    // the new file while it is not in place, else the name.
    std::string NomeDoNovo() const;
    // Whether a regular file of that name (Substituicao: the file a link of
    // that name points to) was there when writing began.
    bool SubstituiArquivo() const { return temAntigo_; }
    const std::string& Nome() const { return nome_; }

private:
    static constexpr std::size_t TamanhoBuffer = 65536;

    void EntraNaPasta();
    [[noreturn]] void Recusa(int codigo);
    void AbreNoLugar();
    void AbreProvisorio();
    std::string PastaSemEscrita() const;
    int Renomeia(unsigned int como) const;
    void EscreveAlemDoBuffer(std::string_view bytes);
    void Descarrega();
    void ConcluiProvisorio();
    void TrocaPeloNome();
    [[noreturn]] void Falha(const char* acao, int codigo);
    void FechaSemRelatar();
    void RemoveProvisorio();
    void Esquece();

    Modo modo_;
    std::string nome_;        // the name the caller gave, for the messages
    std::string destino_;         // the name the new file takes in pasta_ (Substituicao: links followed)
    std::string caminho_;         // the same entry as a path from the current folder
    std::string provisorio_;      // the new file's name in its folder, while it is not in place
    int pasta_ = -1;              // the new file's folder, open while the new file exists
    int registro_ = -1;       // the new file's entry among those a signal removes
    int fd_ = -1;
    // Only the bytes written are ever touched: no clearing of the whole.
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(TamanhoBuffer);
    std::size_t usados_ = 0;
    bool falhou_ = false;     // a write or the replacement failed
    bool existe_ = false;     // Troca: something (a file, a link) had the name
    bool temAntigo_ = false;  // a regular file had the name
    mode_t permissoes_ = 0;
    uid_t dono_ = 0;
    gid_t grupo_ = 0;
};
