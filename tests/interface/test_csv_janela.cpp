// The results as CSV from the window, read back under both separators
// equal to the values in memory to the last bit, in one file or one per
// table; and the real dialog that holds the name and the choices.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "LeituraCsv.h"
#include "calculo/Modelo.h"
#include "calculo/Resultados.h"
#include "interface/ApoioJanela.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

class CsvDaJanela : public ::testing::TestWithParam<bool> {
protected:
    // ponte.dat opened through Abrir, which also calculates it.
    void SetUp() override
    {
        p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
        p.Dispara("Abrir2");
        ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    }
    bool PontoEVirgula() const { return GetParam(); }
    char Separador() const { return PontoEVirgula() ? ';' : ','; }
    char Decimal() const { return PontoEVirgula() ? ',' : '.'; }
    void ConfereLinha(const std::vector<std::string>& linha, const std::vector<int>& inteiros, const std::vector<Real>& reais)
    {
        ConfereLinhaCsv(linha, inteiros, reais, Decimal());
    }

private:
    PastaAtualTemporaria pasta_;

protected:
    Programa p;
};

// ponte.dat's results from the window, in one file: the byte order mark,
// then every displacement, reaction and bar force of the case with all the
// digits in memory. The dialog proposes the file beside the data file and,
// the next time, the choices made.
TEST_P(CsvDaJanela, UmArquivoLidoDeVoltaDaOsValoresDaMemoria)
{
    p.dialogos.escolhasCsv = {EscolhaCsv{Local("r.csv"), false, PontoEVirgula()}};
    p.Dispara("ExportarResultados1");
    ASSERT_EQ(p.dialogos.propostasCsv.size(), 1);
    EXPECT_EQ(p.dialogos.propostasCsv[0].Nome, Local("ponte.csv"));
    EXPECT_FALSE(p.dialogos.propostasCsv[0].UmArquivoPorTabela);
    EXPECT_TRUE(p.dialogos.propostasCsv[0].PontoEVirgula);
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    const std::string texto = LeBytes("r.csv");
    ASSERT_EQ(texto.substr(0, 3), "\xEF\xBB\xBF");
    const auto l = LeCsv(texto.substr(3), Separador());
    using V = std::vector<std::string>;
    ASSERT_EQ(l.size(), 2 + 3 * 3 + static_cast<std::size_t>(NumNos + NumApoios + NumBarras));
    std::size_t i = 2;
    EXPECT_EQ(l[i++], V{"Deslocamentos"});
    EXPECT_EQ(l[i++], (V{"Nó", "dx: deslocamento em x", "dy: deslocamento em y"}));
    for (int n = 1; n <= NumNos; ++n)
        ConfereLinha(l[i++], {n}, {Resultados.Deslocamentos[1][n][1], Resultados.Deslocamentos[1][n][2]});
    EXPECT_EQ(l[i++], V{""});
    EXPECT_EQ(l[i++], V{"Reações de apoio"});
    ++i;
    for (int s = 1; s <= NumApoios; ++s) ConfereLinha(l[i++], {NoApoio[s]}, {Resultados.Reacoes[1][s][1], Resultados.Reacoes[1][s][2]});
    EXPECT_EQ(l[i++], V{""});
    EXPECT_EQ(l[i++], V{"Esforços nas barras"});
    ++i;
    for (int b = 1; b <= NumBarras; ++b)
        ConfereLinha(l[i++], {b, Incidencias[b][1], Incidencias[b][2]},
                     {Resultados.Esforcos[1][b], Resultados.Comprimentos[b], Resultados.Areas[b]});

    p.Dispara("ExportarResultados1");  // cancelled
    ASSERT_EQ(p.dialogos.propostasCsv.size(), 2);
    EXPECT_EQ(p.dialogos.propostasCsv[1].PontoEVirgula, PontoEVirgula());
}

// One file per table: the three of the case beside the name chosen, each
// a table alone under its header row.
TEST_P(CsvDaJanela, UmArquivoPorTabela)
{
    p.dialogos.escolhasCsv = {EscolhaCsv{Local("r.csv"), true, PontoEVirgula()}};
    p.Dispara("ExportarResultados1");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_FALSE(ArquivoExiste("r.csv"));
    const auto esforcos = LeCsv(LeBytes("r-caso1-esforcos.csv").substr(3), Separador());
    ASSERT_EQ(esforcos.size(), 1 + static_cast<std::size_t>(NumBarras));
    EXPECT_EQ(esforcos[0].front(), "Barra");
    for (int b = 1; b <= NumBarras; ++b)
        ConfereLinha(esforcos[b], {b, Incidencias[b][1], Incidencias[b][2]},
                     {Resultados.Esforcos[1][b], Resultados.Comprimentos[b], Resultados.Areas[b]});
    const auto deslocamentos = LeCsv(LeBytes("r-caso1-deslocamentos.csv").substr(3), Separador());
    EXPECT_EQ(deslocamentos.size(), 1 + static_cast<std::size_t>(NumNos));
    const auto reacoes = LeCsv(LeBytes("r-caso1-reacoes.csv").substr(3), Separador());
    EXPECT_EQ(reacoes.size(), 1 + static_cast<std::size_t>(NumApoios));
    EXPECT_EQ(p.Filho<QStatusBar>("StatusBar1")->currentMessage(),
              "Resultados gravados em 3 arquivos ao lado de " + Local("r.csv"));
}

