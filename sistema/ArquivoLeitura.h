#pragma once
// A Windows-1252 text file read the way the data file reader needs it:
// whole lines, or numbers taken apart field by field.
//
// Lines end in LF or CR LF; a byte 1A hex ends the file. Before a number
// every byte up to 20 hex (blanks, tabs, line ends) is skipped; the number is
// the run of bytes above 20 hex that follows, at most 32 bytes for an integer
// and 64 for a real (a longer run is cut there and its rest starts the next
// number). At end of file a number that is due reads as 0.
//
// Every operation is verified: a system error throws ErroEntradaSaida, a run
// that is not a number of the kind due throws ErroNumeroNoArquivo.
//
// Bounds: no data file comes near them (the largest truss the model holds
// takes about 40 kB), but a file without them could make the reader hold
// gigabytes. A file above MaxBytesArquivo, or a line above MaxBytesLinha
// (read whole by LeLinha, read in part, or skipped by PulaLinha alike),
// throws ErroLimite, naming the line, before the rest is read.
#include <cstdint>
#include <string>
#include <string_view>

#include "texto/Erros.h"
#include "texto/Real.h"

// A run that is not the number due. Its message is the conversion's own
// ("'2,5' is not a valid floating point value"); the reader tells the user
// where it lies and what it holds.
class ErroNumeroNoArquivo : public ErroConversao {
public:
    ErroNumeroNoArquivo(const std::string& mensagem, std::int64_t linha, std::string_view corrida, bool real)
        : ErroConversao(mensagem), Linha(linha), Corrida(corrida), Real(real)
    {
    }
    std::int64_t Linha;   // as a text editor counts lines, from 1
    std::string Corrida;  // the bytes of the run, as the file holds them
    bool Real;            // a real was due (else an integer)
};

class ArquivoTextoLeitura {
public:
    static constexpr std::int64_t MaxBytesArquivo = 64 << 20;
    static constexpr std::size_t MaxBytesLinha = 64 << 10;

    // Opens the file, without waiting (a pipe with no writer, a device);
    // throws ErroEntradaSaida when it cannot be opened (missing, unreadable,
    // a folder) or is not a regular file ("não é um arquivo comum"): a
    // pipe would keep the reader waiting, a device could never end, a
    // socket cannot be opened at all. A name that is neither a regular file
    // nor a folder is refused before it is opened: opening a device can act
    // on it.
    explicit ArquivoTextoLeitura(const std::string& nome);
    ~ArquivoTextoLeitura();
    ArquivoTextoLeitura(const ArquivoTextoLeitura&) = delete;
    ArquivoTextoLeitura& operator=(const ArquivoTextoLeitura&) = delete;

    // The bytes of the next line, without its line end; empty at end of file.
    std::string LeLinha();
    std::int32_t LeInteiro();
    Real LeReal();
    // Skips the rest of the current line, its line end included.
    void PulaLinha();
    bool FimDeArquivo();
    // Skips blanks, tabs and line ends, as before a number; whether the
    // file ends there (a number due would read as 0).
    bool FimAposBrancos();
    void Fecha();
    // The line being read, from 1: the lines ended before the next byte (LF
    // ends a line, CR LF counting once). Cheap to ask often: the bytes are
    // counted once.
    std::int64_t LinhaAtual() const;

private:
    // The next byte without taking it, or -1 at end of file; the common case
    // (a byte already in the buffer) without a call.
    int Espia()
    {
        if (posicao_ < fim_) {
            const int b = static_cast<unsigned char>(buffer_[posicao_]);
            if (b != 0x1A) return b;
        }
        return EspiaAlemDoBuffer();
    }
    int Avanca()
    {
        const int b = Espia();
        if (b >= 0) ++posicao_;
        return b;
    }
    int EspiaAlemDoBuffer();
    void Recarrega();
    void MedeLinhaQueAtravessa(char ultimoAnterior);
    std::string_view LeCorrida(std::size_t maximo, std::string& copia);

    std::string nome_;
    int fd_ = -1;
    // No larger than the line bound: every line above it then crosses the
    // end of a buffer, where it is measured.
    char buffer_[65536];
    static_assert(sizeof buffer_ <= MaxBytesLinha);
    std::size_t posicao_ = 0;
    std::size_t fim_ = 0;
    bool terminou_ = false;
    std::int64_t tamanho_ = 0;          // the file's size when opened
    std::int64_t lidos_ = 0;            // bytes read, the buffer's included
    std::int64_t inicioDaLinha_ = 0;    // where the line crossing into the buffer starts, from the file's first byte
    // Line ends counted so far: in the buffers before this one, then in
    // this one up to contadaAte_.
    mutable std::int64_t linhasAnteriores_ = 0;
    mutable std::size_t contadaAte_ = 0;
};
