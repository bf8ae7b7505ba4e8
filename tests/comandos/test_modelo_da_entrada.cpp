// A new structure put into the model with no data file of the user's: the
// model as saving the tables and reading them back gives it, nothing of an
// earlier file left, the tables untouched, no file left behind in the
// temporary folder; a failure leaves the model at zero.
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "calculo/Modelo.h"
#include "comandos/ModeloDaEntrada.h"
#include "comandos/TrelicaGerada.h"
#include "entrada/RetratoEntrada.h"
#include "modelos/TrelicaPadrao.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

// Every value of the model a drawing or an analysis reads, as text.
std::string TextoDoModelo()
{
    std::string t = FormataC("%d nós %d barras %d materiais %d seções %d apoios %d casos\n", NumNos, NumBarras,
                             NumMateriais, NumSecoes, NumApoios, NumCasosCarga);
    for (int i = 1; i <= MaxNos; ++i)
        t += FormataC("nó %d %d %.21Lg %.21Lg\n", i, NoLido[i], Coordenadas[i][1], Coordenadas[i][2]);
    for (int b = 1; b <= MaxBarras; ++b)
        t += FormataC("barra %d %d %d %d %d %d\n", b, BarraLida[b], Incidencias[b][1], Incidencias[b][2],
                      SecaoDaBarra[b], MaterialDaBarra[b]);
    for (int m = 1; m <= MaxMateriais; ++m) t += FormataC("E %.21Lg\n", PropElasticas[m][1]);
    for (int s = 1; s <= MaxSecoes; ++s) t += FormataC("A %.21Lg\n", PropSecoes[s][1]);
    for (int a = 1; a <= MaxApoios; ++a)
        t += FormataC("apoio %d %d %.21Lg %.21Lg\n", NoApoio[a], CodigoRestricao[a], DeslocPrescritos[a][1],
                      DeslocPrescritos[a][2]);
    for (int q = 1; q <= MaxCasosCarga; ++q)
        for (int j = 1; j <= MaxNosCarregados; ++j)
            t += FormataC("carga %d %d %.21Lg %.21Lg\n", q, NoCarregado[j][q], CargasNodais[j][1][q],
                          CargasNodais[j][2][q]);
    return t;
}

// $TMPDIR set to `pasta` for as long as the object lives.
class PastaProvisoria {
public:
    explicit PastaProvisoria(const std::string& pasta)
    {
        if (const char* v = std::getenv("TMPDIR")) anterior_ = v;
        setenv("TMPDIR", pasta.c_str(), 1);
    }
    ~PastaProvisoria()
    {
        if (anterior_)
            setenv("TMPDIR", anterior_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> anterior_;
};

class ModeloDaEntrada : public ::testing::Test {
protected:
    void SetUp() override { ZeraModelo(); }

    // A Howe of twelve panels, awkward numbers, three sections, in the tables.
    void PreencheHowe()
    {
        ModelosTrelica::ParametrosTrelica p;
        p.Tipo = ModelosTrelica::TipoTrelica::Howe;
        p.Vao = 13;
        p.Altura = 1.7L;
        p.Paineis = 12;
        p.Carga = 2.5L;
        p.Areas = {0.004L, 1.0L / 3, 0.0007L};
        PreencheTrelicaGerada(estado, std::get<ModelosTrelica::TrelicaGerada>(ModelosTrelica::GeraTrelica(p)));
    }

    PastaTemporaria pasta, provisoria;
    PastaProvisoria tmpdir{provisoria.Caminho()};
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
};

// The model as the save's read-back leaves it, value for value; first a
// file of 180 nodes and three cases, of which nothing may stay.
TEST_F(ModeloDaEntrada, ComoSalvarELerDeVolta)
{
    ASSERT_TRUE(ExecutaAbrir(estado, Exemplo("limite.dat"), nullptr).Concluido());
    PreencheHowe();
    const RetratoEntrada tabelas(estado);
    const std::string titulo = configuracao.Titulo;

    const ResultadoComando r = CarregaEntradaNoModelo(estado);
    ASSERT_TRUE(r.Concluido()) << r.Mensagem();
    const std::string carregado = TextoDoModelo();
    EXPECT_EQ(NumNos, 24);
    EXPECT_EQ(NumCasosCarga, 1);
    EXPECT_FALSE(NoLido[25]);
    EXPECT_TRUE(RetratoEntrada(estado) == tabelas);
    EXPECT_EQ(configuracao.Titulo, titulo);
    EXPECT_EQ(ArquivosDaPasta(provisoria.Caminho()), std::vector<std::string>{});

    ZeraModelo();
    ASSERT_TRUE(ExecutaSalvar(estado, pasta.Caminho("howe.dat"), nullptr).Concluido());
    EXPECT_EQ(TextoDoModelo(), carregado);
}

// A temporary folder that is not there, and a title the file cannot hold:
// the model at zero, the reason told.
TEST_F(ModeloDaEntrada, FalhaDeixaOModeloZerado)
{
    const std::string zerado = TextoDoModelo();
    struct Caso {
        const char* nome;
        std::string tmpdir;
        std::string titulo;
        std::string motivo;
    };
    const Caso casos[] = {
        {"pasta inexistente", provisoria.Caminho("nenhuma"), "Treliça",
         "Não foi possível criar \"" + provisoria.Caminho("nenhuma") + "/quovara-"},
        {"caractere fora do Windows-1252", provisoria.Caminho(), "Treliça ✓", "'✓' não existe no Windows-1252"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(ExecutaAbrir(estado, Exemplo("ponte.dat"), nullptr).Concluido());
        PreencheHowe();
        configuracao.Titulo = c.titulo;
        PastaProvisoria outra(c.tmpdir);
        const ResultadoComando r = CarregaEntradaNoModelo(estado);
        EXPECT_EQ(r.desfecho, Desfecho::DesenhoFalhou) << c.nome;
        EXPECT_EQ(r.Titulo, MensagemEstruturaNaoDesenhada) << c.nome;
        EXPECT_NE(r.Detalhe.find(c.motivo), std::string::npos) << c.nome << ": " << r.Detalhe;
        EXPECT_EQ(TextoDoModelo(), zerado) << c.nome;
    }
    EXPECT_EQ(ArquivosDaPasta(provisoria.Caminho()), std::vector<std::string>{});
}

} // namespace
