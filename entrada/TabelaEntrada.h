#pragma once
// One input table of the main window as data: a grid of text cells (UTF-8)
// addressed by (column, row) from 0, row 0 the column titles and column 0 the
// row numbers. The cells are kept apart from the row count: lowering the
// count hides rows without erasing them, raising it shows them again.
#include <functional>
#include <string>
#include <vector>

class TabelaEntrada {
public:
    struct Coluna {
        std::string Titulo;
        int Largura;  // pixels
    };

    explicit TabelaEntrada(std::vector<Coluna> colunas);

    int NumColunas() const { return static_cast<int>(colunas_.size()); }
    int NumLinhas() const { return linhas_; }  // the title row included
    int LarguraColuna(int coluna) const { return colunas_.at(coluna).Largura; }

    void DefineNumLinhas(int linhas);
    // The rows that hold cells, hidden ones included: no cell of a row at
    // or beyond it was ever written.
    int LinhasGuardadas() const { return colunas_.empty() ? 0 : static_cast<int>(celulas_.size() / colunas_.size()); }
    // Empty for a cell never written.
    const std::string& Celula(int coluna, int linha) const;
    void DefineCelula(int coluna, int linha, std::string texto);
    // Exchanges the row count and every cell, hidden ones included, with
    // `outra`, a table of the same columns; each keeps its own observer.
    void TrocaConteudo(TabelaEntrada& outra);

    // Tells the window's view of the table what changed.
    struct Observador {
        std::function<void(int antigas, int novas)> AntesDeMudarLinhas;
        std::function<void()> DepoisDeMudarLinhas;
        std::function<void(int coluna, int linha)> CelulaMudou;
        std::function<void()> AntesDeTrocarConteudo;
        std::function<void()> DepoisDeTrocarConteudo;
    };
    Observador observador;

private:
    std::vector<Coluna> colunas_;
    int linhas_ = 2;
    // Row after row, NumColunas() cells each: [linha · NumColunas() + coluna],
    // grown on demand (one block for all rows, not one per row).
    std::vector<std::string> celulas_;
};
