#include "desenho/MetafileWmf.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "desenho/TracadoRecortado.h"
#include "sistema/ArquivoEscrita.h"
#include "texto/Cp1252.h"

namespace {

constexpr int Minimo16 = -32768;
constexpr int Maximo16 = 32767;

// Metafile functions (record type numbers).
enum : std::uint16_t {
    SetBkColor = 0x0201,
    SetBkMode = 0x0102,
    SetTextAlign = 0x012E,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    CreateFontIndirect = 0x02FB,
    MoveTo = 0x0214,
    LineTo = 0x0213,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    FimDoMetafile = 0x0000,
};
constexpr std::uint16_t CanetaSolida = 0, CanetaTracejada = 1, CanetaNula = 5, PincelSolido = 0, FundoOpaco = 2;

std::uint16_t Palavra(int v) { return static_cast<std::uint16_t>(std::clamp(v, Minimo16, Maximo16)); }
std::uint16_t Baixa(std::uint32_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
std::uint16_t Alta(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }
std::uint32_t RefCor(const Cor& c)  // COLORREF: bytes red, green, blue, 0
{
    const auto canal = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return canal(c.Vermelho) | canal(c.Verde) << 8 | canal(c.Azul) << 16;
}

// Windows-1252 bytes of a UTF-8 text, '?' for each character the code page lacks.
std::string EmCp1252(const std::string& texto)
{
    if (const auto bytes = Utf8ParaCp1252(texto)) return *bytes;
    std::string bytes;
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const std::size_t n = std::min<std::size_t>(c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1, texto.size() - i);
        bytes += Utf8ParaCp1252(std::string_view(texto).substr(i, n)).value_or("?");
        i += n;
    }
    return bytes;
}

void AcrescentaPalavra(std::string& bytes, std::uint16_t p)
{
    bytes += static_cast<char>(p & 0xFF);
    bytes += static_cast<char>(p >> 8);
}

// The records of one picture, with the table of object slots and the
// device state they set (selected pen, brush, font; text and background
// colours), so that each object is created only when it changes.
class EscritorWmf {
public:
    EscritorWmf(int largura, int altura);
    void operator()(const PreencheRetangulo& r);
    void operator()(const DefineCaneta& c) { caneta_ = c; }
    void operator()(const MovePara& m) { tracado_.MovePara(m.X, m.Y); }
    void operator()(const LinhaAte& l) { tracado_.LinhaAte(l.X, l.Y); }
    void operator()(const DefineFonte& f) { fonte_ = f; }
    void operator()(const EscreveTexto& t);
    // Filled polygons and turned labels belong to the diagrams of the
    // results, which are not written as metafiles: left out.
    void operator()(const PreenchePoligono&) {}
    void operator()(const EscreveRotulo&) {}
    // The object deletions and the end record; the records' bytes.
    std::string Fecha();

private:
    struct Objeto {
        int slot = -1;                   // -1: none created yet
        std::vector<std::uint16_t> def;  // the create record's parameters
    };
    void Registro(std::uint16_t funcao, const std::vector<std::uint16_t>& parametros);
    void Seleciona(Objeto& o, std::uint16_t funcao, const std::vector<std::uint16_t>& def);
    void CanetaDasLinhas();
    void Fonte();
    void Cores(const Cor& letras, const Cor& fundo);

