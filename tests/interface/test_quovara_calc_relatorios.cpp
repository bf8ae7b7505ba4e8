// quovara-calc --pdf and --csv: the document and the tables written after
// the usual analysis, read back as a reader of them would (pdftotext, a
// spreadsheet's CSV reading), and their statuses.
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "LeituraCsv.h"
#include "LeituraPdf.h"
#include "RodaCalc.h"
#include "TrelicaTeste.h"
#include "comandos/Comandos.h"
#include "arquivos/Leitor.h"
#include "calculo/Resultados.h"
#include "texto/Numeros.h"

namespace {

std::vector<Palavras> Juntas(const std::vector<std::vector<Palavras>>& paginas)
{
    std::vector<Palavras> todas;
    for (const auto& p : paginas) todas.insert(todas.end(), p.begin(), p.end());
    return todas;
}

// A table found by its title, which is on one line only: its header on the
// next line, then its rows, every value in its place.
void ConfereTabela(const std::vector<Palavras>& linhas, const std::string& titulo, const Palavras& cabecalho,
                   const std::vector<Palavras>& corpo)
{
    const Palavras t = PalavrasDe(titulo);
    std::vector<std::size_t> onde;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i] == t) onde.push_back(i);
    ASSERT_EQ(onde.size(), 1u) << titulo;
    ASSERT_LT(onde[0] + 1 + corpo.size(), linhas.size());
    EXPECT_EQ(linhas[onde[0] + 1], cabecalho) << titulo;
    for (std::size_t k = 0; k < corpo.size(); ++k) EXPECT_EQ(linhas[onde[0] + 2 + k], corpo[k]) << titulo << ", linha " << k + 1;
}

// The worked example of the report (exemplos/tres-barras.dat): its values
// are known by hand; the document shows each where its table has it, in
// the report's forms, with the largest ones marked.
TEST(QuovaraCalcPdf, CadaValorDasTresBarrasNaSuaTabela)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("tres-barras.dat"), LeBytes(Exemplo("tres-barras.dat")));
    const auto r = RodaEm(pasta, "--pdf tres-barras.dat r.pdf");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "tres-barras.sai\n");
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(LeBytes(pasta.Caminho("tres-barras.sai")), RelatorioTresBarras());  // the report as usual
    const auto paginas = PaginasDoPdf(pasta.Caminho("r.pdf"));
    const auto l = Juntas(paginas);
    ConfereTabela(l, "Materiais (E: módulo de elasticidade)", {"Material", "E"}, {{"1", "1000"}});
    ConfereTabela(l, "Seções (A: área)", {"Seção", "A"}, {{"1", "1"}});
    ConfereTabela(l, "Nós (X, Y: coordenadas)", {"Nó", "X", "Y"}, {{"1", "0", "0"}, {"2", "4", "0"}, {"3", "4", "3"}});
    ConfereTabela(l, "Barras (Ni, Nf: nós inicial e final; L: comprimento; ângulo com o eixo X, em graus)",
                  {"Barra", "Ni", "Nf", "Mat.", "Seção", "L", "Ângulo"},
                  {{"1", "1", "2", "1", "1", "4.00000", "0.00"},
                   {"2", "2", "3", "1", "1", "3.00000", "90.00"},
                   {"3", "1", "3", "1", "1", "5.00000", "36.87"}});
    ConfereTabela(l, "Apoios (restrição: um dígito por direção, x e y, 1 se restringida; deslocamentos prescritos)",
                  {"Nó", "Restrição", "dx", "prescrito", "dy", "prescrito"}, {{"1", "11", "0", "0"}, {"2", "01", "0", "0"}});
    ConfereTabela(l, "Cargas do caso 1: ----Carregamento ----", {"Nó", "Fx", "Fy"}, {{"2", "5", "0"}, {"3", "10", "-20"}});
    ConfereTabela(l, "Deslocamentos (dx, dy: nas direções x e y)", {"Nó", "dx", "dy"},
                  {{"1", "0.0000000", "0.0000000"},
                   {"2", "0.0200000", "-0.0000000"},
                   {"3", "0.1400000", "-0.0825000", "maior", "deslocamento"}});
    ConfereTabela(l, "Reações de apoio (Rx, Ry: nas direções x e y)", {"Nó", "Rx", "Ry"},
                  {{"1", "-15.00000", "-7.50000"}, {"2", "0.00000", "27.50000", "maior", "reação"}});
    ConfereTabela(l, "Esforços nas barras (N: esforço normal; T: tração, C: compressão)", {"Barra", "Ni", "Nf", "N", "T/C"},
                  {{"1", "1", "2", "5.00000", "T"},
                   {"2", "2", "3", "-27.50000", "C", "maior", "compressão"},
                   {"3", "1", "3", "12.50000", "T", "maior", "tração"}});
    // The cover block, and the sections a reader looks for.
    const std::string capa[] = {"Três barras: apoio fixo no nó 1, móvel no nó 2", "Arquivo de dados: tres-barras.dat",
                                std::string("Programa: Quovara ") + QUOVARA_VERSAO,
                                "Grau de indeterminação m + r − 2j = 3 + 3 − 6 = 0: a estrutura é isostática",
                                "Verificação da estrutura: nenhum erro, nenhum aviso", "Numeração dos nós (em azul) e das barras",
                                "Deformada, caso 1", "Esforços normais, caso 1", "Cargas e reações, caso 1"};
    for (const std::string& linha : capa) EXPECT_NE(std::find(l.begin(), l.end(), PalavrasDe(linha)), l.end()) << linha;
    EXPECT_NE(std::find_if(l.begin(), l.end(), [](const Palavras& p) { return p.size() > 3 && p[0] == "info:" && p[3] == "ΣFx"; }),
              l.end());
    // Every page under the band with the title and the file, and numbered.
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        EXPECT_EQ(paginas[i].front(), PalavrasDe("Três barras: apoio fixo no nó 1, móvel no nó 2 tres-barras.dat")) << i;
        EXPECT_EQ(paginas[i].back(), PalavrasDe("Página " + std::to_string(i + 1) + " de " + std::to_string(paginas.size())));
    }
}

