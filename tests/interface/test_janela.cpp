// The main window and its commands, driven through their widgets.
#include <filesystem>

#include <clocale>
#include <new>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "desenho/DesenhaEstrutura.h"
#include "interface/ApoioJanela.h"
#include "desenho/PintaDesenho.h"
#include "texto/Cp1252.h"

namespace {

// Each test in a folder of its own, which is also the current folder, and
// with settings of its own.
class Janela : public ::testing::Test {
private:
    PastaAtualTemporaria pasta_;
    ConfiguracoesTemporarias configuracoes_;
};

// The report file as the results view shows it.
QString ComoTexto(const std::string& bytes)
{
    return QString::fromStdString(Cp1252ParaUtf8(bytes)).remove('\r');
}

int PrimeiraColunaDesenhada(const QImage& figura)
{
    for (int x = 0; x < figura.width(); ++x)
        for (int y = 0; y < figura.height(); ++y)
            if (figura.pixel(x, y) != qRgb(255, 255, 255)) return x;
    return -1;
}

TEST_F(Janela, AoAbrirMostraAbaBarrasTabelasComUmaLinhaETituloQuovara)
{
    Programa p;
    EXPECT_EQ(p.AbaAtual(), "TabSheet2");
    EXPECT_EQ(p.janela.windowTitle(), "Quovara");
    EXPECT_EQ(p.janela.centralWidget()->size(), QSize(800, 500));
    EXPECT_EQ(p.Celula("StringGrid1", 0, 1), "E");
    EXPECT_EQ(p.Celula("StringGrid1", 1, 0), "1");
    EXPECT_EQ(p.Celula("StringGrid1", 1, 1), "1.00");
    EXPECT_EQ(p.Celula("StringGrid4", 1, 3), "1");
    EXPECT_EQ(p.Filho<QLineEdit>("Edit8")->text(), "----Carregamento ----");
    EXPECT_TRUE(EmBranco(p.Figura()));
    EXPECT_EQ(p.Figura().size(), QSize(787, 379));
}

TEST_F(Janela, AbrirOExemploEnchesTabelasDesenhaECalcula)
{
    Programa p;
    const QString arquivo = CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "exemplo.dat");
    p.dialogos.aAbrir = {arquivo};
    p.Dispara("Abrir2");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.janela.windowTitle(), arquivo);
    EXPECT_EQ(p.janela.NomeArquivoAtual(), arquivo);
    EXPECT_EQ(p.Filho<QLineEdit>("Edit4")->text(), "3");
    EXPECT_EQ(p.Celula("StringGrid3", 3, 1), "2");
    EXPECT_EQ(p.Celula("StringGrid3", 3, 2), "3");
    EXPECT_EQ(p.Celula("StringGrid5", 2, 2), "01");
    EXPECT_EQ(p.Celula("StringGrid2", 1, 1), "0.001");
    EXPECT_EQ(p.config().findChild<QLineEdit*>("Edit1")->text().isEmpty(), false);
    EXPECT_EQ(p.configuracao.Titulo, "Treliça de exemplo");
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");
    EXPECT_FALSE(EmBranco(p.Figura()));
    EXPECT_TRUE(ArquivoExiste("desenho.wmf"));
    const QString resultados = p.Resultados();
    for (const char* palavra : {"deflexão", "reações", "Esforço", "Área"})
        EXPECT_TRUE(resultados.contains(QString::fromUtf8(palavra))) << palavra;
    EXPECT_EQ(resultados, ComoTexto(LeBytes("exemplo.sai")));
}

TEST_F(Janela, PalavraChaveAusenteMostraSuaMensagemELeituraSegue)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(DadoTeste("barras-sem-palavra-chave.dat"), "d.dat")};
    p.Dispara("Abrir2");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_EQ(p.dialogos.mensagens[0], "Erro nas incidências das barras BARRAS =     3");
    EXPECT_EQ(p.Linhas("StringGrid4"), 3);
    EXPECT_FALSE(p.Resultados().isEmpty());
}

