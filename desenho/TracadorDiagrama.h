#pragma once
// The pen of the diagrams: records lines, arrows, polygons and labels given
// in picture pixels (reals), cut to the picture so that no coordinate
// leaves the integers, with pens, letters and arrows sized in screen pixels
// times the picture's pixels per screen pixel. Labels that would overlap
// one already written can be left out.
#include <string>
#include <utility>
#include <vector>

#include "desenho/Diagramas.h"
#include "desenho/TracadoRecortado.h"

struct PontoPlano {
    double X = 0, Y = 0;
};

class TracadorDiagrama {
public:
    TracadorDiagrama(Desenho& desenho, const Quadro& quadro);

    double Ampliacao() const { return k_; }
    int Largura() const { return largura_; }
    int Altura() const { return altura_; }

    // Pen and letters; widths and heights in screen pixels.
    void Caneta(const Cor& cor, double largura, bool tracejada = false);
    void Fonte(double alturaCelula, const Cor& letras);

    void Linha(PontoPlano a, PontoPlano b);
    // Left out when a vertex lies far outside the picture.
    void Poligono(const std::vector<PontoPlano>& vertices, const Cor& cor);
    // An arrow whose point is `ponta`, pointing along the unit vector
    // `sentido`, `comprimento` screen pixels long, shaft in the current pen.
    void Seta(PontoPlano ponta, PontoPlano sentido, double comprimento, const Cor& cor);

    // A label in the current font (see EscreveRotulo); not written when its
    // box lies outside the picture, or, with `evitaOutros`, when it would
    // overlap a label written before. Returns whether it was written.
    bool Rotulo(PontoPlano ancora, const std::string& texto, double angulo, AlinhamentoH h, AlinhamentoV v,
                bool evitaOutros = true, bool comFundo = true);
    // The estimated width of a text in the current font, in picture pixels.
    double LarguraTexto(const std::string& texto) const;

private:
    // A label's box: centre, unit vector along the text, half sizes.
    struct AreaRotulo {
        double cx, cy, ux, uy, meiaLargura, meiaAltura;
        double minX, minY, maxX, maxY;
    };
    AreaRotulo AreaDoRotulo(PontoPlano ancora, double largura, double angulo, AlinhamentoH h, AlinhamentoV v) const;
    static bool Sobrepoem(const AreaRotulo& a, const AreaRotulo& b);

    Desenho& desenho_;
    double k_;
    int largura_, altura_;
    double alturaCelula_ = 0;  // picture pixels
    TracadoRecortado tracado_;
    std::vector<AreaRotulo> rotulos_;
};

// Round a real picture coordinate held within ±limite to an int.
int Inteiro(double v, double limite = 1 << 20);