// The truss at the model's limits: its long tables run over pages, each
// page of one under the table's title marked "(continuação)" and its
// header (once per column of the table on the page).
TEST(QuovaraCalcPdf, TabelaLongaRepeteOCabecalhoEmCadaPagina)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("limite.dat"), LeBytes(Exemplo("limite.dat")));
    ASSERT_EQ(RodaEm(pasta, "--pdf limite.dat r.pdf").status, 0);
    const auto paginas = PaginasDoPdf(pasta.Caminho("r.pdf"));
    const Palavras cabecalho{"Barra", "Ni", "Nf", "Mat.", "Seção", "L", "Ângulo"};
    const Palavras titulo = PalavrasDe("Barras (Ni, Nf: nós inicial e final; L: comprimento; ângulo com o eixo X, em graus)");
    Palavras continuacao = titulo;
    continuacao.push_back("(continuação)");
    int linhasDeBarras = 0, paginasDeBarras = 0;
    for (const auto& pagina : paginas) {
        for (std::size_t i = 0; i + 1 < pagina.size(); ++i) {
            if (pagina[i] != titulo && pagina[i] != continuacao) continue;
            ++paginasDeBarras;
            // The header once per column, the rows under it until the foot.
            const Palavras& c = pagina[i + 1];
            ASSERT_EQ(c.size() % cabecalho.size(), 0u);
            for (std::size_t k = 0; k < c.size(); ++k) EXPECT_EQ(c[k], cabecalho[k % cabecalho.size()]);
            for (std::size_t j = i + 2; j < pagina.size() && pagina[j].size() % cabecalho.size() == 0 &&
                                        TemFormaDeInteiro(pagina[j][0]);
                 ++j)
                linhasDeBarras += static_cast<int>(pagina[j].size() / cabecalho.size());
        }
    }
    EXPECT_GE(paginasDeBarras, 3);
    EXPECT_EQ(linhasDeBarras, 500);  // every bar once
    for (std::size_t i = 0; i < paginas.size(); ++i)
        EXPECT_EQ(paginas[i].back(), PalavrasDe("Página " + std::to_string(i + 1) + " de " + std::to_string(paginas.size())));
}

