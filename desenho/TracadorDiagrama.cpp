#include "desenho/TracadorDiagrama.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desenho/MedidasTexto.h"

namespace {

constexpr double Margem = 64;  // picture pixels beyond the edges still recorded
constexpr double LadoDaCelula = 32;  // of the map of what is drawn, screen pixels

RetanguloReal CaixaDoTracado(int largura, int altura)
{
    return {-Margem, -Margem, largura + Margem, altura + Margem};
}

double Sinal(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

} // namespace

LugarRotulo Lugar(PontoPlano ancora, PontoPlano d1, PontoPlano d2)
{
    const double sx = Sinal(d1.X + d2.X), sy = Sinal(d1.Y + d2.Y);
    return {ancora, sx > 0 ? AlinhamentoH::Esquerda : sx < 0 ? AlinhamentoH::Direita : AlinhamentoH::Centro,
            sy > 0 ? AlinhamentoV::Topo : sy < 0 ? AlinhamentoV::Base : AlinhamentoV::Meio};
}

TracadorDiagrama::TracadorDiagrama(Desenho& desenho, const Quadro& quadro)
    : desenho_(desenho),
      k_(quadro.Ampliacao),
      largura_(quadro.LarguraPixels()),
      altura_(quadro.AlturaPixels()),
      tracado_(CaixaDoTracado(largura_, altura_), [this](bool linha, int x, int y) {
          // Built in place: a temporary record of the variant makes g++ 12
          // warn, wrongly, of its other alternatives' members.
          if (linha) {
              desenho_.emplace_back(std::in_place_type<LinhaAte>, LinhaAte{x, y});
          } else {
              desenho_.emplace_back(std::in_place_type<MovePara>, MovePara{x, y});
          }
      }),
      mapa_(-Margem, -Margem, largura_ + Margem, altura_ + Margem, LadoDaCelula * k_)
{
}

void TracadorDiagrama::Caneta(const Cor& cor, double largura, bool tracejada)
{
    const int pixels = std::max(1, Inteiro(largura * k_, 1000));
    larguraCaneta_ = pixels;
    desenho_.emplace_back(std::in_place_type<DefineCaneta>, DefineCaneta{cor, pixels, tracejada});
}

// Recorded when a label is written in it: the labels of a diagram, written
// in order of their values, change colour often, and most of them may not
// find room.
void TracadorDiagrama::Fonte(double alturaCelula, const Cor& letras)
{
    alturaCelula_ = std::max(1, Inteiro(alturaCelula * k_, 1000));
    const DefineFonte nova{"Arial", static_cast<int>(alturaCelula_), letras};
    if (nova == fonte_) return;
    fonte_ = nova;
    fonteGravada_ = false;
}

void TracadorDiagrama::Linha(PontoPlano a, PontoPlano b, int dono)
{
    const auto limita = [](PontoPlano p) {
        const auto l = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -1e300, 1e300); };
        return PontoPlano{l(p.X), l(p.Y)};
    };
    a = limita(a);
    b = limita(b);
    tracado_.MovePara(a.X, a.Y);
    tracado_.LinhaAte(b.X, b.Y);
    mapa_.AcrescentaTraco(a, b, larguraCaneta_, dono);
}

void TracadorDiagrama::Poligono(const std::vector<PontoPlano>& vertices, const Cor& cor)
{
    PreenchePoligono p;
    p.Preenchimento = cor;
    for (const PontoPlano& v : vertices) {
        if (!(v.X >= -Margem && v.X <= largura_ + Margem && v.Y >= -Margem && v.Y <= altura_ + Margem)) return;
        p.Vertices.push_back({Inteiro(v.X), Inteiro(v.Y)});
    }
    desenho_.push_back(std::move(p));
    for (std::size_t i = 0; i < vertices.size(); ++i)
        mapa_.AcrescentaTraco(vertices[i], vertices[(i + 1) % vertices.size()], k_);
}

void TracadorDiagrama::Reserva(PontoPlano a, PontoPlano b)
{
    mapa_.AcrescentaCaixa(CaixaGirada((a.X + b.X) / 2, (a.Y + b.Y) / 2, 1, 0, std::fabs(b.X - a.X) / 2,
                                      std::fabs(b.Y - a.Y) / 2));
}

