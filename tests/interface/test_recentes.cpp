// What the window keeps from a run to the next: the menu "Arquivo ▸
// Recentes" and the folder where the file dialogs start.
#include <cstdio>

#include <QDir>
#include <QMenu>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/ApoioJanela.h"

namespace {

// Each test in a folder of its own, with settings of its own; every
// Programa in a test is a run of the program on those settings.
class Recentes : public ::testing::Test {
private:
    PastaAtualTemporaria pasta_;
    ConfiguracoesTemporarias configuracoes_;
};

TEST_F(Recentes, DuasAberturasAMaisRecentePrimeiroEAEscolhidaAbreComoOAbrir)
{
    Programa p;
    EXPECT_TRUE(p.Recentes().isEmpty());
    const QString a = CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "a.dat");
    const QString b = CopiaParaAqui(Exemplo("ponte.dat"), "b & c.dat");
    p.dialogos.aAbrir = {a, b};
    p.Dispara("Abrir2");
    p.Dispara("Abrir2");
    EXPECT_EQ(p.Recentes(), (QStringList{b, a}));
    p.Filho<QMenu>("Recentes1")->popup(QPoint(0, 0));
    EXPECT_EQ(p.Filho<QMenu>("Recentes1")->actions()[0]->text(), "&1 " + QString(b).replace("&", "&&"));
    p.Filho<QMenu>("Recentes1")->hide();

    const std::string relatorioA = LeBytes("a.sai");
    std::remove("a.sai");
    p.EscolheRecente(2);
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.janela.windowTitle(), a);
    EXPECT_EQ(p.Filho<QLineEdit>("Edit4")->text(), "3");
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");
    EXPECT_EQ(LeBytes("a.sai"), relatorioA);
    // Opened again, it goes first, once.
    EXPECT_EQ(p.Recentes(), (QStringList{a, b}));
}

TEST_F(Recentes, CincoNoMaximoOsSalvosTambemOsQueFalharamNao)
{
    Programa p;
    QStringList abertos;
    for (int i = 1; i <= 6; ++i) {
        abertos.prepend(CopiaParaAqui(Exemplo("tres-barras.dat"), QString("t%1.dat").arg(i)));
        p.dialogos.aAbrir = {abertos.first()};
        p.Dispara("Abrir2");
    }
    EXPECT_EQ(p.Recentes(), abertos.mid(0, 5));

    p.dialogos.aAbrir = {Local("nao-existe.dat")};
    p.Dispara("Abrir2");
    p.dialogos.aSalvar = {Local("pasta-que-nao-existe/x.dat"), Local("salvo.dat")};
    p.Dispara("Salvar1");
    EXPECT_EQ(p.dialogos.mensagens.size(), 2);  // the two failures
    EXPECT_EQ(p.Recentes(), abertos.mid(0, 5));
    p.Dispara("Salvar1");
    EXPECT_EQ(p.Recentes(), QStringList{Local("salvo.dat")} + abertos.mid(0, 4));
}

TEST_F(Recentes, ArquivoQueSumiuEAvisadoERetiradoSemMudarOAtual)
{
    Programa p;
    const QString a = CopiaParaAqui(Exemplo("tres-barras.dat"), "a.dat");
    const QString b = CopiaParaAqui(Exemplo("ponte.dat"), "b.dat");
    p.dialogos.aAbrir = {a, b};
    p.Dispara("Abrir2");
    p.Dispara("Abrir2");
    const QString resultados = p.Resultados();
    std::remove("a.dat");
    p.EscolheRecente(2);
    EXPECT_EQ(p.dialogos.mensagens,
              QStringList{"O arquivo " + a + " não existe mais; ele foi retirado da lista de recentes."});
    EXPECT_EQ(p.janela.windowTitle(), b);
    EXPECT_EQ(p.Resultados(), resultados);
    EXPECT_EQ(p.Recentes(), QStringList{b});
}

// The dialogs start where the last file was opened or saved, in this run
// or an earlier one; before any, in the current folder.
TEST_F(Recentes, UltimaPastaOferecidaDeNovoDepoisDeReiniciar)
{
    QDir().mkpath("obras/2012");
    QDir().mkpath("relatorios");
    const QString ponte = CopiaParaAqui(Exemplo("ponte.dat"), "obras/2012/ponte.dat");
    {
        Programa primeira;
        primeira.dialogos.aAbrir = {ponte};
        primeira.Dispara("Abrir2");
        primeira.Dispara("Abrir2");  // cancelled
        EXPECT_EQ(primeira.dialogos.pastasIniciais, (QStringList{"", Local("obras/2012")}));
    }
    {
        Programa segunda;
        EXPECT_EQ(segunda.Recentes(), QStringList{ponte});
        segunda.Dispara("Abrir2");
        segunda.EscolheRecente(1);
        segunda.dialogos.aSalvar = {Local("relatorios/copia.dat")};
        segunda.Dispara("Salvar1");
        EXPECT_EQ(segunda.dialogos.pastasIniciais, (QStringList{Local("obras/2012"), Local("obras/2012")}));
        EXPECT_EQ(segunda.janela.windowTitle(), Local("relatorios/copia.dat"));
        EXPECT_TRUE(segunda.dialogos.mensagens.isEmpty()) << segunda.dialogos.mensagens.join('|').toStdString();
    }
    Programa terceira;
    terceira.Dispara("Salvar1");
    EXPECT_EQ(terceira.dialogos.pastasIniciais, QStringList{Local("relatorios")});
    EXPECT_EQ(terceira.dialogos.nomesPropostos, QStringList{"teste"});
    EXPECT_EQ(terceira.Recentes(), (QStringList{Local("relatorios/copia.dat"), ponte}));
}

} // namespace
