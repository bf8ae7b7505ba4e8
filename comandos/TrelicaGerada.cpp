/*
 * Turns a generated truss into the text cells of the input tables. The state is reset first; then
 * the length of each list in the truss gives its table's row count, and a callback writes the
 * cells of one row at a time. Materials are the exception, with a single row made from the truss's
 * one modulus.
 */
#include "comandos/TrelicaGerada.h"

#include "arquivos/CelulaReal.h"
#include "entrada/PreencheTabela.h"

using namespace ModelosTrelica;

namespace {

// 11, 10, 01 or 00: the X digit first, as the supports table shows codes.
std::string CodigoRestricao(const ApoioGerado& a) { return {a.RestritoX ? '1' : '0', a.RestritoY ? '1' : '0'}; }

int Linhas(const auto& itens) { return static_cast<int>(itens.size()); }

} // namespace

void PreencheTrelicaGerada(EstadoEntrada& e, const TrelicaGerada& t)
{
    // Resetting any later would wipe what is filled below.
    e.Reinicia();
    e.Configuracao.Titulo = t.Titulo;
    // Table rows count from 1 and the lists from 0, so row 1 takes itens[0]. There is no bounds
    // check: `i` must stay within 1..Linhas(itens).
    const auto item = [](const auto& itens, int i) -> const auto& { return itens[static_cast<std::size_t>(i - 1)]; };
    PreencheTabela(e, Tabela::Materiais, 1,
                   [&](TabelaEntrada& g, int i) { g.DefineCelula(1, i, CelulaReal(Tabela::Materiais, 1, t.Modulo)); });
    PreencheTabela(e, Tabela::Secoes, Linhas(t.Areas), [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, CelulaReal(Tabela::Secoes, 1, item(t.Areas, i)));
    });
    PreencheTabela(e, Tabela::Nos, Linhas(t.Nos), [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, CelulaReal(Tabela::Nos, 1, item(t.Nos, i).X));
        g.DefineCelula(2, i, CelulaReal(Tabela::Nos, 2, item(t.Nos, i).Y));
    });
    PreencheTabela(e, Tabela::Barras, Linhas(t.Barras), [&](TabelaEntrada& g, int i) {
        const BarraGerada& b = item(t.Barras, i);
        g.DefineCelula(1, i, std::to_string(b.NoInicial));
        g.DefineCelula(2, i, std::to_string(b.NoFinal));
        g.DefineCelula(3, i, std::to_string(b.Secao));
        // Every bar takes material 1, the only row filled in Materiais above.
        g.DefineCelula(4, i, "1");
    });
    PreencheTabela(e, Tabela::Apoios, Linhas(t.Apoios), [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, std::to_string(item(t.Apoios, i).No));
        g.DefineCelula(2, i, CodigoRestricao(item(t.Apoios, i)));
        g.DefineCelula(3, i, "0");
        g.DefineCelula(4, i, "0");
    });
    e.Edit8 = t.TituloDoCaso;
    // Called once Edit8 holds the new text, so that a listener reading it finds this case's title.
    // The callback may be unset, hence the test.
    if (e.TituloCargaMudou) e.TituloCargaMudou();
    PreencheTabela(e, Tabela::Cargas, Linhas(t.Cargas), [&](TabelaEntrada& g, int i) {
        g.DefineCelula(1, i, std::to_string(item(t.Cargas, i).No));
        g.DefineCelula(2, i, CelulaReal(Tabela::Cargas, 2, item(t.Cargas, i).X));
        g.DefineCelula(3, i, CelulaReal(Tabela::Cargas, 3, item(t.Cargas, i).Y));
    });
}
