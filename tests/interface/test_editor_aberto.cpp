// What a person leaves half done in the tables: a value still in an open
// cell editor, a count box half typed, a Ctrl+V that lands in an editor a
// click opened after a pause, Tab past the last cell. Every command that
// reads, saves, drops or analyses the tables sees what the user sees.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/ApoioJanela.h"
#include "interface/GradeEntrada.h"

namespace {

class EditorAberto : public ::testing::Test {
protected:
    void SetUp() override
    {
        p = std::make_unique<Programa>();
        p->janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p->janela));
        ponte = CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");
        outro = CopiaParaAqui(Exemplo("tres-barras.dat"), "outro.dat");
        p->dialogos.aAbrir = {ponte};
        p->Dispara("Abrir2");
        ASSERT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
        original = LeBytes("ponte.dat");
    }
    void TearDown() override { p.reset(); }

    GradeEntrada* Grade(const char* nome) { return p->Filho<GradeEntrada>(nome); }

    // Types into a cell without Return: the editor stays open with the text.
    QLineEdit* DigitaSemConfirmar(const char* grade, int linha, int coluna, const QString& texto)
    {
        GradeEntrada* g = Grade(grade);
        p->MostraAbaDe(g);
        const QModelIndex i = g->model()->index(linha - 1, coluna - 1);
        g->setCurrentIndex(i);
        g->setFocus();
        // Typing starts the edit; each key goes where the focus is, as a person's keys do.
        for (const QChar tecla : texto) QTest::keyClicks(QApplication::focusWidget(), QString(tecla));
        QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_TRUE(g->Editando());
        EXPECT_NE(editor, nullptr);
        if (editor) {
            EXPECT_EQ(editor->text(), texto);
        }
        return editor;
    }

    // Carga Y of the third load of ponte.dat, left in its editor.
    void CargaDigitada() { DigitaSemConfirmar("StringGrid6", 3, 3, "-300"); }
    std::string CargaY3() { return p->janela.Estado().GradeDoCaso(1).Celula(3, 3); }

    PastaAtualTemporaria pasta_;
    std::unique_ptr<Programa> p;
    QString ponte, outro;
    std::string original;
};

// Each road that drops the tables asks first, and the question sees the
// value still in the editor.
TEST_F(EditorAberto, QuemDescartaAsTabelasPerguntaPeloValorNoEditor)
{
    struct Caminho {
        const char* nome;
        std::function<void(Programa&, const QString&)> segue;
    };
    const Caminho caminhos[] = {
        {"fechar", [](Programa& p, const QString&) { p.janela.close(); }},
        {"Novo", [](Programa& p, const QString&) { p.Dispara("Novo1"); }},
        {"Abrir", [](Programa& p, const QString& outro) { p.dialogos.aAbrir = {outro}; p.Dispara("Abrir2"); }},
        {"analisa dados", [](Programa& p, const QString&) { p.Dispara("analisadados1"); }},
        {"Recentes", [](Programa& p, const QString&) { p.EscolheRecente(1); }},
    };
    for (const Caminho& c : caminhos) {
        p->janela.show();
        CargaDigitada();
        p->dialogos.perguntas.clear();
        p->dialogos.respostas = {Resposta::Cancelar};
        c.segue(*p, outro);
        EXPECT_EQ(p->dialogos.perguntas, QStringList{"Salvar as alterações em " + ponte + "?"}) << c.nome;
        EXPECT_EQ(CargaY3(), "-300") << c.nome;
        EXPECT_TRUE(p->janela.isVisible()) << c.nome;
        QCoreApplication::processEvents();
        EXPECT_EQ(p->janela.windowTitle(), "*" + ponte) << c.nome;
    }
}

// Calcular asks to save the value first; Sim puts it into the file and
// the report, which then agree with the tables.
TEST_F(EditorAberto, CalcularSalvaOValorNoEditorAntesDeAnalisar)
{
    CargaDigitada();
    p->dialogos.respostas = {Resposta::Sim};
    p->Dispara("Calcula1");
    EXPECT_EQ(p->dialogos.perguntas, QStringList{"As tabelas foram alteradas. Salvar antes de calcular?"});
    EXPECT_NE(LeBytes("ponte.dat").find("-300"), std::string::npos);
    EXPECT_EQ(p->janela.windowTitle(), ponte);
    EXPECT_NE(p->Resultados(), QString());
    EXPECT_FALSE(p->janela.HaAlteracoes());
}

