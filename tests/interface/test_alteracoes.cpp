// Unsaved input: the caption marks it, and each road that would drop it
// (closing, opening, Novo, re-reading) or leave it out of the analysis
// (Calcula) asks first, with each answer.
#include <filesystem>

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "controles/UpDown.h"
#include "interface/ApoioJanela.h"
#include "interface/GradeEntrada.h"

namespace {

class Alteracoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        p = std::make_unique<Programa>();
        original = LeBytes(Exemplo("ponte.dat"));
        ponte = CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");
        outro = CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "outro.dat");
        p->dialogos.aAbrir = {ponte};
        p->Dispara("Abrir2");
        ASSERT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
        relatorioLido = p->Resultados();
    }
    void TearDown() override { p.reset(); }

    // Node 1 moved: a change of the tables.
    void Altera()
    {
        p->DigitaCelula("StringGrid3", 1, 1, "0.5");
        QCoreApplication::processEvents();
    }
    QString Pergunta() const { return "Salvar as alterações em " + ponte + "?"; }
    bool Salvo() const { return LeBytes("ponte.dat") != original; }

    PastaAtualTemporaria pasta_;
    std::unique_ptr<Programa> p;
    std::string original;
    QString ponte, outro, relatorioLido;
};

TEST_F(Alteracoes, LegendaMarcaOQueDifereDoLidoOuSalvo)
{
    EXPECT_EQ(p->janela.windowTitle(), ponte);
    Altera();
    EXPECT_EQ(p->janela.windowTitle(), "*" + ponte);
    EXPECT_TRUE(p->janela.HaAlteracoes());
    // Typed back as it was read: nothing to save.
    p->DigitaCelula("StringGrid3", 1, 1, "0");
    QCoreApplication::processEvents();
    EXPECT_EQ(p->janela.windowTitle(), ponte);
    // The count, the load-case title, the structure's title, a new case.
    const std::vector<std::pair<const char*, std::function<void()>>> mudancas{
        {"contagem", [&] { p->Digita("Edit5", "22"); }},
        {"Edit8", [&] { p->Digita("Edit8", "Outro titulo"); }},
        {"título", [&] { p->dialogos.aoMostrar = [&](QDialog&) { p->Digita("Edit1", "Ponte nova"); };
                        p->Clica("SpeedButton6");
                        p->dialogos.aoMostrar = nullptr; }},
        {"caso", [&] { p->Clica("NovoCaso"); }},
    };
    for (const auto& [nome, muda] : mudancas) {
        p->dialogos.aAbrir = {ponte};
        p->dialogos.respostas = {Resposta::Nao};
        p->Dispara("Abrir2");
        ASSERT_EQ(p->janela.windowTitle(), ponte) << nome;
        muda();
        QCoreApplication::processEvents();
        EXPECT_EQ(p->janela.windowTitle(), "*" + ponte) << nome;
    }
    // Saved: the mark goes. (The new case's row is filled first: a row
    // with an empty cell is not saved.)
    for (int coluna = 1; coluna <= 3; ++coluna) p->DigitaCelula("StringGrid6", 1, coluna, "1");
    p->dialogos.aSalvar = {QDir::current().absoluteFilePath("nova.dat")};
    p->Dispara("Salvar1");
    EXPECT_EQ(p->janela.windowTitle(), QDir::current().absoluteFilePath("nova.dat"));
    EXPECT_FALSE(p->janela.HaAlteracoes());
}

TEST_F(Alteracoes, FecharPerguntaESimSalvaNaoDescartaCancelarFica)
{
    for (const Resposta resposta : {Resposta::Cancelar, Resposta::Nao, Resposta::Sim}) {
        GravaBytes("ponte.dat", original);
        p->janela.show();
        Altera();
        p->dialogos.perguntas.clear();
        p->dialogos.respostas = {resposta};
        p->Dispara("Sair1");
        EXPECT_EQ(p->dialogos.perguntas, QStringList{Pergunta()});
        EXPECT_EQ(p->janela.isVisible(), resposta == Resposta::Cancelar);
        EXPECT_EQ(Salvo(), resposta == Resposta::Sim);
        EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "0.5");
    }
    // Nothing changed since the save: it closes without a question.
    p->janela.show();
    p->dialogos.perguntas.clear();
    p->janela.close();
    EXPECT_TRUE(p->dialogos.perguntas.isEmpty());
    EXPECT_FALSE(p->janela.isVisible());
}