    int largura_, altura_;
    std::string registros_;
    std::uint32_t maiorRegistro_ = 0;
    std::vector<bool> slots_;           // in use
    Objeto objCaneta_, objPincel_, objFonte_;
    DefineCaneta caneta_{Cor{}, 1};
    std::optional<DefineFonte> fonte_;
    std::optional<std::uint32_t> corLetras_, corFundo_;
    TracadoRecortado tracado_;
};

EscritorWmf::EscritorWmf(int largura, int altura)
    // Lines are cut at the picture's edges: nothing of them beyond could
    // show, and readers that fit all that is drawn into the picture's box
    // (libwmf) would shrink the picture for it.
    : largura_(largura), altura_(altura),
      tracado_(RetanguloReal{0, 0, static_cast<Real>(largura), static_cast<Real>(altura)}, [this](bool linha, int x, int y) {
          if (linha) CanetaDasLinhas();
          Registro(linha ? LineTo : MoveTo, {Palavra(y), Palavra(x)});
      })
{
    // Logical units are the picture's pixels; text boxes hang from their
    // top-left corner and leave the current point where it is.
    Registro(SetWindowOrg, {0, 0});
    Registro(SetWindowExt, {Palavra(altura_), Palavra(largura_)});
    Registro(SetTextAlign, {0});
}

void EscritorWmf::Registro(std::uint16_t funcao, const std::vector<std::uint16_t>& parametros)
{
    const auto tamanho = static_cast<std::uint32_t>(3 + parametros.size());  // in words
    maiorRegistro_ = std::max(maiorRegistro_, tamanho);
    AcrescentaPalavra(registros_, Baixa(tamanho));
    AcrescentaPalavra(registros_, Alta(tamanho));
    AcrescentaPalavra(registros_, funcao);
    for (const auto p : parametros) AcrescentaPalavra(registros_, p);
}

// Makes the object of definition `def` the selected one of its kind: created
// in the lowest free slot and selected, the one it replaces deleted after.
void EscritorWmf::Seleciona(Objeto& o, std::uint16_t funcao, const std::vector<std::uint16_t>& def)
{
    if (o.slot >= 0 && o.def == def) return;
    const auto livre = std::find(slots_.begin(), slots_.end(), false);
    const int slot = static_cast<int>(livre - slots_.begin());
    if (livre == slots_.end()) {
        slots_.push_back(true);
    } else {
        *livre = true;
    }
    Registro(funcao, def);
    Registro(SelectObject, {static_cast<std::uint16_t>(slot)});
    if (o.slot >= 0) {
        Registro(DeleteObject, {static_cast<std::uint16_t>(o.slot)});
        slots_[static_cast<std::size_t>(o.slot)] = false;
    }
    o = Objeto{slot, def};
}

void EscritorWmf::CanetaDasLinhas()
{
    const std::uint32_t cor = RefCor(caneta_.Traco);
    Seleciona(objCaneta_, CreatePenIndirect,
              {caneta_.Tracejada ? CanetaTracejada : CanetaSolida, Palavra(std::max(caneta_.Largura, 1)), 0, Baixa(cor), Alta(cor)});
}

// [l, r) × [t, b), cut to the picture, filled: a rectangle without outline,
// which GDI draws one pixel short on the right and at the bottom, so over
// (l, t, r + 1, b + 1).
void EscritorWmf::operator()(const PreencheRetangulo& r)
{
    const int e = std::max(r.Esquerda, 0), t = std::max(r.Topo, 0);
    const int d = std::min(r.Direita, largura_), b = std::min(r.Base, altura_);
    if (e >= d || t >= b) return;
    const std::uint32_t cor = RefCor(r.Preenchimento);
    Seleciona(objCaneta_, CreatePenIndirect, {CanetaNula, 0, 0, 0, 0});
    Seleciona(objPincel_, CreateBrushIndirect, {PincelSolido, Baixa(cor), Alta(cor), 0});
    Registro(Rectangle, {Palavra(b + 1), Palavra(d + 1), Palavra(t), Palavra(e)});
}

// A font of cell height F (positive height: the cell, not the character),
// regular weight, upright, ANSI characters, the face name NUL-padded to 32 bytes.
void EscritorWmf::Fonte()
{
    if (!fonte_) return;
    std::vector<std::uint16_t> def = {Palavra(std::max(fonte_->AlturaCelula, 1)), 0, 0, 0, 400,
                                      0, 0, 0, 0};  // italic.. pitch and family, two bytes a word
    std::string nome = EmCp1252(fonte_->Familia);
    nome.resize(32, '\0');
    nome.back() = '\0';
    for (std::size_t i = 0; i < nome.size(); i += 2)
        def.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(nome[i]) |
                                                 static_cast<unsigned char>(nome[i + 1]) << 8));
    Seleciona(objFonte_, CreateFontIndirect, def);
}

