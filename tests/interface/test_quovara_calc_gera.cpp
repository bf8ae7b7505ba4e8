// quovara-calc --gera: a standard truss written as a data file, and nothing
// else; then analysed by quovara-calc; its defaults, its options in either
// number form, and every wrong or missing option told with what it takes.
#include <cstdio>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"

namespace {

Execucao RodaEm(const PastaTemporaria& pasta, const std::string& argumentos)
{
    return Executa("cd '" + pasta.Caminho() + "' && '" + QUOVARA_CALC + "' " + argumentos);
}

// The reactions (node, x, y) and the bar forces (start, end, force) of a
// report's first load case.
struct Relatorio {
    std::vector<std::tuple<int, double, double>> reacoes;
    std::vector<std::tuple<int, int, double>> barras;
};

Relatorio LeRelatorio(const std::string& nome)
{
    Relatorio r;
    const std::string texto = LeBytes(nome);
    std::size_t i = texto.find(Cp1252("reações de apoio"));
    i = texto.find('\n', texto.find('\n', i) + 1) + 1;  // past the heading and the column titles
    int no = 0, ni = 0, nf = 0, b = 0;
    double x = 0, y = 0;
    while (std::sscanf(texto.c_str() + i, "%d %lf %lf", &no, &x, &y) == 3) {
        r.reacoes.emplace_back(no, x, y);
        i = texto.find('\n', i) + 1;
    }
    i = texto.find('\n', texto.find("Barra;", i)) + 1;
    while (std::sscanf(texto.c_str() + i, "%d;%d;%d;%lf", &b, &ni, &nf, &x) == 4) {
        r.barras.emplace_back(ni, nf, x);
        i = texto.find('\n', i) + 1;
    }
    return r;
}

double Forca(const Relatorio& r, int a, int b)
{
    for (const auto& [ni, nf, n] : r.barras)
        if ((ni == a && nf == b) || (ni == b && nf == a)) return n;
    ADD_FAILURE() << "nenhuma barra entre " << a << " e " << b;
    return 0;
}

// The example of the help: a Pratt of six panels over 12 with 2 of height,
// 10 at each of the five lower inner nodes. Numbered column by column, the
// lower node first: the lower node of column i is 2i, the upper 2i + 1
// (i = 1..5), the supports 1 and 12. R = 50/2 = 25; the upper chord next to
// midspan (5-7, 7-9): -M(6)/h = -(25·6 - 10·4 - 10·2)/2 = -45; the lower
// chord there (4-6, 6-8) takes its moment about the upper nodes at 4 and
// 8, where the diagonals leave it: M(4)/h = (25·4 - 10·2)/2 = 40.
TEST(QuovaraCalcGera, PrattDoExemploGravadaEDepoisAnalisada)
{
    PastaTemporaria pasta;
    const auto gera = RodaEm(pasta, "--gera pratt --vao 12 --altura 2 --paineis 6 --carga 10 p.dat");
    EXPECT_EQ(gera.status, 0);
    EXPECT_EQ(gera.saida, "");
    EXPECT_EQ(gera.erros, "");
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"p.dat"});

    const auto calcula = RodaEm(pasta, "p.dat");
    EXPECT_EQ(calcula.status, 0);
    EXPECT_EQ(calcula.saida, "p.sai\n");
    EXPECT_EQ(calcula.erros, "");
    const Relatorio r = LeRelatorio(pasta.Caminho("p.sai"));
    ASSERT_EQ(r.reacoes.size(), 2u);
    EXPECT_EQ(std::get<0>(r.reacoes[0]), 1);
    EXPECT_EQ(std::get<2>(r.reacoes[0]), 25);
    EXPECT_EQ(std::get<0>(r.reacoes[1]), 12);
    EXPECT_EQ(std::get<2>(r.reacoes[1]), 25);
    ASSERT_EQ(r.barras.size(), 21u);
    EXPECT_EQ(Forca(r, 5, 7), -45);
    EXPECT_EQ(Forca(r, 7, 9), -45);
    EXPECT_EQ(Forca(r, 4, 6), 40);
    EXPECT_EQ(Forca(r, 6, 8), 40);
}