TEST_F(Alteracoes, SimQueNaoConsegueSalvarNaoFecha)
{
    Altera();
    p->janela.Estado().Grade(Tabela::Nos).DefineCelula(1, 2, "1✓");  // no key types it
    p->dialogos.respostas = {Resposta::Sim};
    p->janela.close();
    EXPECT_TRUE(p->janela.isVisible());
    ASSERT_EQ(p->dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p->dialogos.mensagens[0].startsWith("Não foi possível salvar\n"));
    EXPECT_EQ(LeBytes("ponte.dat"), original);

    // A new structure has no name yet: Sim asks for one, and a cancelled
    // dialog cancels the close.
    p->dialogos.respostas = {Resposta::Nao};
    p->Clica("SpeedButton1");
    p->DigitaCelula("StringGrid1", 1, 1, "200");
    p->dialogos.perguntas.clear();
    p->dialogos.respostas = {Resposta::Sim};
    p->janela.close();
    EXPECT_EQ(p->dialogos.perguntas, QStringList{"Salvar as alterações em estrutura sem nome?"});
    EXPECT_TRUE(p->janela.isVisible());
}

TEST_F(Alteracoes, AbrirPerguntaAntesDoDialogoDeArquivo)
{
    for (const Resposta resposta : {Resposta::Cancelar, Resposta::Nao, Resposta::Sim}) {
        GravaBytes("ponte.dat", original);
        p->dialogos.aAbrir = {ponte};
        p->dialogos.respostas = {Resposta::Nao};
        p->Dispara("Abrir2");
        Altera();
        p->ClicaSpinner("UpDown9", +1);
        p->dialogos.perguntas.clear();
        p->dialogos.respostas = {resposta};
        p->dialogos.aAbrir = {outro};
        p->Dispara("Abrir2");
        EXPECT_EQ(p->dialogos.perguntas, QStringList{Pergunta()});
        EXPECT_EQ(Salvo(), resposta == Resposta::Sim);
        if (resposta == Resposta::Cancelar) {
            EXPECT_EQ(p->dialogos.aAbrir.size(), 1u);  // the file dialog was not shown
            EXPECT_EQ(p->janela.NomeArquivoAtual(), ponte);
            EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "0.5");
        } else {
            EXPECT_EQ(p->janela.NomeArquivoAtual(), outro);
            EXPECT_EQ(p->Linhas("StringGrid3"), 3);
            EXPECT_EQ(p->janela.windowTitle(), outro);
        }
    }
    // "analisa dados" reads the current file again: it asks too.
    Altera();
    p->dialogos.perguntas.clear();
    p->dialogos.respostas = {Resposta::Cancelar};
    p->Dispara("analisadados1");
    EXPECT_EQ(p->dialogos.perguntas.size(), 1);
    EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "0.5");
}