// The pictures are vectors on the page: no raster image in the file, and
// the page of the axial forces of the bridge draws each bar with a force
// as a stroked path in the colour of its sign (blue tension, red
// compression), besides the legend's two.
TEST(QuovaraCalcPdf, FigurasSaoVetoriais)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    ASSERT_EQ(RodaEm(pasta, "--pdf ponte.dat r.pdf").status, 0);
    std::string imagens;
    ExecutaComando("pdfimages -list '" + pasta.Caminho("r.pdf") + "'", &imagens);
    EXPECT_EQ(std::count(imagens.begin(), imagens.end(), '\n'), 2) << imagens;  // the two lines of its header
    const auto paginas = PaginasDoPdf(pasta.Caminho("r.pdf"));
    std::size_t pagina = 0;
    for (std::size_t i = 0; i < paginas.size(); ++i)
        if (std::find(paginas[i].begin(), paginas[i].end(), PalavrasDe("Esforços normais, caso 1")) != paginas[i].end())
            pagina = i + 1;
    ASSERT_GT(pagina, 0u);
    const std::string n = std::to_string(pagina);
    ASSERT_EQ(ExecutaComando("pdftocairo -svg -f " + n + " -l " + n + " '" + pasta.Caminho("r.pdf") + "' '" +
                             pasta.Caminho("p.svg") + "'"),
              0);
    const std::string svg = LeBytes(pasta.Caminho("p.svg"));
    const auto conta = [&svg](const std::string& cor) {
        const std::regex re("<path[^>]*stroke:" + cor);
        return std::distance(std::sregex_iterator(svg.begin(), svg.end(), re), std::sregex_iterator());
    };
    // As many of each colour as the report has bars in tension and in
    // compression, and one more for the legend.
    const std::string relatorio = LeBytes(pasta.Caminho("ponte.sai"));
    const std::regex forca(";\\s*(-?)[0-9]+\\.[0-9]{5};\\s*[0-9.]+;\\s*[0-9.]+\\r");
    int tracoes = 0, compressoes = 0;
    for (auto i = std::sregex_iterator(relatorio.begin(), relatorio.end(), forca); i != std::sregex_iterator(); ++i) {
        const std::string texto = i->str();
        if (texto.find_first_of("123456789") > texto.find(';', 1)) continue;  // 0.00000: no force
        ++((*i)[1].length() ? compressoes : tracoes);
    }
    EXPECT_EQ(tracoes + compressoes, 20);  // bar 15 carries nothing
    EXPECT_EQ(conta("rgb\\(0%,27\\.45"), tracoes + 1);
    EXPECT_EQ(conta("rgb\\(82\\.35[0-9]*%,11\\.76"), compressoes + 1);
}

