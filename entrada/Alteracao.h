#pragma once
// One change of the input, kept so that it can be undone and done again:
// the cells, row count and count box of a table (the loads table of one
// load case), a title, the set of load cases, or the whole input replaced
// at once. A change is recorded as what it left against what was there
// before, whoever made it (a cell typed, a paste, a count handler, a case
// added), and undoing it puts back exactly what was there, hidden rows
// included, without running the count handlers again.
#include <string>
#include <variant>
#include <vector>

#include "entrada/EstadoEntrada.h"

// Table t as it stands, before a change (the loads table: of the case shown).
struct FotoTabela {
    Tabela tabela;
    int caso;
    TabelaEntrada grade;
    CaixaContagem caixa;
};
FotoTabela Fotografa(const EstadoEntrada& estado, Tabela t);

// The whole input as it stands, before one gesture replaces it: every
// table but the loads with its hidden rows and count box, every load case,
// the structure's title.
struct FotoEntrada {
    std::vector<FotoTabela> tabelas;
    ConjuntoDeCasos casos;
    std::string titulo;
};
FotoEntrada FotografaEntrada(const EstadoEntrada& estado);

class Alteracao {
public:
    // A change typed bit by bit into one place (a count box, a title box)
    // joins the change just before it in that place: one undo takes back
    // the whole.
    enum class Seguida { Nao, Sim };

    // What changed in the table since the picture was taken.
    static Alteracao DaTabela(const FotoTabela& antes, const EstadoEntrada& depois, Seguida seguida = Seguida::Nao);
    // A load case's title typed into Edit8 (it joins the typing before it).
    static Alteracao DoTituloDoCaso(int caso, std::string antes, std::string depois);
    // The structure's title, as the settings dialog left it.
    static Alteracao DoTituloDaEstrutura(std::string antes, std::string depois);
    static Alteracao DosCasos(ConjuntoDeCasos antes, ConjuntoDeCasos depois);
    // The whole input replaced (a standard truss made in place of what the
    // tables held): undone, every table, count, load case and title is put
    // back as the picture holds it.
    static Alteracao DaEntrada(FotoEntrada antes, const EstadoEntrada& depois);

    // Nothing changed: nothing to undo.
    bool Vazia() const;
    // Puts back what was there before, or what the change left; a change of
    // the loads table first shows its case.
    void Desfaz(EstadoEntrada& estado) const;
    void Refaz(EstadoEntrada& estado) const;
    // Whether `seguinte` continues this change in the same place; if so,
    // this one now covers both.
    bool Junta(const Alteracao& seguinte);

private:
    struct Celula {
        int coluna, linha;
        std::string antes, depois;
    };
    struct DeTabela {
        Tabela tabela;
        int caso;
        int linhasAntes, linhasDepois;
        CaixaContagem caixaAntes, caixaDepois;
        std::vector<Celula> celulas;
        bool seguida;
    };
    struct DeTitulo {
        int caso;  // 0: the structure's title
        std::string antes, depois;
        bool seguida;
    };
    struct DeCasos {
        ConjuntoDeCasos antes, depois;
    };
    struct DeEntrada {
        FotoEntrada antes, depois;
    };

    explicit Alteracao(std::variant<DeTabela, DeTitulo, DeCasos, DeEntrada> mudanca) : mudanca_(std::move(mudanca)) {}
    void Aplica(EstadoEntrada& estado, bool desfazendo) const;

    std::variant<DeTabela, DeTitulo, DeCasos, DeEntrada> mudanca_;
};
