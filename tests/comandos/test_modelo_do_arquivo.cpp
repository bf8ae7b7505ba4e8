// What tells the commands whether there is anything to save, and whether
// the truss model holds the current data file.
#include <gtest/gtest.h>

#include "entrada/Contagem.h"
#include "comandos/ModeloDoArquivo.h"
#include "entrada/RetratoEntrada.h"

namespace {

TEST(RetratoEntrada, MudaComOQueSeSalvaENaoComOResto)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    const RetratoEntrada inicial(estado);
    const struct {
        const char* nome;
        std::function<void()> muda, desfaz;
    } mudancas[] = {
        {"célula", [&] { estado.Grade(Tabela::Nos).DefineCelula(1, 1, "3"); },
         [&] { estado.Grade(Tabela::Nos).DefineCelula(1, 1, ""); }},
        {"contagem", [&] { DefineTextoContagem(estado, Tabela::Apoios, "2"); },
         [&] { DefineTextoContagem(estado, Tabela::Apoios, "1"); }},
        {"título do caso", [&] { estado.Edit8 = "Vento"; }, [&] { estado.Edit8 = TituloCasoInicial; }},
        {"título da estrutura", [&] { configuracao.Titulo = "Ponte"; },
         [&] { configuracao.Titulo = ConfiguracaoDesenho{}.Titulo; }},
        {"caso novo", [&] { estado.AcrescentaCaso(3); }, [&] { estado.RemoveCasoMostrado(); }},
    };
    for (const auto& m : mudancas) {
        m.muda();
        EXPECT_FALSE(RetratoEntrada(estado) == inicial) << m.nome;
        m.desfaz();  // typed back as it was: nothing to save
        EXPECT_TRUE(RetratoEntrada(estado) == inicial) << m.nome;
    }

    // Not saved, so no change: a hidden row, the case shown, the settings.
    estado.Grade(Tabela::Nos).DefineCelula(1, 5, "9");
    configuracao.Escala = "50";
    estado.AcrescentaCaso(3);
    const RetratoEntrada doisCasos(estado);
    estado.MostraCaso(1);
    EXPECT_TRUE(RetratoEntrada(estado) == doisCasos);
    // A cell of another case is.
    estado.Grade(Tabela::Cargas).DefineCelula(2, 1, "1");
    EXPECT_FALSE(RetratoEntrada(estado) == doisCasos);
}

ResultadoComando Com(Desfecho desfecho, std::int32_t NumErro = 0)
{
    ResultadoComando r;
    r.desfecho = desfecho;
    r.NumErro = NumErro;
    return r;
}

TEST(ModeloDoArquivo, SoOArquivoLidoOuSalvoInteiroPodeSerUsado)
{
    ModeloDoArquivo m;
    EXPECT_TRUE(m.Confere());  // nothing read yet: the model as at start
    EXPECT_EQ(m.Recusa("calcular"), "");

    m.DefineAtual("/d/a.dat");
    m.Registra("/d/a.dat", Com(Desfecho::Concluido));
    EXPECT_TRUE(m.Confere());

    // A file that cannot be opened leaves the model holding a.dat.
    m.DefineAtual("/d/b.dat");
    m.Registra("/d/b.dat", Com(Desfecho::NaoAbriu));
    EXPECT_FALSE(m.Confere());
    EXPECT_EQ(m.Recusa("calcular"),
              "O arquivo /d/b.dat não foi lido. Abra-o ou salve as tabelas antes de calcular.");

    // A read that stops leaves a mixture, until a read or a save is whole.
    m.Registra("/d/b.dat", Com(Desfecho::LeituraInterrompida, 7));
    EXPECT_EQ(m.Recusa("desenhar"), "A leitura de /d/b.dat foi interrompida na etapa 7 (LerCarregamento). "
                                     "Corrija o arquivo ou salve as tabelas antes de desenhar.");
    m.DefineAtual("/d/c.dat");
    m.Registra("/d/c.dat", Com(Desfecho::NaoSalvou));  // not even written
    EXPECT_NE(m.Recusa("calcular").find("A leitura de /d/b.dat foi interrompida"), std::string::npos);
    m.Registra("/d/c.dat", Com(Desfecho::NaoSalvou, 3));  // its read-back stopped
    EXPECT_NE(m.Recusa("calcular").find("A leitura de /d/c.dat foi interrompida na etapa 3"), std::string::npos);
    m.Registra("/d/c.dat", Com(Desfecho::Concluido));
    EXPECT_TRUE(m.Confere());
    // A drawing that failed after a whole read leaves the read whole.
    m.DefineAtual("/d/e.dat");
    m.Registra("/d/e.dat", Com(Desfecho::DesenhoFalhou));
    EXPECT_TRUE(m.Confere());

    m.Registra("/d/e.dat", Com(Desfecho::LeituraInterrompida, 2));
    m.Novo();
    EXPECT_TRUE(m.Confere());
    EXPECT_EQ(m.Atual(), "");
}

// The model filled from the tables of a new structure holds them until
// something else fills it: a read, whole or stopped, a save's read-back, or
// Novo; a file that could not even be opened leaves it as it was.
TEST(ModeloDoArquivo, EntradaNoModeloAteOutraLeitura)
{
    ModeloDoArquivo m;
    EXPECT_FALSE(m.ContemEntrada());  // at start the model holds nothing
    m.RegistraEntrada();
    EXPECT_TRUE(m.ContemEntrada());
    m.DefineAtual("/d/a.dat");
    m.Registra("/d/a.dat", Com(Desfecho::NaoAbriu));
    EXPECT_TRUE(m.ContemEntrada());
    m.Registra("/d/a.dat", Com(Desfecho::NaoSalvou));  // not even written
    EXPECT_TRUE(m.ContemEntrada());

    const ResultadoComando leituras[] = {Com(Desfecho::Concluido), Com(Desfecho::DesenhoFalhou),
                                         Com(Desfecho::LeituraInterrompida, 7), Com(Desfecho::NaoSalvou, 3)};
    for (const ResultadoComando& leitura : leituras) {
        m.RegistraEntrada();
        m.Registra("/d/a.dat", leitura);
        EXPECT_FALSE(m.ContemEntrada()) << static_cast<int>(leitura.desfecho) << " " << leitura.NumErro;
    }
    m.RegistraEntrada();
    m.Novo();
    EXPECT_FALSE(m.ContemEntrada());
}

} // namespace
