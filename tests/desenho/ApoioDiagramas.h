#pragma once
// What the diagram tests share: a truss analysed into a temporary folder,
// its report read back field by field, and the records of a diagram sorted
// by kind.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ApoioTestes.h"
#include "desenho/ApoioDesenho.h"
#include "desenho/Diagramas.h"

// The report's numbers as texts, blanks trimmed: [lc][n] = {dx, dy},
// [lc] = rows {node, rx, ry}, [lc][b] = N.
struct RelatorioLido {
    std::map<int, std::map<int, std::pair<std::string, std::string>>> Deslocamentos;
    struct Reacao {
        int No;
        std::string X, Y;
    };
    std::map<int, std::vector<Reacao>> Reacoes;
    std::map<int, std::map<int, std::string>> Esforcos;
};
RelatorioLido LeRelatorio(const std::string& bytes);

// The truss that `monta` puts into the model, analysed by Calcula (its
// report in a folder of its own) and copied with the title "Treliça".
struct Analise {
    explicit Analise(const std::function<void()>& monta);
    PastaTemporaria pasta;
    RelatorioLido relatorio;
    std::unique_ptr<EstruturaAnalisada> estrutura;
    const EstruturaAnalisada& e() const { return *estrutura; }
};

// A symmetric triangle checked by hand: nodes (0, 0), (6, 0), (3, 4), both
// lower nodes fixed, (0, -16) on the apex, E = 1000, A = 1: the two
// inclined bars carry -10 each, the lower bar nothing, and the apex moves
// by (0, -0.0625).
void TrianguloSimetrico();

std::vector<EscreveRotulo> Rotulos(const Desenho& d);
std::vector<PreenchePoligono> Poligonos(const Desenho& d);
std::vector<DefineFonte> Fontes(const Desenho& d);

constexpr int LarguraVista = 787, AlturaVista = 379;

inline const Cor CorCargas{205, 100, 0}, CorReacoes{0, 140, 60};

OpcoesDiagrama Opcoes(Vista vista, int caso = 1, Real fator = 0);

Real Numero(const std::string& texto);
// A number of the report as the diagrams write it: four significant
// digits (the report's five or seven decimals hold them all for these
// trusses, whose values have few digits).
std::string QuatroAlgarismos(const std::string& doRelatorio);
