/*
 * Turns an errno value into the reason shown to the user: a linear search through a constant table
 * of Portuguese texts, then the C library's own text when no entry matches. The code arrives as an
 * argument and errno itself is not read here, so a caller has to take it before another call can
 * overwrite it.
 */
#include "texto/MotivosSistema.h"

#include <cerrno>
#include <cstring>

#include "texto/LocaleC.h"

namespace {

struct Motivo {
    int codigo;
    const char* texto;
};

// Each follows "Não foi possível abrir \"NOME\": " in a message, hence the
// small letter.
constexpr Motivo Motivos[] = {
    {ENOENT, "arquivo ou pasta inexistente"},
    {EACCES, "permissão negada"},
    {EPERM, "operação não permitida"},
    {EISDIR, "é uma pasta"},
    {ENOTDIR, "um nome do caminho não é uma pasta"},
    {ENOSPC, "não há espaço no disco"},
    {EDQUOT, "a cota de disco do usuário se esgotou"},
    {EFBIG, "arquivo grande demais"},
    {EROFS, "sistema de arquivos somente para leitura"},
    {ENAMETOOLONG, "nome longo demais"},
    {ELOOP, "links simbólicos demais no caminho"},
    {EMLINK, "links demais"},
    {EIO, "erro de entrada e saída"},
    {EBADF, "o arquivo não está aberto"},
    {ENXIO, "nenhum programa está lendo (dispositivo ou endereço inexistente)"},
    {EEXIST, "o arquivo já existe"},
    {ETXTBSY, "o arquivo está em uso"},
    {EBUSY, "o dispositivo ou o arquivo está ocupado"},
    {EPIPE, "quem lia a saída já a fechou"},
    {ENOMEM, "não há memória suficiente"},
    {EMFILE, "arquivos abertos demais"},
    {ENFILE, "arquivos abertos demais no sistema"},
    {EXDEV, "o arquivo e o destino estão em sistemas de arquivos diferentes"},
};

} // namespace

std::string MotivoDoSistemaEmPortugues(int codigo)
{
    for (const Motivo& m : Motivos)
        if (m.codigo == codigo) return m.texto;
    // strerror_l takes the locale as an argument, so the locale set for the thread or the process
    // has no effect on this text.
    return strerror_l(codigo, LocaleC());
}