// Novo: after the question, the window as at start.
TEST_F(Alteracoes, NovoPerguntaEVoltaAoComeco)
{
    Programa inicio;
    for (const Resposta resposta : {Resposta::Cancelar, Resposta::Nao, Resposta::Sim}) {
        GravaBytes("ponte.dat", original);
        p->dialogos.aAbrir = {ponte};
        p->dialogos.respostas = {Resposta::Nao};
        p->Dispara("Abrir2");
        Altera();
        p->ClicaSpinner("UpDown9", +1);
        p->dialogos.perguntas.clear();
        p->dialogos.respostas = {resposta};
        p->Clica("SpeedButton1");
        EXPECT_EQ(p->dialogos.perguntas, QStringList{Pergunta()});
        EXPECT_EQ(Salvo(), resposta == Resposta::Sim);
        if (resposta == Resposta::Cancelar) {
            EXPECT_EQ(p->janela.NomeArquivoAtual(), ponte);
            continue;
        }
        EXPECT_EQ(p->janela.NomeArquivoAtual(), "");
        EXPECT_EQ(p->janela.windowTitle(), "Quovara");
        EXPECT_FALSE(p->janela.HaAlteracoes());
        EXPECT_EQ(p->Figura(), inicio.Figura());
        EXPECT_EQ(p->Filho<UpDown>("UpDown9")->Posicao(), 0);
        EXPECT_EQ(p->Resultados(), "");
        EXPECT_EQ(p->AbaAtual(), "TabSheet2");
        EXPECT_EQ(p->configuracao.Titulo, inicio.configuracao.Titulo);
        for (const char* e : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
            EXPECT_EQ(p->Filho<QLineEdit>(e)->text(), inicio.Filho<QLineEdit>(e)->text()) << e;
        for (const char* g : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5", "StringGrid6"})
            for (int c = 0; c < 5; ++c) EXPECT_EQ(p->Celula(g, 1, c), inicio.Celula(g, 1, c)) << g << c;
        EXPECT_EQ(p->Filho<QComboBox>("CasoCarga")->count(), 1);
        EXPECT_EQ(p->Filho<GradeEntrada>("StringGrid3")->verticalHeader()->count(), 1);  // the view too
    }
    // The model is empty again: nothing to draw, nothing to calculate.
    p->dialogos.mensagens.clear();
    p->ClicaSpinner("UpDown9", +1);
    EXPECT_EQ(p->Figura(), inicio.Figura());
    p->dialogos.nomesPropostos.clear();
    p->Dispara("Calcula1");  // a new structure is saved first: the dialog, cancelled
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty());
    EXPECT_EQ(p->dialogos.nomesPropostos, QStringList{"teste"});
    // The menu item does the same.
    p->Digita("Edit8", "x");
    p->dialogos.respostas = {Resposta::Nao};
    p->Dispara("Novo1");
    EXPECT_EQ(p->Filho<QLineEdit>("Edit8")->text(), "----Carregamento ----");
}

// Calcula analyses the data file as last read: changed tables are saved
// first (Sim), left out (Não), or nothing is done (Cancelar).
TEST_F(Alteracoes, CalculaComTabelasAlteradasPergunta)
{
    std::filesystem::remove("ponte.sai");
    Altera();
    p->dialogos.respostas = {Resposta::Cancelar};
    p->Dispara("Calcula1");
    EXPECT_EQ(p->dialogos.perguntas, QStringList{"As tabelas foram alteradas. Salvar antes de calcular?"});
    EXPECT_FALSE(ArquivoExiste("ponte.sai"));
    EXPECT_EQ(p->Resultados(), relatorioLido);

    p->dialogos.respostas = {Resposta::Nao};
    p->Clica("SpeedButton4");
    EXPECT_EQ(p->Resultados(), relatorioLido);  // the file as read
    EXPECT_FALSE(Salvo());
    EXPECT_EQ(p->janela.windowTitle(), "*" + ponte);

    p->dialogos.respostas = {Resposta::Sim};
    p->Dispara("Calcula1");
    EXPECT_TRUE(Salvo());
    EXPECT_NE(p->Resultados(), relatorioLido);
    EXPECT_EQ(p->dialogos.perguntas.size(), 3);
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p->janela.windowTitle(), ponte);
    // The report is that of the file saved, read afresh by another window.
    const QString salvo = p->Resultados();
    Programa outra;
    outra.dialogos.aAbrir = {ponte};
    outra.Dispara("Abrir2");
    EXPECT_EQ(outra.Resultados(), salvo);

    // Nothing changed: no question.
    p->dialogos.perguntas.clear();
    p->Dispara("Calcula1");
    EXPECT_TRUE(p->dialogos.perguntas.isEmpty());
}

} // namespace