TEST_F(Janela, ArquivoQueParaALeituraEAvisadoSemDesenhoNemCalculo)
{
    Programa p;
    const QString arquivo = CopiaParaAqui(DadoTeste("virgula-decimal.dat"), "v.dat");
    p.dialogos.aAbrir = {arquivo};
    p.Dispara("Abrir2");
    EXPECT_EQ(p.dialogos.mensagens, QStringList{"Leitura interrompida na etapa 4 (LerPropElasticas)\n"
                                              "linha 12: \"2,5\" não é um número real — use ponto como separador decimal"});
    EXPECT_EQ(p.janela.windowTitle(), arquivo + " — leitura interrompida");
    EXPECT_TRUE(EmBranco(p.Figura()));
    EXPECT_FALSE(ArquivoExiste("desenho.wmf"));
    EXPECT_FALSE(ArquivoExiste("v.sai"));
    EXPECT_EQ(p.AbaAtual(), "TabSheet2");
    EXPECT_EQ(p.Linhas("StringGrid3"), 1);  // tables as they were

    // "analisa dados" reads the same file again and says the same.
    p.dialogos.mensagens.clear();
    p.Dispara("analisadados1");
    EXPECT_EQ(p.dialogos.mensagens, QStringList{"Leitura interrompida na etapa 4 (LerPropElasticas)\n"
                                              "linha 12: \"2,5\" não é um número real — use ponto como separador decimal"});
}

TEST_F(Janela, ArquivoQueNaoAbreDizNaoFoiPossivelAbrir)
{
    Programa p;
    p.dialogos.aAbrir = {Local("nao-existe.dat")};
    p.Dispara("Abrir2");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith("Não foi possível abrir\n"));
    EXPECT_EQ(p.janela.windowTitle(), Local("nao-existe.dat"));

    // "analisa dados" on it: the general error box with the system's reason.
    p.Dispara("analisadados1");
    ASSERT_EQ(p.dialogos.erros.size(), 1);
    EXPECT_TRUE(p.dialogos.erros[0].contains("arquivo ou pasta inexistente"));
    EXPECT_TRUE(p.dialogos.erros[0].endsWith('.'));
}

TEST_F(Janela, DialogosCanceladosNaoMudamNada)
{
    Programa p;
    p.Dispara("Abrir2");
    p.Dispara("Salvar1");
    EXPECT_EQ(p.janela.windowTitle(), "Quovara");
    EXPECT_TRUE(p.janela.NomeArquivoAtual().isEmpty());
    EXPECT_EQ(p.dialogos.nomesPropostos, QStringList{"teste"});
}

// With no current file: Desenhar does nothing, Calcular asks for a name
// first (the dialog cancelled, nothing is analysed), "analisa dados" says
// there is no file to read.
TEST_F(Janela, SemArquivoAtualDesenharNadaFazECalcularPedeUmNome)
{
    Programa p;
    p.Dispara("desenhaestrutura1");
    EXPECT_EQ(p.AbaAtual(), "TabSheet2");
    EXPECT_FALSE(ArquivoExiste("desenho.wmf"));
    p.Dispara("Calcula1");
    EXPECT_EQ(p.dialogos.nomesPropostos, QStringList{"teste"});
    p.Dispara("analisadados1");
    EXPECT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_FALSE(ArquivoExiste(".sai"));
    EXPECT_FALSE(ArquivoExiste("teste.sai"));
}

TEST_F(Janela, SalvarEReabrir)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
    p.Dispara("Abrir2");
    p.Digita("Edit8", "Carga de teste");
    p.DigitaCelula("StringGrid6", 1, 3, "-250");
    p.dialogos.aSalvar = {Local("nova.dat")};
    p.Clica("SpeedButton3");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.janela.windowTitle(), Local("nova.dat"));
    EXPECT_EQ(p.janela.NomeArquivoAtual(), Local("nova.dat"));
    const std::string salvo = LeBytes("nova.dat");
    EXPECT_NE(salvo.find("Carga de teste = 5\r\n"), std::string::npos);
    EXPECT_NE(salvo.find("         2              0           -250\r\n"), std::string::npos);

    Programa outro;
    outro.dialogos.aAbrir = {Local("nova.dat")};
    outro.Dispara("Abrir2");
    EXPECT_EQ(outro.Celula("StringGrid6", 1, 3), "-250");
    EXPECT_EQ(outro.Filho<QLineEdit>("Edit8")->text(), "Carga de teste");
    // The save dialog proposes the name chosen last.
    p.Clica("SpeedButton3");
    EXPECT_EQ(p.dialogos.nomesPropostos.last(), Local("nova.dat"));
}

TEST_F(Janela, SalvarQueFalhaAvisaEAindaAssimMudaALegenda)
{
    Programa p;
    p.dialogos.aSalvar = {Local("pasta-que-nao-existe/x.dat")};
    p.Dispara("Salvar1");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith("Não foi possível salvar\n"));
    EXPECT_EQ(p.janela.windowTitle(), Local("pasta-que-nao-existe/x.dat"));
}

