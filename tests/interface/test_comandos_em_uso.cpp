// The commands as a person meets them: a read that stopped never lets a
// mixture of two files be saved over one of them, a new structure is saved
// before it is analysed and then drawn, the warnings of a calculation open
// their list, the list of findings keeps off the tables, the save dialog
// proposes the open file, the usual keys, a status bar that a command
// clears, and the file dialog's dates in Portuguese.
#include <QAbstractProxyModel>
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "entrada/Contagem.h"
#include "controles/DialogoArquivos.h"
#include "controles/PosicaoJanela.h"
#include "interface/ApoioJanela.h"
#include "interface/GradeEntrada.h"

namespace {

class ComandosEmUso : public ::testing::Test {
protected:
    void SetUp() override { p = std::make_unique<Programa>(); }
    void TearDown() override { p.reset(); }

    // ponte.dat read whole, then a copy of tres-barras.dat whose last load
    // is written with a decimal comma: the second read stops at the loads,
    // after the nodes, bars and supports of the new file replaced ponte's.
    void LeituraInterrompida()
    {
        p->dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
        p->Dispara("Abrir2");
        std::string texto = LeBytes(Exemplo("tres-barras.dat"));
        const std::string carga = "-20\r\n";
        texto.replace(texto.rfind(carga), carga.size(), "100,0\r\n");
        GravaBytes("virgula.dat", texto);
        virgula = Local("virgula.dat");
        p->dialogos.aAbrir = {virgula};
        p->Dispara("Abrir2");
        ASSERT_EQ(p->dialogos.mensagens.size(), 1);
        ASSERT_TRUE(p->dialogos.mensagens[0].startsWith("Leitura interrompida na etapa"))
            << p->dialogos.mensagens[0].toStdString();
        p->dialogos.mensagens.clear();
    }

    PastaAtualTemporaria pasta_;
    std::unique_ptr<Programa> p;
    QString virgula;
};

// After a stopped read the caption says so, and no road writes the tables
// to that file without the save dialog, which proposes its name after the
// user is told the tables are not its contents.
TEST_F(ComandosEmUso, MisturaDeUmaLeituraInterrompidaSoSeSalvaPeloDialogo)
{
    LeituraInterrompida();
    const std::string lido = LeBytes("virgula.dat");
    EXPECT_EQ(p->janela.windowTitle(), virgula + " — leitura interrompida");
    p->DigitaCelula("StringGrid3", 1, 1, "0.25");
    QCoreApplication::processEvents();
    EXPECT_EQ(p->janela.windowTitle(), "*" + virgula + " — leitura interrompida");

    // Closing: Sim goes to the dialog, which proposes the file's name; the
    // dialog cancelled, nothing is written and the window stays.
    p->dialogos.respostas = {Resposta::Sim};
    p->janela.close();
    ASSERT_EQ(p->dialogos.perguntas.size(), 1);
    EXPECT_TRUE(p->dialogos.perguntas[0].contains("A leitura de " + virgula + " foi interrompida"))
        << p->dialogos.perguntas[0].toStdString();
    EXPECT_EQ(p->dialogos.nomesPropostos, QStringList{virgula});
    EXPECT_TRUE(p->janela.isVisible());
    EXPECT_EQ(LeBytes("virgula.dat"), lido);

    // Salvar tells the same before its dialog.
    p->Dispara("Salvar1");
    ASSERT_EQ(p->dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p->dialogos.mensagens[0].contains("não são o conteúdo desse arquivo"));
    EXPECT_EQ(p->dialogos.nomesPropostos.size(), 2);
    EXPECT_EQ(LeBytes("virgula.dat"), lido);

    // Calcular refuses the mixture and saves nothing.
    p->dialogos.mensagens.clear();
    p->dialogos.respostas = {Resposta::Sim};
    p->Dispara("Calcula1");
    EXPECT_EQ(p->dialogos.nomesPropostos.size(), 2);
    EXPECT_EQ(LeBytes("virgula.dat"), lido);
    EXPECT_FALSE(ArquivoExiste("virgula.sai"));

    // Saved under another name, the tables are that file: the caption says so.
    p->dialogos.aSalvar = {Local("mista.dat")};
    p->Dispara("Salvar1");
    EXPECT_EQ(p->janela.windowTitle(), Local("mista.dat"));
}

// After a stopped read the settings dialog and the shift arrows, which
// would draw the mixture, say why they do not.
TEST_F(ComandosEmUso, ConfiguracaoESetasDepoisDeUmaLeituraInterrompidaDizemPorQueNaoDesenham)
{
    LeituraInterrompida();
    p->Clica("SpeedButton6");
    p->ClicaSpinner("UpDown9", +1);
    ASSERT_EQ(p->dialogos.mensagens.size(), 2);
    for (const QString& m : p->dialogos.mensagens)
        EXPECT_TRUE(m.startsWith("A leitura de " + virgula + " foi interrompida")) << m.toStdString();
    EXPECT_TRUE(EmBranco(p->Figura()));
}

// A new structure: Calcular offers the save dialog (proposing "teste"),
// then analyses the file saved and draws it.
TEST_F(ComandosEmUso, EstruturaNovaSeSalvaAntesDeCalcularEEntaoSeDesenha)
{
    ConfiguracaoDesenho outra;
    EstadoEntrada lido(outra);
    CopiaParaAqui(Exemplo("tres-barras.dat"), "tres.dat");
    ASSERT_TRUE(ExecutaAbrir(lido, "tres.dat", {}).Concluido());
    EstadoEntrada& estado = p->janela.Estado();
    for (Tabela t : TodasAsTabelas) {
        DefineTextoContagem(estado, t, lido.Caixa(t).Texto);
        for (int l = 1; l < lido.Grade(t).NumLinhas(); ++l)
            for (int c = 1; c < lido.Grade(t).NumColunas(); ++c)
                estado.Grade(t).DefineCelula(c, l, lido.Grade(t).Celula(c, l));
    }

    p->Dispara("Calcula1");  // the dialog cancelled: nothing happens
    EXPECT_EQ(p->dialogos.nomesPropostos, QStringList{"teste"});
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty());
    EXPECT_TRUE(p->Resultados().isEmpty());

