#pragma once
// The six input tables where the items of the model are typed, in the order
// of the window's components: the input state keeps one of each, and a
// finding of the check names the table and row of the item it is about.
#include <array>

enum class Tabela {
    Materiais,  // StringGrid1, Edit2, UpDown1
    Secoes,     // StringGrid2, Edit3, UpDown2
    Nos,        // StringGrid3, Edit4, UpDown3
    Barras,     // StringGrid4, Edit5, UpDown4
    Apoios,     // StringGrid5, Edit6, UpDown5
    Cargas,     // StringGrid6, Edit7, UpDown6: the load case shown
};
constexpr std::array<Tabela, 6> TodasAsTabelas{Tabela::Materiais, Tabela::Secoes, Tabela::Nos,
                                               Tabela::Barras,    Tabela::Apoios, Tabela::Cargas};