TEST_F(Janela, CalculoDeTrelicaInstavelAvisaComODetalheEMantemResultados)
{
    Programa p;
    GravaBytes("instavel.dat", LinhasCrLf({"TRELIÇA", "Barra solta", "COORDENADAS DOS NÓS =     2",
                                           "    1              0              0", "    2              0              1",
                                           "INCIDÊNCIAS DAS BARRAS =     1", "       1       1       2       1       1",
                                           "PROPRIEDADES ELÁSTICAS =     1", "         1                 200",
                                           "PROPRIEDADES SEÇÕES =     1", "         1                   1",
                                           "CONDIÇÕES DE CONTORNO =     2", "  1   01           0           0",
                                           "  2   11           0           0", "CARREGAMENTO =     1",
                                           "----Carregamento ---- = 0"}));
    p.Filho<QPlainTextEdit>("RichEdit1")->setPlainText("antes");
    p.dialogos.aAbrir = {Local("instavel.dat")};
    p.Dispara("Abrir2");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith("Dados incorretos. Cálculo não efetuado\n"));
    EXPECT_TRUE(p.dialogos.mensagens[0].contains("divisao por zero"));
    EXPECT_TRUE(p.dialogos.mensagens[0].contains(QString::fromUtf8("o nó 1 pode se deslocar na direção x")));
    EXPECT_EQ(p.Resultados(), "antes");
    EXPECT_EQ(LeBytes("instavel.sai"), "");

    // Run on its own, Calcula leaves the tab in front as it was.
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(1);
    p.Clica("SpeedButton4");
    EXPECT_EQ(p.dialogos.mensagens.size(), 2);
    EXPECT_EQ(p.AbaAtual(), "TabSheet2");
    EXPECT_TRUE(p.janela.isVisible());
}

// A count box with letters is a count not finished while it is typed; left
// so (Return, or the focus elsewhere) it says what it holds and the range,
// and goes back to the count.
TEST_F(Janela, ContagemComLetrasDizOQueTemEVoltaAContagem)
{
    Programa p;
    p.Digita("Edit5", "abc");
    EXPECT_TRUE(p.dialogos.erros.isEmpty());
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty());
    EXPECT_EQ(p.Linhas("StringGrid4"), 1);
    EXPECT_EQ(p.Filho<QLineEdit>("Edit5")->text(), "abc");
    QTest::keyClick(p.Filho<QLineEdit>("Edit5"), Qt::Key_Return);
    EXPECT_EQ(p.dialogos.mensagens, QStringList{"A quantidade \"abc\" não é válida: use um número de 0 a 100000."});
    EXPECT_EQ(p.Filho<QLineEdit>("Edit5")->text(), "1");
    EXPECT_EQ(p.Linhas("StringGrid4"), 1);
}

TEST_F(Janela, SpinnerDaContagemEscreveNumeroEPadroes)
{
    Programa p;
    p.ClicaSpinner("UpDown1", +1);
    p.ClicaSpinner("UpDown1", +1);
    EXPECT_EQ(p.Filho<QLineEdit>("Edit2")->text(), "3");
    EXPECT_EQ(p.Linhas("StringGrid1"), 3);
    for (int linha : {2, 3}) {
        EXPECT_EQ(p.Celula("StringGrid1", linha, 0), QString::number(linha));
        EXPECT_EQ(p.Celula("StringGrid1", linha, 1), "1.00");
    }
    // The arrow keys in the box step it too.
    QTest::keyClick(p.Filho<QLineEdit>("Edit2"), Qt::Key_Down);
    EXPECT_EQ(p.Linhas("StringGrid1"), 2);
    EXPECT_TRUE(p.dialogos.erros.isEmpty());
}

TEST_F(Janela, SpinnerDeDeslocamentoMoveODesenho)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "e.dat")};
    p.Dispara("Abrir2");
    const int antes = PrimeiraColunaDesenhada(p.Figura());
    const std::string wmfAntes = LeBytes("desenho.wmf");
    p.ClicaSpinner("UpDown9", +1);
    EXPECT_EQ(PrimeiraColunaDesenhada(p.Figura()), antes + 10);
    EXPECT_NE(LeBytes("desenho.wmf"), wmfAntes);
    EXPECT_EQ(p.Figura(), PintaDesenho(DesenhaEstrutura(p.configuracao, 787, 379, 10), 787, 379));
}

