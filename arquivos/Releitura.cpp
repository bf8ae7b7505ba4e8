/*
 * Keeps a copy of the typed input, compares it with what reading the saved file back produced, and
 * can put the copy back. An EntradaGuardada must be built before the read-back replaces the
 * tables, and PrimeiraDiferenca must run while the model in RotinasCalculo still holds that
 * read-back, because the values are compared with those shared arrays. One Comparacao travels
 * through the sections in file order and keeps the first difference. The counts are compared
 * before the rows, which keeps the row loops within what was read.
 */
#include "arquivos/Releitura.h"

#include <optional>

#include "arquivos/SecoesArquivo.h"
#include "calculo/Modelo.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

// The text as the reader meets it: without the blanks around it.
std::string_view Aparado(std::string_view texto)
{
    while (!texto.empty() && static_cast<unsigned char>(texto.front()) <= ' ') texto.remove_prefix(1);
    while (!texto.empty() && static_cast<unsigned char>(texto.back()) <= ' ') texto.remove_suffix(1);
    // The loops compare bytes as unsigned, so an accented letter is kept; as a negative char it
    // would pass for a blank.
    return texto;
}

// The first difference found; the later comparisons then do nothing.
class Comparacao {
public:
    // Each message stored holds at least its fixed words, so an empty string can stand for "no
    // difference".
    bool Achou() const { return !diferenca_.empty(); }
    const std::string& Diferenca() const { return diferenca_; }

    // A text typed where the file holds an integer, or a real.
    void ComoInteiro(const std::string& lugar, const std::string& texto, std::int32_t lido)
    {
        std::int32_t valor = 0;
        // Text that is no integer is a difference whatever was read: an empty cell does not agree
        // with a 0.
        if (!Achou() && !(TextoEhInteiro(Aparado(texto), valor) && valor == lido))
            Acha(lugar, texto, std::to_string(lido));
    }
    void ComoReal(const std::string& lugar, const std::string& texto, Real lido)
    {
        Real valor = 0;
        // Exact equality, with no tolerance: "1" and "1.00000" agree because both parse to the
        // same Real.
        if (!Achou() && !(TextoEhReal(Aparado(texto), valor) && valor == lido)) Acha(lugar, texto, FormatoGeral(lido));
    }
    void Titulo(const std::string& lugar, const std::string& digitado, const std::string& lido)
    {
        // Compared byte for byte and untrimmed, so a blank lost at the end of a title is a
        // difference.
        if (!Achou() && digitado != lido) Acha(lugar, digitado, "\"" + lido + "\"");
    }
    // A number of rows or of cases that is not the one read (`salvos`:
    // "linhas foram salvas").
    void Quantidade(const std::string& lugar, int salvos, const char* oQue, int lidos)
    {
        if (!Achou() && salvos != lidos)
            diferenca_ = lugar + ": " + std::to_string(salvos) + " " + oQue + ", mas o arquivo, relido, dá " +
                         std::to_string(lidos);
    }
    // A record whose number the read-back does not hold (`item`: "a barra").
    void Registro(const std::string& lugar, const std::string& texto, const char* item, bool lido)
    {
        if (!Achou() && !lido)
            diferenca_ = lugar + ": \"" + texto + "\" foi salvo, mas o arquivo, relido, não dá " + item + " " +
                         std::string(Aparado(texto));
    }

private:
    // Overwrites without looking; the callers test Achou first, and that keeps the first
    // difference.
    void Acha(const std::string& lugar, const std::string& digitado, const std::string& lido)
    {
        diferenca_ = lugar + ": \"" + digitado + "\" foi salvo, mas o arquivo, relido, dá " + lido;
    }

    std::string diferenca_;
};

// One table (one load case) as typed, against the read-back.
struct TabelaDigitada {
    Tabela tabela;
    int caso;  // 0 when the structure has one load case
    // References to the kept grid and box, which must outlive this object.
    const TabelaEntrada& grade;
    const CaixaContagem& caixa;

