#pragma once
// The input of one plane truss as the main window holds it, without the
// window: the six input tables, their count boxes with spinners, the load
// cases with their titles and the drawing settings (which hold the
// structure's title). The data file reader fills it, the writer saves it,
// the window shows it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calculo/Tabela.h"
#include "entrada/TabelaEntrada.h"
#include "desenho/ConfiguracaoDesenho.h"

// A count box (free text) with its spinner (an integer position within its
// limits, stepping by 1).
struct CaixaContagem {
    std::string Texto = "1";
    int Posicao = 1;
    int Minimo = 1;
    int Maximo = 1000;
};

// The title a load case has until the user or a file gives it another.
inline const std::string TituloCasoInicial = "----Carregamento ----";

// A load case kept apart while another one is shown: its title, its count
// box and its table of loads.
struct CasoCarga {
    std::string Titulo;
    CaixaContagem Caixa;
    TabelaEntrada Grade;
};

// Every load case and the one shown, as a copy of their own (no window
// follows its tables).
struct ConjuntoDeCasos {
    std::vector<CasoCarga> casos;
    int mostrado = 1;
};

struct EstadoEntrada {
    // The tables with their titles and widths, each with one data row
    // showing its number and defaults, as the count handler writes them
    // for 1; every count box "1"; one load case titled TituloCasoInicial.
    explicit EstadoEntrada(ConfiguracaoDesenho& configuracao);

    TabelaEntrada& Grade(Tabela t) { return Grades[static_cast<std::size_t>(t)]; }
    const TabelaEntrada& Grade(Tabela t) const { return Grades[static_cast<std::size_t>(t)]; }
    CaixaContagem& Caixa(Tabela t) { return Caixas[static_cast<std::size_t>(t)]; }
    const CaixaContagem& Caixa(Tabela t) const { return Caixas[static_cast<std::size_t>(t)]; }

    // The load cases, 1 to NumCasos(). The one shown lives in
    // Grade(Tabela::Cargas), Caixa(Tabela::Cargas) and Edit8; the others
    // wait apart, each with its own title, count and rows.
    int NumCasos() const { return static_cast<int>(casos_.size()); }
    int CasoMostrado() const { return mostrado_; }
    const std::string& TituloDoCaso(int caso) const;
    const CaixaContagem& CaixaDoCaso(int caso) const;
    const TabelaEntrada& GradeDoCaso(int caso) const;
    // Shows case `caso` (1..NumCasos()) in the loads table, Edit7 and Edit8.
    void MostraCaso(int caso);
    // A new case after the last (its title TituloCasoInicial, one numbered
    // row), shown at once; nothing when NumCasos() is already `maximo`.
    void AcrescentaCaso(int maximo);
    // Drops the case shown and shows the one after it (the one before, for
    // the last); nothing when it is the only case.
    void RemoveCasoMostrado();
    // Keeps cases 1..n (n >= 1), adding cases as AcrescentaCaso makes them.
    void DefineNumCasos(int n);
    // A copy of every case, the one shown with what its table, count box
    // and Edit8 hold; and the cases put back from such a copy.
    ConjuntoDeCasos Casos() const;
    void RestauraCasos(const ConjuntoDeCasos& conjunto);

    // Everything back to what the program shows at start, the structure's
    // title included; the other drawing settings stay.
    void Reinicia();

    std::array<TabelaEntrada, 6> Grades;
    std::array<CaixaContagem, 6> Caixas;
    std::string Edit8 = TituloCasoInicial;  // title of the load case shown
    ConfiguracaoDesenho& Configuracao;

    // Tells the window that a count box's text or spinner changed.
    std::function<void(Tabela)> ContagemMudou;
    // Tells the window that Edit8 changed.
    std::function<void()> TituloCargaMudou;
    // Tells the window that the structure's title changed (an undo).
    std::function<void()> TituloEstruturaMudou;
    // Tells the window that the case shown or the number of cases changed.
    std::function<void()> CasosMudaram;

private:
    CasoCarga CasoNovo() const;
    void AvisaCaso();

    // One entry per case; the entry of the case shown is a stand-in, its
    // contents being in the loads table, Edit7 and Edit8.
    std::vector<CasoCarga> casos_;
    int mostrado_ = 1;
};