// Without the optional ones: 10 at each node, steel in kN and m, the lower
// chord of a bridge and the upper chord of a roof truss. The Fink of two
// panels a side is numbered support 1, rafter 2, lower 3, ridge 4, lower
// 5, rafter 6, support 7.
TEST(QuovaraCalcGera, PadroesDaAjuda)
{
    PastaTemporaria pasta;
    ASSERT_EQ(RodaEm(pasta, "--gera fink --vao 12 --altura 3 --paineis 2 f.dat").status, 0);
    const std::string fink = LeBytes(pasta.Caminho("f.dat"));
    for (const char* linha : {"Tesoura Fink, vão 12, altura 3, 2 painéis por água, carga 10 no banzo superior\r\n",
                              "         1           210000000\r\n", "         1               0.001\r\n",
                              "Carga nos nós = 3\r\n         2              0            -10\r\n"
                              "         4              0            -10\r\n"
                              "         6              0            -10\r\n"})
        EXPECT_NE(fink.find(Cp1252(linha)), std::string::npos) << linha;

    ASSERT_EQ(RodaEm(pasta, "--gera howe --vao 8 --altura 2 --paineis 4 h.dat").status, 0);
    const std::string howe = LeBytes(pasta.Caminho("h.dat"));
    EXPECT_NE(howe.find(Cp1252("carga 10 no banzo inferior\r\n")), std::string::npos);
    EXPECT_NE(howe.find(Cp1252("Carga nos nós = 3\r\n         2              0            -10\r\n")),
              std::string::npos);
}

// A decimal comma reads as the point it stands for, as in a pasted cell;
// the options go in any order, the file anywhere among them, or after
// "--" when its name starts with "-".
TEST(QuovaraCalcGera, VirgulaDecimalOrdemDasOpcoesEFimDasOpcoes)
{
    PastaTemporaria pasta;
    ASSERT_EQ(RodaEm(pasta, "--gera warren --vao 7.5 --altura 1.25 --paineis 5 --carga 2.5 --modulo 2.05e8 "
                            "--areas 0.004 0.002 0.001 --banzo superior ponto.dat")
                  .status,
              0);
    ASSERT_EQ(RodaEm(pasta, "--gera warren virgula.dat --areas 0,004 0,002 0,001 --banzo superior --modulo 2,05e8 "
                            "--carga 2,5 --paineis 5 --altura 1,25 --vao 7,5")
                  .status,
              0);
    ASSERT_EQ(RodaEm(pasta, "--gera warren --vao 7.5 --altura 1.25 --paineis 5 --carga 2.5 --modulo 2.05e8 "
                            "--areas 0.004 0.002 0.001 --banzo superior -- -traco.dat")
                  .status,
              0);
    const std::string ponto = LeBytes(pasta.Caminho("ponto.dat"));
    EXPECT_EQ(LeBytes(pasta.Caminho("virgula.dat")), ponto);
    EXPECT_EQ(LeBytes(pasta.Caminho("-traco.dat")), ponto);
    // A Warren has no verticals: the chords' and the diagonals' sections.
    EXPECT_NE(ponto.find(Cp1252("PROPRIEDADES SEÇÕES =     2\r\n         1               0.004\r\n"
                                "         2               0.002\r\nCONDIÇÕES")),
              std::string::npos);
    EXPECT_NE(ponto.find(Cp1252("Carga nos nós = 5\r\n")), std::string::npos);
}