    // Row 0 holds the column titles, which Lugar quotes, so the data rows start at 1.
    int Linhas() const { return grade.NumLinhas() - 1; }
    const std::string& Celula(int coluna, int linha) const { return grade.Celula(coluna, linha); }
    std::string Lugar(int coluna, int linha) const
    {
        return LugarDaLinha(tabela, caso, linha) + ", coluna " + grade.Celula(coluna, 0);
    }
    // The count box and the rows saved against the count read.
    void Contagem(Comparacao& c, std::int32_t lida) const
    {
        std::string nome = SecaoDe(tabela).lugar;
        if (caso > 0) nome += ", caso " + std::to_string(caso);
        // Both checks are needed: with "3" in the box, 4 rows and 3 read, the box agrees and only
        // the row count shows that a row was lost.
        c.ComoInteiro(nome + ", quantidade", caixa.Texto, lida);
        c.Quantidade(nome, Linhas(), "linhas foram salvas", lida);
    }
    // The number a record of a numbered table gives in column 0, within
    // 1..capacidade, and whether the read-back holds that record.
    std::optional<int> Numero(Comparacao& c, int linha, int capacidade, const char* item, const bool* lidos) const
    {
        std::int32_t n = 0;
        // The range test comes before lidos[n] is read, so a number like 0 or one past capacidade
        // never indexes the array.
        const bool valido = TextoEhInteiro(Aparado(Celula(0, linha)), n) && n >= 1 && n <= capacidade;
        c.Registro(Lugar(0, linha), Celula(0, linha), item, valido && lidos[n]);
        // Also empty when an earlier difference is pending, so the callers stop there too.
        if (c.Achou()) return std::nullopt;
        return n;
    }
};

void ComparaNos(Comparacao& c, const TabelaDigitada& t)
{
    t.Contagem(c, NumNos);
    // Nodes are matched by position, since the file takes their number from the row; column 0 is
    // not compared. Once Contagem has passed, i stays within NumNos.
    for (int i = 1; i <= t.Linhas() && !c.Achou(); ++i)
        for (int k = 1; k <= 2; ++k) c.ComoReal(t.Lugar(k, i), t.Celula(k, i), Coordenadas[i][k]);
}

void ComparaBarras(Comparacao& c, const TabelaDigitada& t)
{
    t.Contagem(c, NumBarras);
    for (int i = 1; i <= t.Linhas() && !c.Achou(); ++i) {
        // Bars are matched by number, not position: a first row that says 3 is held against
        // Incidencias[3]. If two rows give the same number with different values, the model can
        // agree with only one, and the other is reported.
        const auto b = t.Numero(c, i, MaxBarras, "a barra", BarraLida);
        if (!b) return;
        for (int k = 1; k <= 2; ++k) c.ComoInteiro(t.Lugar(k, i), t.Celula(k, i), Incidencias[*b][k]);
        c.ComoInteiro(t.Lugar(3, i), t.Celula(3, i), SecaoDaBarra[*b]);
        c.ComoInteiro(t.Lugar(4, i), t.Celula(4, i), MaterialDaBarra[*b]);
    }
}

// Materials and sections: a number, then one property.
void ComparaPropriedades(Comparacao& c, const TabelaDigitada& t, std::int32_t lidas, int capacidade,
                         const char* item, const bool* lidos, const Real (*valores)[MaxComponentes + 1])
{
    // Shared by both tables through the arrays passed in; the single property sits at index 1 of
    // its row in valores.
    t.Contagem(c, lidas);
    for (int i = 1; i <= t.Linhas() && !c.Achou(); ++i) {
        const auto n = t.Numero(c, i, capacidade, item, lidos);
        if (!n) return;
        c.ComoReal(t.Lugar(1, i), t.Celula(1, i), valores[*n][1]);
    }
}

void ComparaApoios(Comparacao& c, const TabelaDigitada& t)
{
    t.Contagem(c, NumApoios);
    for (int i = 1; i <= t.Linhas() && !c.Achou(); ++i) {
        c.ComoInteiro(t.Lugar(1, i), t.Celula(1, i), NoApoio[i]);
        c.ComoInteiro(t.Lugar(2, i), t.Celula(2, i), CodigoRestricao[i]);
        // Components 1 and 2 are in columns 3 and 4 of the table, hence k + 2.
        for (int k = 1; k <= 2; ++k) c.ComoReal(t.Lugar(k + 2, i), t.Celula(k + 2, i), DeslocPrescritos[i][k]);
    }
}