// The road of a person: the worked example of the report typed into the
// tables, saved, calculated and read in "Resultados".
TEST_F(Janela, ExemploDigitadoNasTabelasSalvoECalculado)
{
    Programa p;
    p.DigitaCelula("StringGrid1", 1, 1, "1000");
    p.DigitaCelula("StringGrid2", 1, 1, "1");
    p.Digita("Edit4", "3");
    const char* nos[3][2] = {{"0", "0"}, {"4", "0"}, {"4", "3"}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) p.DigitaCelula("StringGrid3", i + 1, k + 1, nos[i][k]);
    // The bar numbers are written by the count handler: step the count.
    p.ClicaSpinner("UpDown4", +1);
    p.ClicaSpinner("UpDown4", +1);
    const char* barras[3][4] = {{"1", "2", "1", "1"}, {"2", "3", "1", "1"}, {"1", "3", "1", "1"}};
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 4; ++k) p.DigitaCelula("StringGrid4", b + 1, k + 1, barras[b][k]);
    p.Digita("Edit6", "2");
    p.DigitaCelula("StringGrid5", 1, 1, "1");
    p.DigitaCelula("StringGrid5", 1, 2, "11");
    p.DigitaCelula("StringGrid5", 2, 1, "2");
    p.DigitaCelula("StringGrid5", 2, 2, "01");
    p.Digita("Edit7", "2");
    const char* cargas[2][3] = {{"2", "5", "0"}, {"3", "10", "-20"}};
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 3; ++k) p.DigitaCelula("StringGrid6", j + 1, k + 1, cargas[j][k]);
    ASSERT_TRUE(p.dialogos.erros.isEmpty()) << p.dialogos.erros.join('|').toStdString();

    p.dialogos.aSalvar = {Local("tres.dat")};
    p.Dispara("Salvar1");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.Celula("StringGrid1", 1, 1), "1000");  // the read-back's forms
    p.Dispara("Calcula1");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(LeBytes("tres.sai"), RelatorioTresBarras());
    EXPECT_EQ(p.Resultados(), ComoTexto(RelatorioTresBarras()));
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");
}

// The general error box ends its message with a full stop: "analisa dados"
// of a file gone tells the system's reason there.
TEST_F(Janela, ErroGeralAcrescentaPontoFinal)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("tres-barras.dat"), "tres.dat")};
    p.Dispara("Abrir2");
    std::filesystem::remove("tres.dat");
    p.Dispara("analisadados1");
    ASSERT_EQ(p.dialogos.erros.size(), 1);
    EXPECT_TRUE(p.dialogos.erros.last().endsWith("inexistente.")) << p.dialogos.erros.last().toStdString();
}

// The check of the structure: a square without a diagonal, both bottom
// corners fixed, is analysed and then its warnings shown; "Verificar
// estrutura" lists the findings and the equilibrium, and a double-click on
// the mechanism selects its node's row.
TEST_F(Janela, VerificarEstruturaListaLevaALinhaEAvisosAposCalcular)
{
    Programa p;
    p.Clica("SpeedButton7");  // no file yet: the structure is saved first; the dialog, cancelled
    EXPECT_EQ(p.dialogos.nomesPropostos, QStringList{"teste"});
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty());

    Quadrado(11).Material(1, 2E8L).Secao(1, 0.001L).Carga(1, 3, 10, -20);
    GravaBytes("quadrado.dat", DadosDoModelo("Quadrado sem diagonal"));
    p.dialogos.aAbrir = {Local("quadrado.dat")};
    p.Dispara("Abrir2");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith(QString::fromUtf8("Cálculo efetuado com ")))
        << p.dialogos.mensagens[0].toStdString();
    EXPECT_EQ(p.Resultados(), ComoTexto(LeBytes("quadrado.sai")));
    {
        // The list opens with the warnings.
        auto* lista = p.janela.findChild<QListWidget*>("ListaConstatacoes");
        ASSERT_NE(lista, nullptr);
        QStringList linhas;
        for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
        EXPECT_TRUE(linhas.contains(
            QString::fromUtf8("aviso: A estrutura é instável: o nó 4 pode se deslocar na direção x sem resistência")))
            << linhas.join('|').toStdString();
    }

    p.Dispara("VerificarEstrutura1");
    auto* lista = p.janela.findChild<QListWidget*>("ListaConstatacoes");
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    QStringList linhas;
    for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
    ASSERT_EQ(linhas.size(), 3) << linhas.join('|').toStdString();
    EXPECT_TRUE(linhas[0].contains(QString::fromUtf8("geometricamente instável")));
    EXPECT_EQ(linhas[1], QString::fromUtf8("aviso: A estrutura é instável: o nó 4 pode se deslocar na direção x sem "
                                           "resistência"));
    EXPECT_TRUE(linhas[2].startsWith(QString::fromUtf8("aviso: Caso 1: \u03A3Fx = "))) << linhas[2].toStdString();

    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(5);
    QListWidgetItem* mecanismo = lista->item(1);
    QCoreApplication::processEvents();  // the list lays its items out
    const QPoint ponto = lista->visualItemRect(mecanismo).center();
    // A person's double-click: press and release, then the second press.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(p.AbaAtual(), "TabSheet2");
    const QModelIndexList selecionadas =
        p.Filho<QAbstractItemView>("StringGrid3")->selectionModel()->selectedRows();
    ASSERT_EQ(selecionadas.size(), 1);
    EXPECT_EQ(selecionadas[0].row(), 3);  // node 4

    // A file that the count refuses: Calcula says why, and the open list
    // shows the error without an equilibrium.
    Quadrado(1).Material(1, 1).Secao(1, 1);
    GravaBytes("quadrado.dat", DadosDoModelo("Quadrado num rolete"));
    p.dialogos.mensagens.clear();
    p.dialogos.aAbrir = {Local("quadrado.dat")};
    p.Dispara("Abrir2");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].endsWith(QString::fromUtf8("a estrutura é hipostática")));
    ASSERT_EQ(lista->count(), 2);
    EXPECT_TRUE(lista->item(0)->text().startsWith("erro: "));
}