// The report's document and the CSV see the value in the editor: the
// tables then differ from what was analysed, and each command asks to
// save and calculate again; Sim writes the document of the new value.
TEST_F(EditorAberto, DocumentosVeemOValorNoEditor)
{
    for (const char* acao : {"ExportarRelatorio1", "ExportarResultados1", "Imprimir1", "VisualizarImpressao1"}) {
        CargaDigitada();
        p->dialogos.perguntas.clear();
        p->dialogos.respostas = {Resposta::Cancelar};
        p->Dispara(acao);
        EXPECT_EQ(p->dialogos.perguntas.size(), 1) << acao;
        EXPECT_TRUE(p->dialogos.perguntas.value(0).startsWith("As tabelas mudaram desde o último cálculo.")) << acao;
        EXPECT_EQ(CargaY3(), "-300") << acao;
        p->Dispara("Desfazer1");
    }
    CargaDigitada();
    p->dialogos.respostas = {Resposta::Sim};
    p->dialogos.escolhasCsv = {EscolhaCsv{Local("r.csv")}};
    p->Dispara("ExportarResultados1");
    EXPECT_NE(LeBytes("ponte.dat").find("-300"), std::string::npos);
    EXPECT_TRUE(ArquivoExiste("r.csv"));
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
}

// Salvar, Verificar estrutura, another tab and another load case keep the
// value too.
TEST_F(EditorAberto, SalvarVerificarTrocarDeAbaEDeCasoGuardamOValor)
{
    CargaDigitada();
    p->dialogos.aSalvar = {ponte};
    p->Dispara("Salvar1");
    EXPECT_NE(LeBytes("ponte.dat").find("-300"), std::string::npos);

    DigitaSemConfirmar("StringGrid6", 3, 3, "-400");
    p->dialogos.respostas = {Resposta::Cancelar};
    p->Dispara("VerificarEstrutura1");
    EXPECT_EQ(p->dialogos.perguntas, QStringList{"As tabelas foram alteradas. Salvar antes de verificar?"});
    EXPECT_EQ(CargaY3(), "-400");

    DigitaSemConfirmar("StringGrid6", 3, 3, "-500");
    p->Filho<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_FALSE(Grade("StringGrid6")->Editando());
    EXPECT_EQ(CargaY3(), "-500");

    DigitaSemConfirmar("StringGrid6", 3, 3, "-600");
    p->Clica("NovoCaso");
    ASSERT_EQ(p->janela.Estado().NumCasos(), 2);
    EXPECT_EQ(CargaY3(), "-600");
    auto* casos = p->Filho<QComboBox>("CasoCarga");
    casos->setCurrentIndex(0);
    emit casos->activated(0);
    EXPECT_EQ(p->Celula("StringGrid6", 3, 3), "-600");
}

