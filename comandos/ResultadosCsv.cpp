/*
 * Formats a report's tables as CSV and writes them either as one file with every case or as one
 * file per table and case. LinhasCsv builds the text field by field, the three table functions
 * fill it for one load case, and EscreveTabela chooses among them. ExecutaCsv works out the file
 * names, checks them all against the data file, and only then writes.
 */
#include "comandos/ResultadosCsv.h"

#include <cctype>
#include <exception>
#include <stdexcept>

#include "sistema/ArquivoEscrita.h"
#include "sistema/Caminho.h"
#include "texto/Erros.h"
#include "texto/RealCompleto.h"

namespace {

// The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the accented
// headings.
constexpr const char* MarcaDeOrdem = "\xEF\xBB\xBF";
constexpr const char* FimDeLinha = "\r\n";

// A table's lines, written field by field with the separator between them.
class LinhasCsv {
public:
    // The decimal mark follows the separator so that the two never coincide: with semicolons 1.5
    // is written 1,5, with commas it stays 1.5, and neither needs quoting.
    explicit LinhasCsv(SeparadorCsv separador)
        : separador_(separador == SeparadorCsv::PontoEVirgula ? ';' : ','),
          decimal_(separador == SeparadorCsv::PontoEVirgula ? ',' : '.')
    {
    }

    // A text field, quoted when it holds the separator, a quote or a line end.
    LinhasCsv& Texto(const std::string& texto)
    {
        Separa();
        if (texto.find_first_of(std::string{separador_, '"', '\r', '\n'}) == std::string::npos) {
            texto_ += texto;
            return *this;
        }
        texto_ += '"';
        for (char c : texto) {
            // A quote inside a quoted field is doubled: a"b becomes "a""b".
            if (c == '"') texto_ += '"';
            texto_ += c;
        }
        texto_ += '"';
        return *this;
    }
    LinhasCsv& Inteiro(int valor) { return Texto(std::to_string(valor)); }
    LinhasCsv& Numero(Real valor) { return Texto(RealCompleto(valor, decimal_)); }
    LinhasCsv& FimDaLinha()
    {
        texto_ += FimDeLinha;
        // The next field opens a new line, so Separa must put no separator before it.
        primeiro_ = true;
        return *this;
    }
    std::string& Resultado() { return texto_; }

private:
    // The separator goes before each field but the first of a line, so no line ends with a stray
    // one.
    void Separa()
    {
        if (!primeiro_) texto_ += separador_;
        primeiro_ = false;
    }

    char separador_, decimal_;
    std::string texto_;
    bool primeiro_ = true;
};

void Deslocamentos(LinhasCsv& l, const DadosRelatorio& d, int lc)
{
    const EstruturaAnalisada& e = d.Estrutura;
    l.Texto("Nó").Texto("dx: deslocamento em x").Texto("dy: deslocamento em y").FimDaLinha();
    for (int n = 1; n <= e.NumNos(); ++n)
        l.Inteiro(n).Numero(e.Resultados.Deslocamentos[lc][n][1]).Numero(e.Resultados.Deslocamentos[lc][n][2]).FimDaLinha();
}

// Results are indexed by support, not by node: row s takes its node number from NoApoio[s], so
// only supported nodes appear.
void Reacoes(LinhasCsv& l, const DadosRelatorio& d, int lc)
{
    const EstruturaAnalisada& e = d.Estrutura;
    l.Texto("Nó").Texto("Rx: reação em x").Texto("Ry: reação em y").FimDaLinha();
    for (int s = 1; s <= e.NumApoios(); ++s)
        l.Inteiro(e.NoApoio[s]).Numero(e.Resultados.Reacoes[lc][s][1]).Numero(e.Resultados.Reacoes[lc][s][2]).FimDaLinha();
}

void Esforcos(LinhasCsv& l, const DadosRelatorio& d, int lc)
{
    const EstruturaAnalisada& e = d.Estrutura;
    l.Texto("Barra").Texto("Ni: nó inicial").Texto("Nf: nó final").Texto("N: esforço normal (+ tração, - compressão)")
        .Texto("L: comprimento").Texto("A: área").FimDaLinha();
    for (int b = 1; b <= e.NumBarras(); ++b)
        l.Inteiro(b).Inteiro(e.Incidencias[b][1]).Inteiro(e.Incidencias[b][2]).Numero(e.Resultados.Esforcos[lc][b])
            .Numero(e.Resultados.Comprimentos[b]).Numero(e.Resultados.Areas[b]).FimDaLinha();
}

void EscreveTabela(LinhasCsv& l, const DadosRelatorio& d, TabelaCsv tabela, int lc)
{
    switch (tabela) {
    case TabelaCsv::Deslocamentos: Deslocamentos(l, d, lc); break;
    case TabelaCsv::Reacoes: Reacoes(l, d, lc); break;
    case TabelaCsv::Esforcos: Esforcos(l, d, lc); break;
    }
}

// The one order of the tables. NomesCsvPorTabela and ExecutaCsv both loop over it, which is what
// pairs each name with its contents.
constexpr TabelaCsv AsTabelas[] = {TabelaCsv::Deslocamentos, TabelaCsv::Reacoes, TabelaCsv::Esforcos};

const char* NomeDaTabela(TabelaCsv tabela)
{
    switch (tabela) {
    case TabelaCsv::Deslocamentos: return "Deslocamentos";
    case TabelaCsv::Reacoes: return "Reações de apoio";
    case TabelaCsv::Esforcos: return "Esforços nas barras";
    }
    return "";
}

const char* SufixoDaTabela(TabelaCsv tabela)
{
    switch (tabela) {
    case TabelaCsv::Deslocamentos: return "deslocamentos";
    case TabelaCsv::Reacoes: return "reacoes";
    case TabelaCsv::Esforcos: return "esforcos";
    }
    return "";
}

void Grava(const std::string& nome, const std::string& texto)
{
    ArquivoTextoEscrita arquivo(nome, ArquivoTextoEscrita::Modo::Troca);
    arquivo.Escreve(texto);
    arquivo.Fecha();
}

} // namespace