// The head is a filled triangle 9 screen pixels long and 8 wide at the
// point; the shaft runs from the head's base to the tail.
void TracadorDiagrama::Seta(PontoPlano ponta, PontoPlano sentido, double comprimento, const Cor& cor)
{
    const double cabeca = 9 * k_, meia = 4 * k_, total = std::max(comprimento * k_, cabeca);
    const PontoPlano base{ponta.X - sentido.X * cabeca, ponta.Y - sentido.Y * cabeca};
    const PontoPlano cauda{ponta.X - sentido.X * total, ponta.Y - sentido.Y * total};
    // The shaft stops a pixel into the head, so that a wide pen does not
    // blunt its point.
    Linha(cauda, {base.X + sentido.X * k_, base.Y + sentido.Y * k_});
    Poligono({ponta, {base.X - sentido.Y * meia, base.Y + sentido.X * meia},
              {base.X + sentido.Y * meia, base.Y - sentido.X * meia}},
             cor);
}

double TracadorDiagrama::LarguraTexto(const std::string& texto) const
{
    return LarguraEstimada(texto, alturaCelula_);
}

CaixaRotulo TracadorDiagrama::CaixaDoRotulo(PontoPlano ancora, double largura, double angulo, AlinhamentoH h,
                                            AlinhamentoV v) const
{
    // Along the text u = (cos a, −sin a) (the picture's y points down),
    // across it, downwards as the text reads, n = (sin a, cos a).
    const double a = angulo * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = -std::sin(a), nx = std::sin(a), ny = std::cos(a);
    const double altura = alturaCelula_;
    const double deU = h == AlinhamentoH::Esquerda ? largura / 2 : h == AlinhamentoH::Centro ? 0 : -largura / 2;
    const double deN = v == AlinhamentoV::Topo ? altura / 2 : v == AlinhamentoV::Meio ? 0 : -altura / 2;
    // A pixel of room along the letters.
    return CaixaGirada(ancora.X + ux * deU + nx * deN, ancora.Y + uy * deU + ny * deN, ux, uy, largura / 2 + k_,
                       altura / 2);
}

bool TracadorDiagrama::DentroDaFigura(const CaixaRotulo& c) const
{
    return c.minX >= 0 && c.maxX <= largura_ && c.minY >= 0 && c.maxY <= altura_;
}

bool TracadorDiagrama::ForaDaFigura(const CaixaRotulo& c) const
{
    return c.maxX < 0 || c.minX > largura_ || c.maxY < 0 || c.minY > altura_;
}

void TracadorDiagrama::Escreve(const CaixaRotulo& caixa, const LugarRotulo& lugar, const std::string& texto,
                               double angulo, bool comFundo)
{
    if (!fonteGravada_) desenho_.push_back(fonte_);
    fonteGravada_ = true;
    mapa_.AcrescentaCaixa(caixa);
    desenho_.push_back(EscreveRotulo{Inteiro(lugar.ancora.X), Inteiro(lugar.ancora.Y), texto, angulo, lugar.h, lugar.v,
                                     comFundo, Cor{255, 255, 255}});
}

bool TracadorDiagrama::Rotulo(PontoPlano ancora, const std::string& texto, double angulo, AlinhamentoH h,
                              AlinhamentoV v, bool evitaOutros, bool comFundo)
{
    if (!std::isfinite(ancora.X) || !std::isfinite(ancora.Y)) return false;
    const CaixaRotulo caixa = CaixaDoRotulo(ancora, LarguraTexto(texto), angulo, h, v);
    if (ForaDaFigura(caixa) || (evitaOutros && mapa_.CruzaCaixa(caixa))) return false;
    Escreve(caixa, {ancora, h, v}, texto, angulo, comFundo);
    return true;
}

// Each place costs 2 when part of it lies outside the picture (that part
// cannot be read) and 1 when it covers a line (which its white ground
// hides); the first place of least cost wins.
bool TracadorDiagrama::Rotulo(const std::vector<LugarRotulo>& lugares, const std::string& texto, double angulo,
                              int dono, bool cobreLinhas)
{
    const double largura = LarguraTexto(texto);
    const LugarRotulo* melhor = nullptr;
    CaixaRotulo caixaMelhor;
    int custoMelhor = 4;
    for (const LugarRotulo& lugar : lugares) {
        if (!std::isfinite(lugar.ancora.X) || !std::isfinite(lugar.ancora.Y)) continue;
        const CaixaRotulo caixa = CaixaDoRotulo(lugar.ancora, largura, angulo, lugar.h, lugar.v);
        if (ForaDaFigura(caixa) || mapa_.CruzaCaixa(caixa)) continue;
        int custo = DentroDaFigura(caixa) ? 0 : 2;
        if (custo >= custoMelhor) continue;
        if (mapa_.CruzaTraco(caixa, dono)) {
            if (!cobreLinhas) continue;
            ++custo;
        }
        if (custo >= custoMelhor) continue;
        melhor = &lugar;
        caixaMelhor = caixa;
        custoMelhor = custo;
        if (custo == 0) break;
    }
    if (!melhor) return false;
    Escreve(caixaMelhor, *melhor, texto, angulo, true);
    return true;
}
