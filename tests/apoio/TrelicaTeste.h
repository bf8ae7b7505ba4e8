#pragma once
// Small trusses built straight into the model for the analysis tests, and the
// model written back as a data file for the tests that go through files.
#include <string>

#include "calculo/RotinasCalculo.h"

// Starts from an empty model with the plane truss constants (or goes on with
// the model as it is); each call adds one item and raises its count (nodes,
// bars, materials and sections are marked as read).
class Trelica {
public:
    enum Inicio { Zera, Continua };
    explicit Trelica(Inicio inicio = Zera);
    Trelica& No(int n, Real x, Real y);
    Trelica& Barra(int b, int ni, int nf, int secao = 1, int material = 1);
    Trelica& Material(int m, Real E);
    Trelica& Secao(int s, Real A);
    Trelica& Apoio(int no, int codigo, Real vx = 0, Real vy = 0);
    Trelica& Carga(int lc, int no, Real fx, Real fy);
};

// The worked example of the report: three bars, E = 1000, A = 1, node 1
// fixed, node 2 on rollers in y, loads (5, 0) at node 2 and (10, -20) at 3.
void TresBarras();

// A square of side 1 (nodes 1 to 4 anticlockwise from the origin) of four
// bars and no diagonal, node 1 fixed and node 2 held by `codigo2`; without
// materials, sections or loads.
Trelica Quadrado(int codigo2);

// A Warren strip of `nos` nodes (diagonals n–n+1, chords n–n+2), a fan of
// bars from node 1 to nodes 3..ultimoDoLeque, one bar from the last node to
// the node `salto` before it; node 1 fixed, the last node on rollers, one
// load (0, -10) on the middle node.
void FaixaComLeque(int nos, int ultimoDoLeque, int salto);

// The model as a data file (Windows-1252, CR LF) with the title line given,
// reals with 21 digits so that they read back exactly; the title of load
// case N is "Caso N".
std::string DadosDoModelo(const std::string& titulo = "Modelo de teste");

// The whole report of TresBarras(), as bytes.
std::string RelatorioTresBarras();