// Files already there under the names of one file per table: one question
// before any is written, naming the first of them and how many there are;
// Não and Cancelar leave every file as it was, Sim replaces them all. The
// one file is asked about by the dialog, not again.
TEST(CsvSobreArquivos, UmaPerguntaAntesDeSubstituir)
{
    PastaAtualTemporaria pasta;
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
    p.Dispara("Abrir2");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    const char* const nomes[] = {"r-caso1-deslocamentos.csv", "r-caso1-reacoes.csv", "r-caso1-esforcos.csv"};
    struct Caso {
        std::vector<int> existentes;  // of nomes, holding "antigo" before
        std::optional<Resposta> resposta;
        QString pergunta;  // none when empty
        bool grava;
    };
    const Caso casos[] = {
        {{}, std::nullopt, "", true},
        {{1}, Resposta::Nao, "Já existe 1 dos 3 arquivos a gravar:\n\"r-caso1-reacoes.csv\"\nSubstituí-lo?", false},
        {{0, 2}, std::nullopt,
         "Já existem 2 dos 3 arquivos a gravar, entre eles:\n\"r-caso1-deslocamentos.csv\"\nSubstituí-los?", false},
        {{0, 1, 2}, Resposta::Cancelar,
         "Já existem os 3 arquivos a gravar, entre eles:\n\"r-caso1-deslocamentos.csv\"\nSubstituí-los?", false},
        {{2}, Resposta::Sim, "Já existe 1 dos 3 arquivos a gravar:\n\"r-caso1-esforcos.csv\"\nSubstituí-lo?", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pergunta.toStdString());
        for (const char* nome : nomes) std::remove(nome);
        for (int i : c.existentes) GravaBytes(nomes[i], "antigo");
        p.dialogos.perguntas.clear();
        p.dialogos.respostas.clear();
        if (c.resposta) p.dialogos.respostas.push_back(*c.resposta);
        p.dialogos.escolhasCsv = {EscolhaCsv{Local("r.csv"), true, true}};
        p.Dispara("ExportarResultados1");
        EXPECT_EQ(p.dialogos.perguntas, c.pergunta.isEmpty() ? QStringList() : QStringList{c.pergunta});
        EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
        for (int i = 0; i < 3; ++i) {
            const bool existia = std::find(c.existentes.begin(), c.existentes.end(), i) != c.existentes.end();
            if (c.grava)
                EXPECT_EQ(LeBytes(nomes[i]).substr(0, 3), "\xEF\xBB\xBF") << nomes[i];
            else if (existia)
                EXPECT_EQ(LeBytes(nomes[i]), "antigo") << nomes[i];
            else
                EXPECT_FALSE(ArquivoExiste(nomes[i])) << nomes[i];
        }
    }

    GravaBytes("r.csv", "antigo");
    p.dialogos.perguntas.clear();
    p.dialogos.escolhasCsv = {EscolhaCsv{Local("r.csv"), false, true}};
    p.Dispara("ExportarResultados1");
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty()) << p.dialogos.perguntas.join('|').toStdString();
    EXPECT_EQ(LeBytes("r.csv").substr(0, 3), "\xEF\xBB\xBF");
}

INSTANTIATE_TEST_SUITE_P(Separadores, CsvDaJanela, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PontoEVirgula" : "Virgula"; });

// The real CSV dialog: the choices proposed are those checked, and those
// the person checks come back with the name typed, ".csv" added.
TEST(DialogoCsv, EscolhasDoDialogoVoltamComONome)
{
    PastaAtualTemporaria pasta;
    DialogosQt dialogos;
    bool viu = false;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        viu = true;
        const auto botao = [&](const char* nome) { return dialogo->findChild<QRadioButton*>(nome); };
        EXPECT_TRUE(botao("CsvUmArquivo")->isChecked());
        EXPECT_FALSE(botao("CsvPorTabela")->isChecked());
        EXPECT_FALSE(botao("CsvPontoEVirgula")->isChecked());
        EXPECT_TRUE(botao("CsvVirgula")->isChecked());
        botao("CsvPorTabela")->click();
        botao("CsvPontoEVirgula")->click();
        EXPECT_FALSE(botao("CsvUmArquivo")->isChecked());
        dialogo->findChild<QLineEdit*>("fileNameEdit")->setText("resultados");
        static_cast<QDialog*>(dialogo)->accept();
    });
    const auto escolha = dialogos.EscolheArquivoCsv(nullptr, {Local("ponte.csv"), false, false});
    EXPECT_TRUE(viu);
    ASSERT_TRUE(escolha);
    EXPECT_EQ(escolha->Nome, Local("resultados.csv"));
    EXPECT_TRUE(escolha->UmArquivoPorTabela);
    EXPECT_TRUE(escolha->PontoEVirgula);
}

// The real dialog over a file of the name typed: the toolkit asks whether
// to replace it only while that file is the one to be written, not for one
// file per table, which writes other names (the command asks about those).
TEST(DialogoCsv, PerguntaSobreONomeSoParaUmArquivo)
{
    PastaAtualTemporaria pasta;
    GravaBytes("r.csv", "antigo");
    for (const bool porTabela : {true, false}) {
        SCOPED_TRACE(porTabela ? "um por tabela" : "um só");
        DialogosQt dialogos;
        bool perguntou = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            dialogo->findChild<QRadioButton*>(porTabela ? "CsvPorTabela" : "CsvUmArquivo")->click();
            dialogo->findChild<QLineEdit*>("fileNameEdit")->setText("r.csv");
            // The toolkit's question, if any, runs its own loop: answered Sim.
            QTimer::singleShot(0, [&] {
                auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!caixa) return;
                perguntou = true;
                caixa->button(QMessageBox::Yes)->click();
            });
            static_cast<QDialog*>(dialogo)->accept();
        });
        const auto escolha = dialogos.EscolheArquivoCsv(nullptr, {Local("r.csv"), !porTabela, true});
        ASSERT_TRUE(escolha);
        EXPECT_EQ(escolha->UmArquivoPorTabela, porTabela);
        EXPECT_EQ(perguntou, !porTabela);
    }
}

} // namespace
