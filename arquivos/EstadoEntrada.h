#pragma once
// The input of one plane truss as the main window holds it, without the
// window: the six input tables, their count boxes with spinners, the
// load-case title and the drawing settings (which hold the structure's title).
// The data file reader fills it, the writer saves it, the window shows it.
#include <array>
#include <functional>
#include <string>

#include "arquivos/TabelaEntrada.h"
#include "desenho/ConfiguracaoDesenho.h"

// The six tables, in the order of the window's components.
enum class Tabela {
    Materiais,  // StringGrid1, Edit2, UpDown1
    Secoes,     // StringGrid2, Edit3, UpDown2
    Nos,        // StringGrid3, Edit4, UpDown3
    Barras,     // StringGrid4, Edit5, UpDown4
    Apoios,     // StringGrid5, Edit6, UpDown5
    Cargas,     // StringGrid6, Edit7, UpDown6
};
constexpr std::array<Tabela, 6> TodasAsTabelas{Tabela::Materiais, Tabela::Secoes, Tabela::Nos,
                                               Tabela::Barras,    Tabela::Apoios, Tabela::Cargas};

// A count box (free text) with its spinner (an integer position within its
// limits, stepping by 1).
struct CaixaContagem {
    std::string Texto = "1";
    int Posicao = 1;
    int Minimo = 1;
    int Maximo = 1000;
};

struct EstadoEntrada {
    // The tables with their titles and widths, each with one data row
    // showing its number and defaults, as the count handler writes them
    // for 1; every count box "1"; Edit8 "----Carregamento ----".
    explicit EstadoEntrada(ConfiguracaoDesenho& configuracao);

    TabelaEntrada& Grade(Tabela t) { return Grades[static_cast<std::size_t>(t)]; }
    const TabelaEntrada& Grade(Tabela t) const { return Grades[static_cast<std::size_t>(t)]; }
    CaixaContagem& Caixa(Tabela t) { return Caixas[static_cast<std::size_t>(t)]; }
    const CaixaContagem& Caixa(Tabela t) const { return Caixas[static_cast<std::size_t>(t)]; }

    std::array<TabelaEntrada, 6> Grades;
    std::array<CaixaContagem, 6> Caixas;
    std::string Edit8 = "----Carregamento ----";  // title of the load case
    ConfiguracaoDesenho& Configuracao;

    // Tells the window that a count box's text or spinner changed.
    std::function<void(Tabela)> ContagemMudou;
    // Tells the window that Edit8 changed.
    std::function<void()> TituloCargaMudou;
};