TEST(QuovaraCalcGera, OpcaoErradaOuQueFaltaSaiComUmSemGravar)
{
    const std::string base = "--gera pratt --vao 12 --altura 2 --paineis 6";
    const struct {
        std::string argumentos;
        const char* erro;
    } casos[] = {
        {"--gera", "--gera pede o tipo da treliça: pratt, howe, warren, warren-montantes, fink, howe-telhado ou "
                   "pratt-telhado."},
        {"--gera ponte a.dat", "tipo de treliça desconhecido: ponte (use pratt, howe, warren, warren-montantes, fink, "
                               "howe-telhado ou pratt-telhado)."},
        {"--gera pratt --altura 2 --paineis 6 a.dat", "falta --vao: o vão, maior que 0."},
        {"--gera howe --vao 12 --paineis 6 a.dat", "falta --altura: a altura, maior que 0."},
        {"--gera pratt --vao 12 --altura 2 a.dat", "falta --paineis: o número de painéis, de 2 a 50, em número par."},
        {"--gera fink --vao 12 --altura 2 --banzo inferior a.dat",
         "falta --paineis: o número de painéis por água, de 2 a 26."},
        {base, "falta o arquivo de dados a gravar (SAIDA.dat)."},
        {base + " a.dat b.dat", "--gera grava um só arquivo de dados, e foram dados 2."},
        {base + " --vao 10 a.dat", "--vao dada duas vezes."},
        {base + " --escala 2 a.dat", "opção desconhecida para --gera: --escala."},
        {base + " a.dat --carga", "--carga pede um valor: a carga em cada nó, um número (positivo para baixo)."},
        {"--gera howe --vao 12 --altura 2 a.dat --paineis",
         "--paineis pede um valor: o número de painéis, de 2 a 50, em número par."},
        {base + " --areas 1 2", "--areas pede três valores: as áreas dos banzos, das diagonais e dos montantes, cada "
                                "uma maior que 0."},
        {"--gera pratt --vao 1.200,5 --altura 2 --paineis 6 a.dat", "--vao: \"1.200,5\" não é um número; dê o vão, "
                                                                   "maior que 0."},
        {"--gera pratt --vao 12 --altura 2 --paineis 6,0 a.dat",
         "--paineis: \"6,0\" não é um número inteiro; dê o número de painéis, de 2 a 50, em número par."},
        {base + " --banzo meio a.dat", "--banzo: \"meio\" não é superior nem inferior."},
        {base + " --area 1 --areas 1 2 3 a.dat", "use --area ou --areas, não as duas."},
        {"--gera pratt --vao -12 --altura 2 --paineis 6 a.dat", "--vao: Vão -12 não aceito: o vão deve ser maior que 0."},
        {"--gera pratt --vao 12 --altura 0,0 --paineis 6 a.dat",
         "--altura: Altura 0 não aceita: a altura deve ser maior que 0."},
        {"--gera pratt --vao 12 --altura 2 --paineis 52 a.dat",
         "--paineis: Número de painéis 52 não aceito: a treliça Pratt carregada no banzo inferior aceita de 2 a 50 "
         "painéis, em número par; com 52 painéis seriam 51 nós carregados, e o limite é 50 por carregamento."},
        {"--gera warren-montantes --vao 12 --altura 2 --paineis 26 a.dat",
         "--paineis: Número de painéis 26 não aceito: a treliça Warren com montantes carregada no banzo inferior "
         "aceita de 2 a 25 painéis; com 26 painéis seriam 51 nós carregados, e o limite é 50 por carregamento."},
        {base + " --modulo 0 a.dat", "--modulo: Módulo de elasticidade 0 não aceito: o módulo deve ser maior que 0."},
        {base + " --areas 1 -2 3 a.dat", "--areas: Área -2 não aceita: cada área deve ser maior que 0."},
        {base + " --area 0 a.dat", "--area: Área 0 não aceita: cada área deve ser maior que 0."},
    };
    for (const auto& c : casos) {
        PastaTemporaria pasta;
        const auto r = RodaEm(pasta, c.argumentos);
        EXPECT_EQ(r.status, 1) << c.argumentos;
        EXPECT_EQ(r.saida, "") << c.argumentos;
        EXPECT_EQ(r.erros, std::string("quovara-calc: ") + c.erro + "\nUse \"quovara-calc --help\" para ver as opções.\n")
            << c.argumentos;
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{}) << c.argumentos;
    }
}

// A file that cannot be written is a failed save, as the window tells it.
TEST(QuovaraCalcGera, ArquivoQueNaoPodeSerGravadoSaiComQuatro)
{
    PastaTemporaria pasta;
    const auto r = RodaEm(pasta, "--gera howe-telhado --vao 10 --altura 2 --paineis 3 x/t.dat");
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "Não foi possível salvar\nNão foi possível criar \"x/t.dat\": arquivo ou pasta inexistente\n");
}

} // namespace