// The text carries no byte order mark; ExecutaCsv puts one in front when it writes the table to
// its own file.
std::string CsvDaTabela(const DadosRelatorio& dados, TabelaCsv tabela, int caso, SeparadorCsv separador)
{
    LinhasCsv l(separador);
    EscreveTabela(l, dados, tabela, caso);
    // Resultado returns a reference to the member, so without the move the whole text would be
    // copied.
    return std::move(l.Resultado());
}

std::string CsvDosResultados(const DadosRelatorio& dados, SeparadorCsv separador)
{
    LinhasCsv l(separador);
    // Assigned straight to the buffer, not through Texto, so the mark does not count as a field
    // and "Estrutura" gets no separator before it.
    l.Resultado() = MarcaDeOrdem;
    l.Texto("Estrutura").Texto(dados.Estrutura.Titulo).FimDaLinha();
    for (int lc = 1; lc <= dados.Estrutura.NumCasos(); ++lc) {
        // A case with no stored title gets an empty field instead of a read past the vector.
        l.Texto("Caso " + std::to_string(lc))
            .Texto(lc <= static_cast<int>(dados.TitulosDosCasos.size()) ? dados.TitulosDosCasos[lc - 1] : "")
            .FimDaLinha();
        for (TabelaCsv tabela : AsTabelas) {
            l.Texto(NomeDaTabela(tabela)).FimDaLinha();
            EscreveTabela(l, dados, tabela, lc);
            // Ending a line that has no fields leaves a blank line after each table.
            l.FimDaLinha();
        }
    }
    return std::move(l.Resultado());
}

std::vector<std::string> NomesCsvPorTabela(const std::string& nome, int NumCasos)
{
    std::string base = nome;
    // A .csv ending is dropped in any letter case before the suffixes are added: "Ponte.CSV" gives
    // "Ponte-caso1-deslocamentos.csv". Names shorter than four characters cannot hold it and are
    // kept whole.
    if (base.size() >= 4) {
        std::string fim = base.substr(base.size() - 4);
        for (char& c : fim) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (fim == ".csv") base.resize(base.size() - 4);
    }
    std::vector<std::string> nomes;
    // Cases run in the outer loop and tables in the inner one, three names per case: with two
    // cases, index 3 is the displacements of case 2.
    for (int lc = 1; lc <= NumCasos; ++lc)
        for (TabelaCsv tabela : AsTabelas)
            nomes.push_back(base + "-caso" + std::to_string(lc) + "-" + SufixoDaTabela(tabela) + ".csv");
    return nomes;
}

ResultadoComando ExecutaCsv(const DadosRelatorio& dados, const OpcoesCsv& opcoes, const std::string& nome,
                            const std::string& NomeArquivoDados)
{
    try {
        const int casos = dados.Estrutura.NumCasos();
        const std::vector<std::string> nomes =
            opcoes.UmArquivoPorTabela ? NomesCsvPorTabela(nome, casos) : std::vector<std::string>{nome};
        // Every name is checked before the first file is written, so a clash on the last one
        // leaves nothing half done.
        for (const std::string& n : nomes)
            if (GravarAlcancaria(n, NomeArquivoDados))
                throw std::runtime_error("O arquivo \"" + n + "\" substituiria o próprio arquivo de dados");
        if (!opcoes.UmArquivoPorTabela) {
            Grava(nome, CsvDosResultados(dados, opcoes.Separador));
            return {};
        }
        // Runs through the names in the order NomesCsvPorTabela made them; changing either pair of
        // loops alone would put tables under the wrong names. With no cases, nothing is written
        // and the command still succeeds.
        std::size_t i = 0;
        for (int lc = 1; lc <= casos; ++lc)
            for (TabelaCsv tabela : AsTabelas)
                Grava(nomes[i++], MarcaDeOrdem + CsvDaTabela(dados, tabela, lc, opcoes.Separador));
    } catch (const std::exception& e) {
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemCsvNaoGravado, TextoDaFalha(e));
    }
    return {};
}