// The editor a person opens with a second click on the current cell, after
// a pause, typed into and left open: closing the window asks for the value,
// and Calcular saves it before it analyses.
TEST_F(EditorAberto, ValorNumEditorAbertoPorUmSegundoCliqueChegaAosComandos)
{
    const QString relatorio = p->Resultados();
    GradeEntrada* g = Grade("StringGrid6");
    p->MostraAbaDe(g);
    const QPoint centro = g->visualRect(g->model()->index(2, 2)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::qWait(QApplication::doubleClickInterval() + 600);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    ASSERT_TRUE(g->Editando());
    for (const QChar tecla : QString("-300")) QTest::keyClicks(QApplication::focusWidget(), QString(tecla));
    ASSERT_TRUE(g->Editando());

    p->dialogos.respostas = {Resposta::Cancelar};
    p->janela.close();
    EXPECT_EQ(p->dialogos.perguntas, QStringList{"Salvar as alterações em " + ponte + "?"});
    EXPECT_TRUE(p->janela.isVisible());
    EXPECT_EQ(CargaY3(), "-300");

    p->dialogos.perguntas.clear();
    p->dialogos.respostas = {Resposta::Sim};
    p->Dispara("Calcula1");
    EXPECT_EQ(p->dialogos.perguntas, QStringList{"As tabelas foram alteradas. Salvar antes de calcular?"});
    EXPECT_NE(LeBytes("ponte.dat").find("-300"), std::string::npos);
    EXPECT_NE(p->Resultados(), relatorio);
    EXPECT_FALSE(p->janela.HaAlteracoes());
}

// The real timing of a click on the current cell: a second click after the
// double-click interval opens its editor a moment later. Ctrl+V then still
// pastes the block into the table, cell by cell.
TEST_F(EditorAberto, ColarDepoisDeUmaPausaNaCelulaAtualColaOBloco)
{
    GradeEntrada* g = Grade("StringGrid3");
    p->MostraAbaDe(g);
    QApplication::clipboard()->setText("7,5\t8,5\n9,5\t10,5");
    const QPoint centro = g->visualRect(g->model()->index(1, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::qWait(QApplication::doubleClickInterval() + 600);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    ASSERT_TRUE(g->Editando());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g->Editando());
    EXPECT_EQ(p->Celula("StringGrid3", 2, 1), "7.5");
    EXPECT_EQ(p->Celula("StringGrid3", 2, 2), "8.5");
    EXPECT_EQ(p->Celula("StringGrid3", 3, 1), "9.5");
    EXPECT_EQ(p->Celula("StringGrid3", 3, 2), "10.5");
    // One step to undo, back to the file's cells.
    p->Dispara("Desfazer1");
    EXPECT_FALSE(p->janela.HaAlteracoes());
}

// On a new table the first cell is already current: one click on it, then
// Ctrl+V, pastes the block.
TEST_F(EditorAberto, NumaTabelaNovaCliqueNaPrimeiraCelulaEColar)
{
    p->dialogos.respostas = {Resposta::Nao};
    p->Dispara("Novo1");
    GradeEntrada* g = Grade("StringGrid3");
    g->setCurrentIndex(g->model()->index(0, 0));
    QApplication::clipboard()->setText("1\t2\n3\t4\n");
    const QPoint centro = g->visualRect(g->model()->index(0, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p->Linhas("StringGrid3"), 2);
    EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "1");
    EXPECT_EQ(p->Celula("StringGrid3", 2, 2), "4");
}

// An editor takes one value: a tab or a line break put into it by any road
// (a middle-button paste, the editor's own menu) is refused.
TEST_F(EditorAberto, OEditorDeUmaCelulaRecusaTabulacaoEQuebraDeLinha)
{
    QLineEdit* editor = DigitaSemConfirmar("StringGrid3", 1, 1, "5");
    ASSERT_NE(editor, nullptr);
    for (const char* bloco : {"7\t8", "7\n8", "7\r\n"}) {
        editor->insert(QString::fromLatin1(bloco));
        EXPECT_EQ(editor->text(), "5") << bloco;
    }
}

// Tab on the last cell of the last row gives one more row, as a
// spreadsheet does: the count rises, the new row is numbered, its first
// cell is current, and one Desfazer takes it back.
TEST_F(EditorAberto, TabNaUltimaCelulaAcrescentaUmaLinha)
{
    GradeEntrada* g = Grade("StringGrid4");
    p->MostraAbaDe(g);
    const int linhas = p->Linhas("StringGrid4");
    g->setCurrentIndex(g->model()->index(linhas - 1, 3));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(p->Linhas("StringGrid4"), linhas + 1);
    EXPECT_EQ(p->Filho<QLineEdit>("Edit5")->text(), QString::number(linhas + 1));
    EXPECT_EQ(p->Celula("StringGrid4", linhas + 1, 0), QString::number(linhas + 1));
    EXPECT_EQ(p->Celula("StringGrid4", linhas + 1, 3), "1");
    EXPECT_EQ(g->currentIndex(), g->model()->index(linhas, 0));

    // From an open editor too: the typed value is kept and the next row's
    // first cell opens.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    ASSERT_TRUE(g->Editando());
    for (int c = 0; c < 3; ++c) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->Linhas("StringGrid4"), linhas + 2);
    EXPECT_EQ(p->Celula("StringGrid4", linhas + 1, 1), "7");
    EXPECT_EQ(p->Celula("StringGrid4", linhas + 1, 4), "9");

    g->ConcluiEdicao();
    p->Dispara("Desfazer1");
    EXPECT_EQ(p->Linhas("StringGrid4"), linhas + 1);
}

// A count box typed key by key: an empty box or a sign is a count not
// finished, no error; a box left with text that is no count says so in
// Portuguese and goes back to the count.
TEST_F(EditorAberto, ContagemDigitadaSoValeQuandoEhUmNumero)
{
    QLineEdit* caixa = p->Filho<QLineEdit>("Edit5");
    const QString contagem = caixa->text();
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClicks(caixa, "-");
    EXPECT_TRUE(p->dialogos.erros.isEmpty());
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty());
    EXPECT_EQ(p->Linhas("StringGrid4"), contagem.toInt());
    QTest::keyClicks(caixa, "x");
    Grade("StringGrid4")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->dialogos.mensagens,
              QStringList{"A quantidade \"-x\" não é válida: use um número de 0 a 100000."});
    EXPECT_EQ(caixa->text(), contagem);
    EXPECT_TRUE(p->dialogos.erros.isEmpty());
    EXPECT_FALSE(p->janela.HaAlteracoes());
}

// Retyping a count passes through smaller ones: the rows it passes keep
// their sections and materials.
TEST_F(EditorAberto, RedigitarAContagemNaoMudaAsBarras)
{
    CopiaParaAqui(Exemplo("limite.dat"), "limite.dat");
    p->dialogos.aAbrir = {Local("limite.dat")};
    p->Dispara("Abrir2");
    const QString secao4 = p->Celula("StringGrid4", 4, 3);
    ASSERT_EQ(secao4, "2");
    p->Digita("Edit5", "4");
    p->Digita("Edit5", "500");
    EXPECT_EQ(p->Celula("StringGrid4", 4, 3), secao4);
    EXPECT_EQ(p->Linhas("StringGrid4"), 500);
    EXPECT_FALSE(p->janela.HaAlteracoes());
}

} // namespace