    p->dialogos.aSalvar = {Local("nova.dat")};
    p->Dispara("Calcula1");
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
    EXPECT_TRUE(ArquivoExiste("nova.sai"));
    EXPECT_TRUE(p->Resultados().contains("Esforcos nos Elementos:1"));
    EXPECT_EQ(p->AbaAtual(), "TabSheet5");
    EXPECT_FALSE(EmBranco(p->Figura()));
}

// Salvar then Calcular, as a person does with a structure typed from
// nothing: the drawing shows the structure analysed.
TEST_F(ComandosEmUso, SalvarECalcularDesenhaAEstruturaSalva)
{
    p->dialogos.aAbrir = {CopiaParaAqui(Exemplo("tres-barras.dat"), "tres.dat")};
    p->Dispara("Abrir2");
    p->dialogos.respostas = {Resposta::Nao};
    p->Dispara("Novo1");
    ASSERT_TRUE(EmBranco(p->Figura()));
    p->Digita("Edit4", "2");
    p->DigitaCelula("StringGrid3", 2, 1, "4");
    p->DigitaCelula("StringGrid3", 1, 1, "0");
    p->DigitaCelula("StringGrid3", 1, 2, "0");
    p->DigitaCelula("StringGrid3", 2, 2, "0");
    p->DigitaCelula("StringGrid4", 1, 1, "1");
    p->DigitaCelula("StringGrid4", 1, 2, "2");
    p->DigitaCelula("StringGrid5", 1, 1, "1");
    p->DigitaCelula("StringGrid5", 1, 2, "11");
    p->DigitaCelula("StringGrid6", 1, 1, "2");
    p->DigitaCelula("StringGrid6", 1, 2, "5");
    p->DigitaCelula("StringGrid6", 1, 3, "0");
    p->Digita("Edit6", "2");
    p->DigitaCelula("StringGrid5", 2, 1, "2");
    p->DigitaCelula("StringGrid5", 2, 2, "01");
    p->dialogos.aSalvar = {Local("barra.dat")};
    p->Dispara("Salvar1");
    ASSERT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
    p->Dispara("Calcula1");
    ASSERT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p->AbaAtual(), "TabSheet5");
    EXPECT_FALSE(EmBranco(p->Figura()));
}

// tres-barras.dat with loads on its supports' restrained directions.
QString CargasNosApoios()
{
    std::string texto = LeBytes(Exemplo("tres-barras.dat"));
    const std::string cargas = "----Carregamento ---- = 2\r\n";
    const auto inicio = texto.find(cargas);
    texto.replace(inicio, std::string::npos,
                  cargas.substr(0, cargas.size() - 3) + "3\r\n         1              5             -7\r\n"
                                                       "         2              5             -9\r\n"
                                                       "         3             10            -20\r\n");
    GravaBytes("cargas.dat", texto);
    return Local("cargas.dat");
}

