#pragma once
// Lines on coordinates of any size reduced to what a bounded surface can
// take: every segment is cut at the edges of a rectangle of allowed
// coordinates, so a line keeps its direction inside it instead of being bent
// by clamped ends or thrown elsewhere by wrapped integers.
#include <functional>
#include <optional>

#include "texto/Real.h"

struct PontoReal {
    Real X = 0;
    Real Y = 0;
};

// The allowed coordinates: Esquerda ≤ x ≤ Direita, Topo ≤ y ≤ Base.
struct RetanguloReal {
    Real Esquerda = 0, Topo = 0, Direita = 0, Base = 0;
};

// Cuts the segment a–b to the box; false when no part of it lies in the box.
// The ends must be finite and no further than about 1e4900 from the origin,
// so that their differences stay finite. A cut end is worked out from the
// other end of the part kept, so a line from a point near the box keeps its
// direction to well under a pixel however far its other end lies.
bool RecortaSegmento(PontoReal& a, PontoReal& b, const RetanguloReal& caixa);

// The parts of a pen's path that lie in a box, as integer moves and lines.
// A move is passed on only before a line that needs it, so the path of a pen
// that stays in the box comes out as it went in (each move, then its lines).
// The pen's point starts at (0, 0).
class TracadoRecortado {
public:
    using Saida = std::function<void(bool linha, int x, int y)>;
    // The box's edges must be integers that an int holds.
    TracadoRecortado(const RetanguloReal& caixa, Saida saida);

    void MovePara(Real x, Real y);
    void LinhaAte(Real x, Real y);

private:
    struct PontoInteiro {
        int X, Y;
        friend bool operator==(const PontoInteiro&, const PontoInteiro&) = default;
    };
    PontoInteiro Inteiro(const PontoReal& p) const;

    RetanguloReal caixa_;
    Saida saida_;
    PontoReal atual_;                         // the pen's point, unbounded
    std::optional<PontoInteiro> dispositivo_; // the point last passed on
    bool movePendente_ = true;
};

// Round a real picture coordinate held within ±limite to an int.
int Inteiro(double v, double limite = 1 << 20);