// Each failure has its status, as --figura's: the arguments first (nothing
// written), then the read, the analysis (its own status), then the
// document (status 5 after the report was written as usual).
TEST(QuovaraCalcDocumentos, StatusDeCadaFalha)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    std::string recusado = LeBytes(Exemplo("trelica-exemplo.dat"));
    recusado.replace(recusado.find("       3       1       3"), 24, "       3       1       7");
    GravaBytes(pasta.Caminho("recusado.dat"), recusado);
    ExecutaComando("cd '" + pasta.Caminho() + "' && ln -s ponte.dat elo.pdf && ln -s ponte.dat elo.csv");
    const struct {
        const char* argumentos;
        int status;
        const char* saida;
        const char* inicioDosErros;
    } casos[] = {
        {"--pdf ponte.dat", 1, "", "quovara-calc: --pdf pede ARQUIVO.dat e SAIDA.pdf.\n"},
        {"--pdf ponte.dat ''", 1, "", "quovara-calc: --pdf pede ARQUIVO.dat e SAIDA.pdf.\n"},
        {"--pdf ponte.dat a.pdf b.pdf", 1, "", "quovara-calc: --pdf pede ARQUIVO.dat e SAIDA.pdf.\n"},
        {"--csv ponte.dat", 1, "", "quovara-calc: --csv pede ARQUIVO.dat e SAIDA.csv"},
        {"--csv ponte.dat a.csv --separador", 1, "", "quovara-calc: --csv pede"},
        {"--csv ponte.dat a.csv --separador '|'", 1, "", "quovara-calc: separador inválido: | (use ';' ou ',').\n"},
        {"--csv ponte.dat a.csv --por-tabela --por-tabela", 1, "", "quovara-calc: --csv pede"},
        {"--csv ponte.dat a.csv --separador , --separador ';'", 1, "", "quovara-calc: --csv pede"},
        {"--pdf nada.dat a.pdf", 1, "", "Não foi possível abrir\n"},
        {"--csv nada.dat a.csv", 1, "", "Não foi possível abrir\n"},
        {"--pdf recusado.dat a.pdf", 3, "", "Dados incorretos. Cálculo não efetuado\n"},
        {"--csv recusado.dat a.csv", 3, "", "Dados incorretos. Cálculo não efetuado\n"},
        {"--pdf ponte.dat nada/a.pdf", 5, "ponte.sai\n", "Não foi possível gravar o relatório em PDF\n"},
        {"--csv ponte.dat nada/a.csv", 5, "ponte.sai\n", "Não foi possível gravar os resultados em CSV\n"},
        {"--pdf ponte.dat ponte.dat", 5, "ponte.sai\n",
         "Não foi possível gravar o relatório em PDF\nO relatório \"ponte.dat\" substituiria o próprio arquivo de dados\n"},
        {"--pdf ponte.dat elo.pdf", 5, "ponte.sai\n",
         "Não foi possível gravar o relatório em PDF\nO relatório \"elo.pdf\" substituiria o próprio arquivo de dados\n"},
        {"--csv ponte.dat elo.csv", 5, "ponte.sai\n",
         "Não foi possível gravar os resultados em CSV\nO arquivo \"elo.csv\" substituiria o próprio arquivo de dados\n"},
    };
    const std::string dados = LeBytes(pasta.Caminho("ponte.dat"));
    const std::vector<std::string> antes = ArquivosDaPasta(pasta.Caminho());
    for (const auto& c : casos) {
        ExecutaComando("rm -f '" + pasta.Caminho("ponte.sai") + "'");
        const auto r = RodaEm(pasta, c.argumentos);
        EXPECT_EQ(r.status, c.status) << c.argumentos;
        EXPECT_EQ(r.saida, c.saida) << c.argumentos;
        EXPECT_EQ(r.erros.rfind(c.inicioDosErros, 0), 0u) << c.argumentos << ": " << r.erros;
        EXPECT_EQ(LeBytes(pasta.Caminho("ponte.dat")), dados) << c.argumentos;
        std::vector<std::string> agora = ArquivosDaPasta(pasta.Caminho());
        std::erase(agora, "ponte.sai");
        std::erase(agora, "recusado.sai");
        EXPECT_EQ(agora, antes) << c.argumentos;  // no document, nor a piece of one
        EXPECT_EQ(ArquivoExiste(pasta.Caminho("ponte.sai")), c.status == 5) << c.argumentos;
    }
}

// A structure analysed with warnings keeps its status 6 and still gets its
// document and its tables.
TEST(QuovaraCalcDocumentos, MecanismoSaiComSeisEGrava)
{
    PastaTemporaria pasta;
    Quadrado(11).Material(1, 2E8L).Secao(1, 0.001L).Carga(1, 3, 10, -20);
    GravaBytes(pasta.Caminho("quadrado.dat"), DadosDoModelo("Quadrado sem diagonal"));
    for (const char* argumentos : {"--pdf quadrado.dat q.pdf", "--csv quadrado.dat q.csv"}) {
        const auto r = RodaEm(pasta, argumentos);
        EXPECT_EQ(r.status, 6) << argumentos;
        EXPECT_EQ(r.saida, "quadrado.sai\n");
        EXPECT_EQ(r.erros.rfind("Cálculo efetuado com avisos\n", 0), 0u) << r.erros;
    }
    EXPECT_EQ(LeBytes(pasta.Caminho("q.pdf")).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(LeBytes(pasta.Caminho("q.csv")).rfind("\xEF\xBB\xBF" "Estrutura;Quadrado sem diagonal\r\n", 0), 0u);
}

// quovara-calc copied away from its companion still analyses and writes
// its report; the document alone fails, saying where it looked.
TEST(QuovaraCalcPdf, SemOProgramaCompanheiroSaiComCinco)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    ASSERT_EQ(ExecutaComando("cp '" + std::string(QUOVARA_CALC) + "' '" + pasta.Caminho("calc") + "'"), 0);
    const auto r = Executa("cd '" + pasta.Caminho() + "' && ./calc --pdf ponte.dat r.pdf");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.saida, "ponte.sai\n");
    EXPECT_EQ(r.erros, "Não foi possível gravar o relatório em PDF\no programa quovara-relatorio não está em " +
                           pasta.Caminho("quovara-relatorio") + " nem em " + pasta.Caminho(QUOVARA_RELATORIO_RELATIVO) +
                           "/quovara-relatorio\n");
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("r.pdf")));
}