// The warnings of a calculation: a short message with their count, and the
// list of findings open with every one of them.
TEST_F(ComandosEmUso, AvisosDoCalculoAbremALista)
{
    p->dialogos.aAbrir = {CargasNosApoios()};
    p->Dispara("Abrir2");
    ASSERT_EQ(p->dialogos.mensagens.size(), 1) << p->dialogos.mensagens.join('|').toStdString();
    const QString mensagem = p->dialogos.mensagens[0];
    EXPECT_FALSE(mensagem.contains('\n')) << mensagem.toStdString();
    auto* lista = p->janela.findChild<QDialog*>("Verificacao");
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    const auto* linhas = lista->findChild<QListWidget*>("ListaConstatacoes");
    int avisos = 0;
    for (int i = 0; i < linhas->count(); ++i) avisos += linhas->item(i)->text().startsWith("aviso") ? 1 : 0;
    ASSERT_GT(avisos, 0);
    EXPECT_EQ(mensagem, avisos == 1 ? QString("Cálculo efetuado com 1 aviso")
                                    : QString("Cálculo efetuado com %1 avisos").arg(avisos));
}

// The list of findings goes beside the main window when the screen has room
// on either side, else where it covers no table, never over the row shown
// (made shorter when it must).
TEST(PosicaoDaLista, AoLadoDaJanelaSenaoForaDasTabelasNuncaSobreALinha)
{
    const QSize lista(568, 310);
    struct Caso {
        const char* nome;
        QRect area, janela, tabelas, linha;
    };
    const Caso casos[] = {
        {"1920 × 1080: ao lado", {0, 0, 1920, 1080}, {520, 270, 802, 571}, {528, 380, 554, 355}, {}},
        {"1280 × 800: ao lado, mais estreita", {0, 0, 1280, 800}, {478, 229, 802, 571}, {486, 340, 554, 355}, {}},
        {"1280 × 800, linha escolhida", {0, 0, 1280, 800}, {478, 229, 802, 571}, {486, 340, 554, 355},
         {486, 500, 554, 24}},
        {"800 × 600: a janela enche a tela", {0, 0, 800, 600}, {0, 0, 800, 571}, {8, 110, 554, 455},
         {8, 300, 554, 24}},
    };
    for (const Caso& c : casos) {
        QList<QRect> evitar{c.janela, c.tabelas};
        if (c.linha.isValid()) evitar << c.linha;
        const QRect lugar =
            LugarQueNaoCobre(c.area, lista, evitar, {c.janela.right() + 8, c.janela.top()}, QSize(360, 150));
        EXPECT_TRUE(c.area.contains(lugar)) << c.nome;
        EXPECT_GE(lugar.height(), 150) << c.nome;
        EXPECT_GE(lugar.width(), 360) << c.nome;
        if (c.linha.isValid()) {
            EXPECT_FALSE(lugar.intersects(c.linha)) << c.nome;
        } else {
            EXPECT_FALSE(lugar.intersects(c.tabelas)) << c.nome;
        }
        if (c.area.width() >= 1280) {
            EXPECT_FALSE(lugar.intersects(c.janela)) << c.nome;  // beside it, narrowed if need be
        }
    }
}

// A double-click on a finding shows its row; the list never covers it.
TEST_F(ComandosEmUso, ListaNuncaCobreALinhaMostrada)
{
    p->dialogos.aAbrir = {CargasNosApoios()};
    p->Dispara("Abrir2");
    p->dialogos.mensagens.clear();
    p->Dispara("VerificarEstrutura1");
    auto* lista = p->janela.findChild<QDialog*>("Verificacao");
    ASSERT_NE(lista, nullptr);
    auto* linhas = lista->findChild<QListWidget*>("ListaConstatacoes");
    QListWidgetItem* comLinha = nullptr;
    for (int i = 0; i < linhas->count() && !comLinha; ++i)
        if (linhas->item(i)->text().contains("nó")) comLinha = linhas->item(i);
    ASSERT_NE(comLinha, nullptr);
    emit linhas->itemDoubleClicked(comLinha);
    QCoreApplication::processEvents();
    GradeEntrada* grade = nullptr;
    for (auto* g : p->janela.findChildren<GradeEntrada*>())
        if (g->isVisible() && g->selectionModel()->hasSelection()) grade = g;
    ASSERT_NE(grade, nullptr);
    const int linha = grade->selectionModel()->selectedRows().value(0).row();
    const QRect naTela(grade->viewport()->mapToGlobal(grade->visualRect(grade->model()->index(linha, 0)).topLeft()),
                       QSize(grade->viewport()->width(), grade->rowHeight(linha)));
    EXPECT_FALSE(lista->frameGeometry().intersects(naTela));
}