void EscritorWmf::Cores(const Cor& letras, const Cor& fundo)
{
    const std::uint32_t l = RefCor(letras), f = RefCor(fundo);
    if (corLetras_ != l) Registro(SetTextColor, {Baixa(l), Alta(l)});
    if (!corFundo_) Registro(SetBkMode, {FundoOpaco});
    if (corFundo_ != f) Registro(SetBkColor, {Baixa(f), Alta(f)});
    corLetras_ = l;
    corFundo_ = f;
}

void EscritorWmf::operator()(const EscreveTexto& t)
{
    // The box hangs right and down from its corner: from beyond the right or
    // bottom edge it cannot show; from beyond the 16-bit range neither.
    if (t.X < Minimo16 || t.X >= largura_ || t.Y < Minimo16 || t.Y >= altura_) return;
    Fonte();
    Cores(fonte_ ? fonte_->Letras : Cor{}, t.Fundo);
    std::string bytes = EmCp1252(t.Texto);
    if (bytes.size() > static_cast<std::size_t>(Maximo16)) bytes.resize(static_cast<std::size_t>(Maximo16));
    std::vector<std::uint16_t> p = {static_cast<std::uint16_t>(bytes.size())};
    if (bytes.size() % 2 != 0) bytes += '\0';
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        p.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                               static_cast<unsigned char>(bytes[i + 1]) << 8));
    p.push_back(Palavra(t.Y));
    p.push_back(Palavra(t.X));
    Registro(TextOut, p);
}

std::string EscritorWmf::Fecha()
{
    for (Objeto* o : {&objCaneta_, &objPincel_, &objFonte_})
        if (o->slot >= 0) Registro(DeleteObject, {static_cast<std::uint16_t>(o->slot)});
    Registro(FimDoMetafile, {});

    // Placeable header: key, handle 0, box (0, 0, W, H), 96 units per inch,
    // reserved 0, then the exclusive-or of these ten words.
    const std::vector<std::uint16_t> placavel = {0xCDD7, 0x9AC6, 0, 0, 0, Palavra(largura_), Palavra(altura_), 96, 0, 0};
    std::uint16_t verificacao = 0;
    for (const auto p : placavel) verificacao ^= p;
    std::string bytes;
    for (const auto p : placavel) AcrescentaPalavra(bytes, p);
    AcrescentaPalavra(bytes, verificacao);

    // Metafile header: in memory (type 1), 9 words, version 3.0, the size in
    // words from here to the end, the object slots used, the largest record.
    const auto tamanho = static_cast<std::uint32_t>(9 + registros_.size() / 2);
    const auto objetos = static_cast<std::uint16_t>(slots_.size());
    for (const std::uint16_t p : {std::uint16_t{1}, std::uint16_t{9}, std::uint16_t{0x0300}, Baixa(tamanho),
                                  Alta(tamanho), objetos, Baixa(maiorRegistro_), Alta(maiorRegistro_),
                                  std::uint16_t{0}})
        AcrescentaPalavra(bytes, p);
    return bytes + registros_;
}

} // namespace

std::string MetafileWmf(const Desenho& desenho, int largura, int altura)
{
    EscritorWmf escritor(std::clamp(largura, 1, Maximo16), std::clamp(altura, 1, Maximo16));
    for (const auto& registro : desenho) std::visit(escritor, registro);
    return escritor.Fecha();
}

void GravaMetafile(const Desenho& desenho, int largura, int altura, const std::string& nome)
{
    const std::string bytes = MetafileWmf(desenho, largura, altura);
    ArquivoTextoEscrita arquivo(nome, ArquivoTextoEscrita::Modo::Troca);
    arquivo.Escreve(bytes);
    arquivo.Fecha();
}