// The CSV of quovara-calc read back under each separator: the values the
// same analysis holds in memory, to the last bit; the accents whole.
TEST(QuovaraCalcCsv, LidoDeVoltaDaOsValoresDaAnalise)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    ASSERT_TRUE(ExecutaAbrir(estado, pasta.Caminho("ponte.dat"), nullptr).Concluido());
    ASSERT_TRUE(ExecutaCalcula(pasta.Caminho("ponte.dat"), TextoDoRelatorio::NaoLer).Concluido());
    const RotinasCalculo::ResultadosAnalise& R = RotinasCalculo::Resultados;
    for (const char* separador : {"';'", "','", ""}) {
        const char s = std::strcmp(separador, "','") == 0 ? ',' : ';';
        const auto r = RodaEm(pasta, std::string("--csv ponte.dat r.csv") + (*separador ? " --separador " : "") + separador);
        ASSERT_EQ(r.status, 0) << r.erros;
        const auto l = LeCsv(LeBytes(pasta.Caminho("r.csv")), s);
        EXPECT_EQ(l[0], (Palavras{"\xEF\xBB\xBF" "Estrutura", "Ponte Pratt de 24 m em aço (kN, m)"}));
        EXPECT_EQ(l[1], (Palavras{"Caso 1", "Peso do tabuleiro"}));
        // The forces of the bars: the fourth table of lines after the header.
        const std::size_t primeira = 2 + 2 + 12 + 3 + 2 + 3;
        ASSERT_EQ(l[primeira - 1][0], "Barra");
        for (int b = 1; b <= 21; ++b) {
            const std::string& texto = l[primeira + b - 1][3];
            Real lido = 0;
            ASSERT_TRUE(LeReal(texto, s == ';' ? ',' : '.', lido)) << texto;
            EXPECT_TRUE(MesmosBits(lido, R.Esforcos[1][b])) << b << ": " << texto;
        }
    }
}

// The companion starts Qt, which takes the C library's locale from the
// user's: under a Brazilian one (a decimal comma) the document and the
// tables are the same, the date aside.
TEST(QuovaraCalcDocumentos, IguaisSobOLocaleBrasileiro)
{
    const std::string locale = PastaLocalePtBr();
    ASSERT_FALSE(locale.empty());
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    const std::string brasileiro = "LOCPATH='" + locale + "' LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 ";
    for (const std::string& antes : {std::string(), brasileiro}) {
        const std::string nome = antes.empty() ? "c" : "br";
        const auto r = Executa("cd '" + pasta.Caminho() + "' && " + antes + "'" + QUOVARA_CALC + "' --pdf ponte.dat " +
                               nome + ".pdf && " + antes + "'" + QUOVARA_CALC + "' --csv ponte.dat " + nome + ".csv");
        ASSERT_EQ(r.status, 0) << r.erros;
    }
    auto c = Juntas(PaginasDoPdf(pasta.Caminho("c.pdf"))), br = Juntas(PaginasDoPdf(pasta.Caminho("br.pdf")));
    const auto semData = [](std::vector<Palavras>& l) {
        std::erase_if(l, [](const Palavras& p) { return !p.empty() && p[0] == "Data:"; });
    };
    semData(c);
    semData(br);
    EXPECT_EQ(br, c);
    EXPECT_EQ(LeBytes(pasta.Caminho("br.csv")), LeBytes(pasta.Caminho("c.csv")));
}

// Every option that the help names is in the manual page, so the two
// never drift apart.
TEST(QuovaraCalcAjuda, CadaOpcaoDaAjudaEstaNaPaginaDoManual)
{
    const std::string ajuda = RodaEm(PastaTemporaria(), "--help").saida;
    std::string pagina = LeBytes(std::string(QUOVARA_FONTES) + "/instalacao/quovara-calc.1.in");
    pagina = std::regex_replace(pagina, std::regex("\\\\-"), "-");
    const std::regex opcao("--[a-z][a-z-]*");
    int opcoes = 0;
    for (auto i = std::sregex_iterator(ajuda.begin(), ajuda.end(), opcao); i != std::sregex_iterator(); ++i, ++opcoes)
        EXPECT_NE(pagina.find(i->str()), std::string::npos) << i->str();
    EXPECT_GE(opcoes, 12);
}

} // namespace