// The main window moved or maximised after the list was placed: the list
// opened again, closed meanwhile or left open, is placed anew off the
// tables; one the user put clear of the window stays where it was put.
TEST_F(ComandosEmUso, ListaAbertaDeNovoSaiDeCimaDasTabelas)
{
    p->dialogos.aAbrir = {CargasNosApoios()};
    p->Dispara("Abrir2");
    auto* lista = p->janela.findChild<QDialog*>("Verificacao");
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->isVisible());
    auto* grade = p->Filho<GradeEntrada>("StringGrid6");
    p->MostraAbaDe(grade);
    const QRect tabelas(grade->mapToGlobal(QPoint(0, 0)), grade->size());
    for (const bool fechada : {true, false}) {
        if (fechada) lista->hide();
        lista->move(tabelas.topLeft());
        ASSERT_TRUE(lista->frameGeometry().intersects(tabelas));
        p->Dispara("VerificarEstrutura1");
        EXPECT_TRUE(lista->isVisible()) << fechada;
        EXPECT_FALSE(lista->frameGeometry().intersects(tabelas)) << fechada;
    }
    const QRect janela = p->janela.frameGeometry();
    const QPoint fora(janela.left(), janela.bottom() + 1);
    lista->hide();
    lista->move(fora);
    ASSERT_FALSE(lista->frameGeometry().intersects(janela));
    p->Dispara("VerificarEstrutura1");
    EXPECT_EQ(lista->pos(), fora);
}

// Salvar proposes the open file's name, "teste" for a new structure.
TEST_F(ComandosEmUso, SalvarPropoeONomeDoArquivoAberto)
{
    const QString ponte = CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");
    p->dialogos.aAbrir = {ponte};
    p->Dispara("Abrir2");
    p->Dispara("Salvar1");
    p->Dispara("Novo1");
    p->Dispara("Salvar1");
    EXPECT_EQ(p->dialogos.nomesPropostos, (QStringList{ponte, "teste"}));
}

TEST_F(ComandosEmUso, AtalhosDeTecladoDosComandos)
{
    const std::pair<const char*, QKeySequence> atalhos[] = {
        {"Novo1", QKeySequence("Ctrl+N")},   {"Abrir2", QKeySequence("Ctrl+O")},
        {"Salvar1", QKeySequence("Ctrl+S")}, {"Calcula1", QKeySequence("F9")},
        {"desenhaestrutura1", QKeySequence("F5")}, {"Imprimir1", QKeySequence("Ctrl+P")},
    };
    for (const auto& [acao, tecla] : atalhos) EXPECT_EQ(p->Filho<QAction>(acao)->shortcut(), tecla) << acao;

    // F9 reaches Calcula from the tables, a cell's editor open.
    p->janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p->janela));
    auto* grade = p->Filho<GradeEntrada>("StringGrid3");
    grade->setFocus();
    QTest::keyClicks(grade, "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(p->dialogos.nomesPropostos, QStringList{"teste"});
    EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "3");
}

// "Colados ..." stays until a command: Novo, Abrir, Calcular clear it.
TEST_F(ComandosEmUso, UmComandoLimpaABarraDeEstado)
{
    auto* barra = p->Filho<QStatusBar>("StatusBar1");
    for (const char* acao : {"Novo1", "Abrir2", "Calcula1"}) {
        barra->showMessage("Colados 4 valores");
        p->dialogos.respostas = {Resposta::Nao};
        p->Dispara(acao);
        EXPECT_EQ(barra->currentMessage(), QString()) << acao;
    }
}

// The file list of the dialogs gives its dates in Portuguese, in whatever
// locale the system started.
TEST_F(ComandosEmUso, DatasDoDialogoDeArquivosEmPortugues)
{
    CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");
    QFileDialog dialogo(nullptr, QString(), QDir::currentPath(), "Arquivos de dados (*.dat)");
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    PreparaDialogoDeArquivos(dialogo);
    dialogo.show();
    auto* arquivos = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(arquivos, nullptr);
    const QModelIndex origem = arquivos->index(Local("ponte.dat"));
    QTRY_VERIFY_WITH_TIMEOUT(arquivos->data(origem.siblingAtColumn(3)).toString() != QString(), 5000);
    ASSERT_NE(dialogo.proxyModel(), nullptr);
    const QModelIndex ponte = dialogo.proxyModel()->mapFromSource(origem);
    ASSERT_TRUE(ponte.isValid());
    const QString data = ponte.siblingAtColumn(3).data().toString();
    const QDateTime modificado = QFileInfo("ponte.dat").lastModified();
    EXPECT_EQ(data, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(modificado, QLocale::ShortFormat));
    EXPECT_TRUE(data.contains(modificado.toString("dd/MM/yyyy"))) << data.toStdString();
    const QString tamanho = ponte.siblingAtColumn(1).data().toString();
    EXPECT_EQ(tamanho, QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(QFileInfo("ponte.dat").size()));
}

} // namespace
