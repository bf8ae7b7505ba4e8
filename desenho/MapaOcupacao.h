#pragma once
// What already occupies a picture while the labels of a diagram are placed:
// the lines drawn (bars, arrows, the edges of supports and legends) and the
// boxes of the labels written. Both are kept in a grid of square cells,
// each cell knowing what crosses it, so that testing a label looks only at
// the few cells its box covers, however many bars the structure has.
#include <cstddef>
#include <vector>

struct PontoPlano {
    double X = 0, Y = 0;
};

// A label's box, turned with its text: centre, unit vector along the text,
// half sizes, and the upright rectangle that holds it.
struct CaixaRotulo {
    double cx = 0, cy = 0, ux = 1, uy = 0, meiaLargura = 0, meiaAltura = 0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
// The box of half sizes (meiaLargura, meiaAltura) about (cx, cy) whose
// text runs along the unit vector (ux, uy).
CaixaRotulo CaixaGirada(double cx, double cy, double ux, double uy, double meiaLargura, double meiaAltura);
// Two boxes overlap unless some axis of one of them separates them.
bool Sobrepoem(const CaixaRotulo& a, const CaixaRotulo& b);

class MapaOcupacao {
public:
    // Over the rectangle (x0, y0)–(x1, y1), in cells of `lado` pixels;
    // what lies outside it is not kept.
    MapaOcupacao(double x0, double y0, double x1, double y1, double lado);

    // A line from a to b, `espessura` wide, drawn for the item `dono` (0:
    // for no item in particular).
    void AcrescentaTraco(PontoPlano a, PontoPlano b, double espessura, int dono = 0);
    void AcrescentaCaixa(const CaixaRotulo& caixa);

    // Whether the box covers some part of a line kept, other than the lines
    // of `dono` (when not 0).
    bool CruzaTraco(const CaixaRotulo& caixa, int dono = 0) const;
    // Whether the box overlaps a box kept.
    bool CruzaCaixa(const CaixaRotulo& caixa) const;

private:
    struct Traco {
        PontoPlano a, b;
        double meia;  // half the width
        int dono;
    };
    struct Faixa {
        int c0, c1, l0, l1;  // the cells' columns and rows, inclusive
    };
    bool FaixaDe(double minX, double minY, double maxX, double maxY, Faixa& f) const;
    int Coluna(double x) const;
    int Linha(double y) const;
    std::size_t Indice(int coluna, int linha) const { return static_cast<std::size_t>(linha * colunas_ + coluna); }
    template <class F> void ParaCadaCelula(const Traco& t, F f) const;
    void IndexaTracos() const;
    bool Cobre(const CaixaRotulo& caixa, const Traco& t) const;

    double x0_, y0_, x1_, y1_, lado_;
    int colunas_, linhas_;
    std::vector<Traco> tracos_;
    std::vector<CaixaRotulo> caixas_;
    // The lines by cell, built when the questions grow many (a few are
    // answered faster by looking at every line): the lines of cell i are
    // tracosPorCelula_[inicioDaCelula_[i] .. inicioDaCelula_[i + 1]).
    mutable std::vector<int> inicioDaCelula_, tracosPorCelula_;
    mutable bool indiceEmDia_ = false;
    mutable int perguntas_ = 0;
    // The boxes that touch each cell.
    std::vector<std::vector<int>> caixasDaCelula_;
    // The question that last looked at each line and box, so that one met
    // in several cells is tested once.
    mutable std::vector<unsigned> vistoTraco_, vistaCaixa_;
    mutable unsigned consulta_ = 0;
};