// A finding on a load row of case 2 shows that case in the loads tab with
// its row selected; an open list follows Novo.
TEST_F(Janela, ConstatacaoDeCargaMostraSeuCasoENovoEsvaziaALista)
{
    Programa p;
    TresBarras();
    Trelica(Trelica::Continua).Carga(2, 3, 1, 1).Carga(2, 1, 0, -5);  // node 1 is fixed
    GravaBytes("casos.dat", DadosDoModelo("Dois casos"));
    p.dialogos.aAbrir = {Local("casos.dat")};
    p.Dispara("Abrir2");
    p.Dispara("VerificarEstrutura1");
    auto* lista = p.janela.findChild<QListWidget*>("ListaConstatacoes");
    ASSERT_NE(lista, nullptr);
    QListWidgetItem* carga = nullptr;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().contains(QString::fromUtf8("direção restringida"))) carga = lista->item(i);
    ASSERT_NE(carga, nullptr);
    QCoreApplication::processEvents();
    const QPoint ponto = lista->visualItemRect(carga).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(p.AbaAtual(), "TabSheet4");
    EXPECT_EQ(p.Filho<QComboBox>("CasoCarga")->currentText(), "Caso 2 de 2");
    const QModelIndexList selecionadas =
        p.Filho<QAbstractItemView>("StringGrid6")->selectionModel()->selectedRows();
    ASSERT_EQ(selecionadas.size(), 1);
    EXPECT_EQ(selecionadas[0].row(), 1);

    p.dialogos.respostas = {Resposta::Nao};
    p.Clica("SpeedButton1");
    EXPECT_EQ(lista->count(), 1);  // "Nenhuma constatação."
}

// A pipe chosen in the open dialog is refused at once, not waited on.
TEST_F(Janela, CanoEscolhidoNoAbrirERecusadoSemPrenderAJanela)
{
    Programa p;
    ASSERT_EQ(::mkfifo("cano.dat", 0600), 0);
    p.dialogos.aAbrir = {Local("cano.dat")};
    p.Dispara("Abrir2");
    EXPECT_EQ(p.dialogos.mensagens,
              QStringList{"Não foi possível abrir\nNão foi possível abrir \"" + Local("cano.dat") +
                          "\": não é um arquivo comum"});
    EXPECT_FALSE(ArquivoExiste("desenho.wmf"));
}

// An allocation that fails in a command of the menu or the tool bar ends
// in the general error box, in the user's words, and the window goes on.
TEST_F(Janela, FaltaDeMemoriaNumComandoVaiParaACaixaDeErroGeral)
{
    Programa p;
    p.dialogos.aoMostrar = [](QDialog&) { throw std::bad_alloc(); };
    p.Dispara("Sobre1");
    p.Clica("SpeedButton6");
    EXPECT_EQ(p.dialogos.erros, QStringList(2, "Não há memória suficiente para concluir o comando."));
    p.dialogos.aoMostrar = nullptr;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
    p.Dispara("Abrir2");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty());
    EXPECT_EQ(p.Linhas("StringGrid4"), 21);
}

} // namespace
