#include "desenho/TracadorDiagrama.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desenho/MedidasTexto.h"

namespace {

constexpr double Margem = 64;      // picture pixels beyond the edges still recorded

RetanguloReal CaixaDoTracado(int largura, int altura)
{
    return {-Margem, -Margem, largura + Margem, altura + Margem};
}

} // namespace

int Inteiro(double v, double limite)
{
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limite, limite)));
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
      })
{
}

void TracadorDiagrama::Caneta(const Cor& cor, double largura, bool tracejada)
{
    desenho_.emplace_back(std::in_place_type<DefineCaneta>,
                          DefineCaneta{cor, std::max(1, Inteiro(largura * k_, 1000)), tracejada});
}

void TracadorDiagrama::Fonte(double alturaCelula, const Cor& letras)
{
    alturaCelula_ = std::max(1, Inteiro(alturaCelula * k_, 1000));
    desenho_.push_back(DefineFonte{"Arial", static_cast<int>(alturaCelula_), letras});
}

void TracadorDiagrama::Linha(PontoPlano a, PontoPlano b)
{
    const auto limita = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -1e300, 1e300); };
    tracado_.MovePara(limita(a.X), limita(a.Y));
    tracado_.LinhaAte(limita(b.X), limita(b.Y));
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

TracadorDiagrama::AreaRotulo TracadorDiagrama::AreaDoRotulo(PontoPlano ancora, double largura, double angulo,
                                                       AlinhamentoH h, AlinhamentoV v) const
{
    // Along the text u = (cos a, −sin a) (the picture's y points down),
    // across it, downwards as the text reads, n = (sin a, cos a).
    const double a = angulo * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = -std::sin(a), nx = std::sin(a), ny = std::cos(a);
    const double altura = alturaCelula_;
    const double deU = h == AlinhamentoH::Esquerda ? largura / 2 : h == AlinhamentoH::Centro ? 0 : -largura / 2;
    const double deN = v == AlinhamentoV::Topo ? altura / 2 : v == AlinhamentoV::Meio ? 0 : -altura / 2;
    AreaRotulo c{};
    c.cx = ancora.X + ux * deU + nx * deN;
    c.cy = ancora.Y + uy * deU + ny * deN;
    c.ux = ux;
    c.uy = uy;
    c.meiaLargura = largura / 2 + k_;  // a pixel of room around the letters
    c.meiaAltura = altura / 2;
    const double ex = std::fabs(ux) * c.meiaLargura + std::fabs(nx) * c.meiaAltura;
    const double ey = std::fabs(uy) * c.meiaLargura + std::fabs(ny) * c.meiaAltura;
    c.minX = c.cx - ex;
    c.maxX = c.cx + ex;
    c.minY = c.cy - ey;
    c.maxY = c.cy + ey;
    return c;
}

// Two turned boxes overlap unless some axis of one of them separates them.
bool TracadorDiagrama::Sobrepoem(const AreaRotulo& a, const AreaRotulo& b)
{
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const auto raio = [](const AreaRotulo& c, double ex, double ey) {
        return c.meiaLargura * std::fabs(c.ux * ex + c.uy * ey) + c.meiaAltura * std::fabs(-c.uy * ex + c.ux * ey);
    };
    for (const AreaRotulo* c : {&a, &b})
        for (const auto& [ex, ey] : {std::pair{c->ux, c->uy}, std::pair{-c->uy, c->ux}})
            if (std::fabs(dx * ex + dy * ey) > raio(a, ex, ey) + raio(b, ex, ey)) return false;
    return true;
}

bool TracadorDiagrama::Rotulo(PontoPlano ancora, const std::string& texto, double angulo, AlinhamentoH h,
                              AlinhamentoV v, bool evitaOutros, bool comFundo)
{
    if (!std::isfinite(ancora.X) || !std::isfinite(ancora.Y)) return false;
    const AreaRotulo area = AreaDoRotulo(ancora, LarguraTexto(texto), angulo, h, v);
    if (area.maxX < 0 || area.minX > largura_ || area.maxY < 0 || area.minY > altura_) return false;
    if (evitaOutros)
        for (const AreaRotulo& outra : rotulos_)
            if (Sobrepoem(area, outra)) return false;
    rotulos_.push_back(area);
    desenho_.push_back(EscreveRotulo{Inteiro(ancora.X), Inteiro(ancora.Y), texto, angulo, h, v, comFundo,
                                     Cor{255, 255, 255}});
    return true;
}