void ComparaCargas(Comparacao& c, const TabelaDigitada& t, int q)
{
    t.Contagem(c, NumNosCarregados[q]);
    for (int j = 1; j <= t.Linhas() && !c.Achou(); ++j) {
        // Loads have the case as last index, and j is the row within that case. The components
        // start at column 2, hence k + 1.
        c.ComoInteiro(t.Lugar(1, j), t.Celula(1, j), NoCarregado[j][q]);
        for (int k = 1; k <= 2; ++k) c.ComoReal(t.Lugar(k + 1, j), t.Celula(k + 1, j), CargasNodais[j][k][q]);
    }
}

} // namespace

// `linha` is the grid's own row index, which is also what the user counts, as row 0 is the titles.
std::string LugarDaLinha(Tabela t, int caso, int linha)
{
    std::string lugar = SecaoDe(t).lugar;
    if (caso > 0) lugar += ", caso " + std::to_string(caso);
    return lugar + ", linha " + std::to_string(linha);
}

bool SemValor(std::string_view texto) { return Aparado(texto).empty(); }

EntradaGuardada::EntradaGuardada(const EstadoEntrada& estado)
    : titulo_(estado.Configuracao.Titulo), casos_(estado.Casos())
{
    // The loads are skipped because casos_ already holds the grid and count box of each case.
    for (const Tabela t : TodasAsTabelas)
        if (t != Tabela::Cargas) tabelas_.push_back(Fotografa(estado, t));
}

void EntradaGuardada::Restaura(EstadoEntrada& estado) const
{
    estado.Configuracao.Titulo = titulo_;
    if (estado.TituloEstruturaMudou) estado.TituloEstruturaMudou();
    for (const FotoTabela& foto : tabelas_) {
        // A copy is handed over, so the kept photo stays whole and this const method can be called
        // again.
        TabelaEntrada grade = foto.grade;
        estado.Grade(foto.tabela).TrocaConteudo(grade);
        estado.Caixa(foto.tabela) = foto.caixa;
        if (estado.ContagemMudou) estado.ContagemMudou(foto.tabela);
    }
    estado.RestauraCasos(casos_);
}

std::string EntradaGuardada::PrimeiraDiferenca(const EstadoEntrada& relida) const
{
    Comparacao c;
    c.Titulo("Título da estrutura", titulo_, relida.Configuracao.Titulo);
    const auto tabela = [&](Tabela t) {
        // Indexes by the enum's value, so the five tables must keep values 0 to 4 in the order the
        // constructor stored them.
        const FotoTabela& foto = tabelas_[static_cast<std::size_t>(t)];
        return TabelaDigitada{t, 0, foto.grade, foto.caixa};
    };
    ComparaNos(c, tabela(Tabela::Nos));
    ComparaBarras(c, tabela(Tabela::Barras));
    ComparaPropriedades(c, tabela(Tabela::Materiais), NumMateriais, MaxMateriais, "o material", MaterialLido,
                        PropElasticas);
    ComparaPropriedades(c, tabela(Tabela::Secoes), NumSecoes, MaxSecoes, "a seção", SecaoLida, PropSecoes);
    ComparaApoios(c, tabela(Tabela::Apoios));
    const int casos = static_cast<int>(casos_.casos.size());
    // When the numbers of cases differ, this records it and the loop below does not start, so q
    // stays within the cases read.
    c.Quantidade("Carregamento", casos, "casos foram salvos", NumCasosCarga);
    for (int q = 1; q <= casos && !c.Achou(); ++q) {
        const CasoCarga& caso = casos_.casos[static_cast<std::size_t>(q - 1)];
        // With a single case the messages leave out "caso 1".
        const int nome = casos > 1 ? q : 0;
        c.Titulo(nome > 0 ? "Título do carregamento do caso " + std::to_string(q) : "Título do carregamento",
                 caso.Titulo, relida.TituloDoCaso(q));
        ComparaCargas(c, {Tabela::Cargas, nome, caso.Grade, caso.Caixa}, q);
    }
    return c.Diferenca();
}
