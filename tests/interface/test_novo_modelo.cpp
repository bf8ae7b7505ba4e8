// "Arquivo ▸ Novo a partir de modelo…": the dialog's pictures follow the
// type and the parameters; a value refused says what quovara-calc --gera
// says of it and keeps the dialog open; OK asks about unsaved changes
// first; the tables it fills save to the file --gera writes; the new
// structure has no name until saved, and Calcular saves it first; one
// Desfazer puts back the tables, the file, its model and its drawing.
#include <tuple>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "RodaCalc.h"
#include "arquivos/Escritor.h"
#include "comandos/TrelicaGerada.h"
#include "desenho/DesenhoModelo.h"
#include "interface/ApoioJanela.h"
#include "interface/FiguraTrelica.h"
#include "interface/NovoModelo.h"
#include "interface/PaginaModelo.h"

using namespace ModelosTrelica;

namespace {

// What a person does in the dialog.
class Pessoa {
public:
    explicit Pessoa(QDialog& dialogo) : d(dialogo) {}

    template <typename T>
    T* Campo(const char* nome)
    {
        T* campo = d.findChild<T*>(nome);
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }
    void Escolhe(TipoTrelica tipo)
    {
        auto* lista = Campo<QListWidget>("ListaTipos");
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole) == QVariant(static_cast<int>(tipo))) lista->setCurrentRow(i);
    }
    void Escreve(const char* caixa, const QString& texto)
    {
        QLineEdit* e = Campo<QLineEdit>(caixa);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
    }
    void Paineis(int n) { Campo<QSpinBox>("Paineis")->setValue(n); }
    void Carrega(ModelosTrelica::Banzo b)
    {
        Campo<QComboBox>("BanzoCarregado")->setCurrentIndex(b == ModelosTrelica::Banzo::Superior ? 1 : 0);
    }
    void OK() { Campo<QPushButton>("OK")->click(); }
    void Cancela() { Campo<QPushButton>("Cancelar")->click(); }
    QString Mensagem() { return Campo<QLabel>("Mensagem")->text(); }
    QString Resumo() { return Campo<QLabel>("Resumo")->text(); }
    QImage Figura() { return Campo<FiguraTrelica>("FiguraTrelica")->grab().toImage(); }
    QImage Miniatura(TipoTrelica tipo)
    {
        auto* lista = Campo<QListWidget>("ListaTipos");
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole) == QVariant(static_cast<int>(tipo)))
                return lista->item(i)->icon().pixmap(lista->iconSize()).toImage();
        return {};
    }

    QDialog& d;
};

class NovoModelo : public ::testing::Test {
protected:
    // The command run, `pessoa` doing in the dialog what a person does.
    void Gera(const std::function<void(Pessoa&)>& pessoa)
    {
        p.dialogos.aoMostrar = [&](QDialog& d) {
            Pessoa alguem(d);
            pessoa(alguem);
        };
        p.Dispara("NovoAPartirDeModelo1");
        p.dialogos.aoMostrar = nullptr;
    }
    std::string Tabelas() { return TextoArquivoDados(p.janela.Estado()); }
    // The tab a new truss is shown on: "Modelo", where the window has one,
    // else "Desenho".
    QString AbaDaTrelica()
    {
        auto* abas = p.Filho<QTabWidget>("PageControl1");
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == "Modelo") return abas->widget(i)->objectName();
        return "TabSheet5";
    }
    // The caption, once the changes' own update of it has run.
    QString Legenda()
    {
        QCoreApplication::processEvents();
        return p.janela.windowTitle();
    }

    PastaAtualTemporaria pasta_;
    Programa p;
};

TEST_F(NovoModelo, NoMenuLogoDepoisDeNovo)
{
    const QList<QAction*> arquivo = p.janela.menuBar()->actions().value(0)->menu()->actions();
    const auto novo = arquivo.indexOf(p.Filho<QAction>("Novo1"));
    ASSERT_GE(novo, 0);
    EXPECT_EQ(arquivo.value(novo + 1), p.Filho<QAction>("NovoAPartirDeModelo1"));
    EXPECT_EQ(p.Filho<QAction>("NovoAPartirDeModelo1")->text(), "Novo a partir de modelo…");
    EXPECT_EQ(p.Filho<QAction>("NovoAPartirDeModelo1")->shortcut(), QKeySequence("Ctrl+Shift+N"));
}

// The large picture is the truss of the parameters, drawn anew at each
// change; the small ones follow the span, the height and the panels.
// Cancelar leaves everything as it was.
TEST_F(NovoModelo, FigurasSeguemOTipoEOsParametros)
{
    Gera([&](Pessoa& a) {
        auto& dialogo = static_cast<TNovoModelo&>(a.d);
        EXPECT_EQ(a.Resumo(), "12 nós, 21 barras, 5 nós carregados");
        QImage antes = a.Figura();
        const QImage miniatura = a.Miniatura(TipoTrelica::Pratt);
        const auto muda = [&](const char* oQue, const std::function<void()>& mudanca) {
            mudanca();
            const QImage agora = a.Figura();
            EXPECT_NE(agora, antes) << oQue;
            antes = agora;
        };
        muda("tipo", [&] { a.Escolhe(TipoTrelica::Howe); });
        muda("painéis", [&] { a.Paineis(12); });
        EXPECT_EQ(a.Resumo(), "24 nós, 45 barras, 11 nós carregados");
        EXPECT_NE(a.Miniatura(TipoTrelica::Pratt), miniatura);
        muda("altura", [&] { a.Escreve("Altura", "3"); });
        muda("banzo carregado", [&] { a.Carrega(Banzo::Superior); });
        muda("carga para cima", [&] { a.Escreve("Carga", "-4"); });
        muda("tesoura", [&] { a.Escolhe(TipoTrelica::Fink); });
        EXPECT_EQ(a.Campo<QComboBox>("BanzoCarregado")->currentText(), "superior");
        EXPECT_FALSE(a.Campo<QLineEdit>("AreaMontantes")->isEnabled());

        ParametrosTrelica esperados;
        esperados.Tipo = TipoTrelica::Fink;
        esperados.Vao = 12;
        esperados.Altura = 3;
        esperados.Paineis = 12;
        esperados.Carga = -4;
        const auto gerada = std::get<TrelicaGerada>(GeraTrelica(esperados));
        ASSERT_TRUE(dialogo.Trelica());
        EXPECT_EQ(dialogo.Trelica()->Titulo, gerada.Titulo);
        EXPECT_EQ(dialogo.Trelica()->Nos.size(), gerada.Nos.size());
        EXPECT_EQ(a.Resumo(), QString("%1 nós, %2 barras, %3 nós carregados")
                                  .arg(gerada.Nos.size())
                                  .arg(gerada.Barras.size())
                                  .arg(gerada.Cargas.size()));
        // A value refused: no picture.
        muda("vão recusado", [&] { a.Escreve("Vao", "0"); });
        EXPECT_FALSE(dialogo.Trelica());
        EXPECT_EQ(a.Resumo(), "");
        a.Escreve("Vao", "12");
        a.Cancela();
    });
    EXPECT_EQ(Legenda(), "Quovara");
    EXPECT_EQ(p.Linhas("StringGrid3"), 1);
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty());
    EXPECT_FALSE(p.Filho<QAction>("Desfazer1")->isEnabled());
}

// The arrows go from type to type over the headings, which are never chosen.
TEST(NovoModeloTipos, SetasPassamPorCimaDosTitulos)
{
    TNovoModelo dialogo;
    dialogo.show();
    Pessoa a(dialogo);
    auto* lista = a.Campo<QListWidget>("ListaTipos");
    a.Escolhe(TipoTrelica::WarrenMontantes);
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentItem()->text(), "Fink (W)");
    EXPECT_TRUE(dialogo.Trelica());
    EXPECT_EQ(dialogo.Trelica()->Titulo.rfind("Tesoura Fink", 0), 0u);
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->currentItem()->text(), "Warren com montantes");
    EXPECT_EQ(dialogo.Trelica()->Titulo.rfind("Treliça Warren com montantes", 0), 0u);
    a.Escolhe(TipoTrelica::Pratt);
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->currentItem()->text(), "Pratt");
}

// The toolkit's warnings while a picture is painted (a point that is not
// a number, which QPainterPath drops with a warning).
QStringList& AvisosDoToolkit()
{
    static QStringList avisos;
    return avisos;
}

void GuardaAviso(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg) AvisosDoToolkit() << texto;
}

// The smallest rectangle holding every pixel not white, inside a border of
// `borda` pixels.
QRect Ocupado(const QImage& figura, int borda)
{
    QRect ocupado;
    for (int y = borda; y < figura.height() - borda; ++y)
        for (int x = borda; x < figura.width() - borda; ++x)
            if (figura.pixel(x, y) != qRgb(255, 255, 255)) ocupado |= QRect(x, y, 1, 1);
    return ocupado;
}

// A span or a height far beyond what a double holds (or far below) is still
// a truss the generator makes: the pictures fit it as any other, filling
// the picture along its long side, with no point lost on the way.
TEST(NovoModeloFiguras, DimensoesExtremasCabemNaFigura)
{
    TNovoModelo dialogo;
    dialogo.show();
    Pessoa a(dialogo);
    const struct Caso {
        const char* vao;
        const char* altura;
        bool deitada;  // the long side is the span
    } casos[] = {
        {"1e4000", "2", true}, {"12", "1e4000", false}, {"1e-4000", "2", false},
        {"12", "1e-4000", true}, {"1e-310", "2", false}, {"1e4000", "1e-4000", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.vao) + " × " + c.altura);
        a.Escreve("Vao", c.vao);
        a.Escreve("Altura", c.altura);
        ASSERT_TRUE(dialogo.Trelica()) << dialogo.Recusa().toStdString();
        AvisosDoToolkit().clear();
        const QtMessageHandler anterior = qInstallMessageHandler(GuardaAviso);
        const QImage figura = a.Figura();
        const QImage miniatura = a.Miniatura(TipoTrelica::Pratt);
        qInstallMessageHandler(anterior);
        EXPECT_TRUE(AvisosDoToolkit().isEmpty()) << AvisosDoToolkit().join('|').toStdString();
        for (const auto& [nome, imagem, borda] :
             {std::tuple{"figura", figura, 6}, std::tuple{"miniatura", miniatura, 0}}) {
            const QRect ocupado = Ocupado(imagem, borda);
            const int lado = c.deitada ? ocupado.width() : ocupado.height();
            const int espaco = c.deitada ? imagem.width() : imagem.height();
            EXPECT_GT(2 * lado, espaco) << nome << ": " << ocupado.width() << "×" << ocupado.height();
        }
    }
}

// Each value refused is told in the generator's own sentence, which
// quovara-calc --gera prints after the option's name; a box holding no
// number says what it takes. OK then points at the box and stays open,
// asking nothing.
TEST(NovoModeloRecusas, MensagemDoGeradorEDialogoAberto)
{
    PastaTemporaria pasta;
    const struct Caso {
        const char* campo;
        QString texto;
        const char* mensagem;
        const char* gera;  // the same value given to quovara-calc --gera, and its message
        const char* mensagemGera;
    } casos[] = {
        {"Vao", "-3", "Vão -3 não aceito: o vão deve ser maior que 0.", "--vao -3 --altura 2 --paineis 6",
         "--vao: Vão -3 não aceito: o vão deve ser maior que 0."},
        {"Vao", "doze", "Vão: \"doze\" não é um número; dê o vão, maior que 0.", "--vao doze --altura 2 --paineis 6",
         "--vao: \"doze\" não é um número; dê o vão, maior que 0."},
        {"Altura", "", "Altura: falta o valor; dê a altura, maior que 0.", nullptr, nullptr},
        {"Paineis", "7",
         "Número de painéis 7 não aceito: a treliça Pratt carregada no banzo inferior aceita de 2 a 50 painéis, em "
         "número par.",
         "--vao 12 --altura 2 --paineis 7",
         "--paineis: Número de painéis 7 não aceito: a treliça Pratt carregada no banzo inferior aceita de 2 a 50 "
         "painéis, em número par."},
        {"Paineis", "52",
         "Número de painéis 52 não aceito: a treliça Pratt carregada no banzo inferior aceita de 2 a 50 painéis, em "
         "número par; com 52 painéis seriam 51 nós carregados, e o limite é 50 por carregamento.",
         nullptr, nullptr},
        {"Carga", "1,5,0", "Carga: \"1,5,0\" não é um número; dê a carga em cada nó, um número (positivo para baixo).",
         nullptr, nullptr},
        {"Modulo", "0", "Módulo de elasticidade 0 não aceito: o módulo deve ser maior que 0.",
         "--vao 12 --altura 2 --paineis 6 --modulo 0",
         "--modulo: Módulo de elasticidade 0 não aceito: o módulo deve ser maior que 0."},
        {"Area", "0", "Área 0 não aceita: cada área deve ser maior que 0.", nullptr, nullptr},
        {"AreaDiagonais", "x", "Área das diagonais: \"x\" não é um número; dê a área, maior que 0.", nullptr, nullptr},
        {"AreaMontantes", "-1", "Área -1 não aceita: cada área deve ser maior que 0.",
         "--vao 12 --altura 2 --paineis 6 --areas 1 1 -1", "--areas: Área -1 não aceita: cada área deve ser maior que 0."},
    };
    for (const Caso& c : casos) {
        TNovoModelo dialogo;
        int perguntas = 0;
        dialogo.DefineConfirmacao([&] { return ++perguntas, true; });
        dialogo.show();
        Pessoa a(dialogo);
        if (QString(c.campo).startsWith("AreaD") || QString(c.campo).startsWith("AreaM"))
            a.Campo<QRadioButton>("TresAreas")->click();
        if (QString(c.campo) == "Paineis")
            a.Paineis(c.texto.toInt());
        else
            a.Escreve(c.campo, c.texto);
        EXPECT_EQ(a.Mensagem(), QString::fromUtf8(c.mensagem)) << c.campo << " " << c.texto.toStdString();
        a.OK();
        EXPECT_TRUE(dialogo.isVisible()) << c.campo;
        EXPECT_NE(dialogo.result(), QDialog::Accepted) << c.campo;
        EXPECT_EQ(perguntas, 0) << c.campo;
        EXPECT_FALSE(dialogo.Trelica()) << c.campo;
        EXPECT_EQ(dialogo.focusWidget(), a.Campo<QWidget>(c.campo)) << c.campo;
        if (c.gera) {
            const auto r = RodaEm(pasta, std::string("--gera pratt ") + c.gera + " a.dat");
            EXPECT_EQ(r.status, 1) << c.gera;
            EXPECT_EQ(r.erros.substr(0, r.erros.find('\n')), std::string("quovara-calc: ") + c.mensagemGera);
        }
    }
}

// With the tables changed, OK asks first. Cancelar there keeps the dialog
// open and everything as it was; Não makes the truss, the changes one
// Desfazer away; Sim saves them first.
TEST_F(NovoModelo, OKPerguntaAntesDeDescartar)
{
    const QString ponte = CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");
    const std::string lida = LeBytes(ponte.toStdString());
    p.dialogos.aAbrir = {ponte};
    p.Dispara("Abrir2");
    p.DigitaCelula("StringGrid3", 1, 1, "0.5");
    const std::string alteradas = Tabelas();
    const QString pergunta = "Salvar as alterações em " + ponte + "?";

    p.dialogos.respostas = {Resposta::Cancelar};
    Gera([&](Pessoa& a) {
        a.OK();
        EXPECT_TRUE(a.d.isVisible());
        EXPECT_EQ(p.dialogos.perguntas, QStringList{pergunta});
        a.Cancela();
    });
    EXPECT_EQ(Legenda(), "*" + ponte);
    EXPECT_EQ(Tabelas(), alteradas);
    EXPECT_EQ(LeBytes(ponte.toStdString()), lida);

    p.dialogos.respostas = {Resposta::Nao};
    Gera([](Pessoa& a) { a.OK(); });
    EXPECT_EQ(Legenda(), "*Quovara");
    EXPECT_EQ(LeBytes(ponte.toStdString()), lida);
    p.Dispara("Desfazer1");
    EXPECT_EQ(Legenda(), "*" + ponte);
    EXPECT_EQ(Tabelas(), alteradas);
    EXPECT_EQ(p.Celula("StringGrid3", 1, 1), "0.5");

    p.dialogos.respostas = {Resposta::Sim};
    Gera([](Pessoa& a) { a.OK(); });
    EXPECT_EQ(p.dialogos.perguntas, (QStringList{pergunta, pergunta, pergunta}));
    EXPECT_EQ(LeBytes(ponte.toStdString()), alteradas);
    EXPECT_EQ(Legenda(), "*Quovara");
}

// The tables of the dialog's truss, saved, are the file quovara-calc
// --gera writes from the same values; until then the structure has no
// name, is drawn on the tab "Desenho", and Salvar proposes "teste".
TEST_F(NovoModelo, TabelasDoArquivoDeGera)
{
    const struct Caso {
        const char* nome;
        std::function<void(Pessoa&)> preenche;
        const char* gera;
    } casos[] = {
        {"howe", [](Pessoa& a) {
             a.Escolhe(TipoTrelica::Howe);
             a.Paineis(12);
         },
         "howe --vao 12 --altura 2 --paineis 12"},
        {"fink", [](Pessoa& a) {
             a.Escolhe(TipoTrelica::Fink);
             a.Escreve("Vao", "8,5");
             a.Escreve("Altura", "2.25");
             a.Paineis(3);
             a.Escreve("Carga", "-2.5");
             a.Carrega(Banzo::Inferior);
             a.Escreve("Modulo", "2e8");
             a.Campo<QRadioButton>("TresAreas")->click();
             a.Escreve("AreaBanzos", "0.004");
             a.Escreve("AreaDiagonais", "0.002");
         },
         "fink --vao 8.5 --altura 2.25 --paineis 3 --carga -2.5 --banzo inferior --modulo 2e8 --areas 0.004 0.002 "
         "0.001"},
        {"warren-montantes", [](Pessoa& a) {
             a.Escolhe(TipoTrelica::WarrenMontantes);
             a.Escreve("Vao", "7");
             a.Escreve("Altura", "1");
             a.Paineis(5);
             a.Escreve("Carga", "3");
             a.Escreve("AreaMontantes", "0.0005");
         },
         "warren-montantes --vao 7 --altura 1 --paineis 5 --carga 3 --modulo 2e8 --areas 0.004 0.002 0.0005"},
    };
    PastaTemporaria pasta;
    for (const Caso& c : casos) {
        Gera([&](Pessoa& a) {
            c.preenche(a);
            a.OK();
        });
        EXPECT_EQ(Legenda(), "*Quovara") << c.nome;
        EXPECT_TRUE(p.janela.NomeArquivoAtual().isEmpty());
        EXPECT_EQ(p.AbaAtual(), AbaDaTrelica()) << c.nome;
        EXPECT_FALSE(EmBranco(p.Figura())) << c.nome;
        const QString salvo = Local(QString(c.nome) + ".dat");
        p.dialogos.aSalvar = {salvo};
        p.Dispara("Salvar1");
        EXPECT_EQ(p.dialogos.nomesPropostos.last(), "teste");
        EXPECT_EQ(Legenda(), salvo);

        const auto r = RodaEm(pasta, std::string("--gera ") + c.gera + " gera.dat");
        ASSERT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(LeBytes(salvo.toStdString()), LeBytes(pasta.Caminho("gera.dat"))) << c.nome;
    }
}

// One Desfazer puts back a file of three load cases and 180 nodes as it
// was read: its tables, its name without "*", its drawing, and the model,
// which Calcular then analyses without asking anything; Refazer brings the
// truss back, new and unnamed again.
TEST_F(NovoModelo, UmDesfazerPoeTudoDeVolta)
{
    const QString limite = CopiaParaAqui(Exemplo("limite.dat"), "limite.dat");
    p.dialogos.aAbrir = {limite};
    p.Dispara("Abrir2");
    const std::string lidas = Tabelas();
    const QImage desenhoLido = p.Figura();
    ASSERT_EQ(p.janela.Estado().NumCasos(), 3);

    Gera([](Pessoa& a) {
        a.Escolhe(TipoTrelica::PrattTelhado);
        a.Paineis(4);
        a.OK();
    });
    const std::string geradas = Tabelas();
    const QImage desenhoGerado = p.Figura();
    EXPECT_NE(desenhoGerado, desenhoLido);
    EXPECT_EQ(p.janela.Estado().NumCasos(), 1);
    EXPECT_TRUE(p.Resultados().isEmpty());

    p.Dispara("Desfazer1");
    EXPECT_EQ(Legenda(), limite);
    EXPECT_EQ(p.janela.NomeArquivoAtual(), limite);
    EXPECT_EQ(Tabelas(), lidas);
    EXPECT_EQ(p.janela.Estado().NumCasos(), 3);
    EXPECT_EQ(p.Figura(), desenhoLido);
    EXPECT_FALSE(p.Filho<QAction>("Desfazer1")->isEnabled());
    p.Dispara("Calcula1");
    EXPECT_TRUE(p.dialogos.nomesPropostos.isEmpty());
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty());
    EXPECT_TRUE(ArquivoExiste("limite.sai"));
    EXPECT_FALSE(p.Resultados().isEmpty());

    p.Dispara("Refazer1");
    EXPECT_EQ(Legenda(), "*Quovara");
    EXPECT_EQ(Tabelas(), geradas);
    EXPECT_EQ(p.Figura(), desenhoGerado);
    EXPECT_TRUE(p.Resultados().isEmpty());
}

// The tab "Modelo", fitted to the file open before, shows the new truss
// whole, and after Desfazer the file's structure whole again.
TEST_F(NovoModelo, AbaModeloEnquadraATrelicaNovaEADesfeita)
{
    const QString limite = CopiaParaAqui(Exemplo("limite.dat"), "limite.dat");
    p.dialogos.aAbrir = {limite};
    p.Dispara("Abrir2");
    PaginaModelo& aba = p.janela.Modelo();
    p.Filho<QTabWidget>("PageControl1")->setCurrentWidget(aba.parentWidget());
    const auto enquadrada = [&] {
        VistaModelo& v = aba.Vista();
        return EnquadraModelo(aba.Esboco(), v.width(), v.height()).Escala;
    };
    const double doArquivo = aba.Vista().Transformacao().Escala;
    EXPECT_EQ(doArquivo, enquadrada());

    Gera([](Pessoa& a) {
        a.Escolhe(TipoTrelica::Howe);
        a.Paineis(12);
        a.OK();
    });
    const double daTrelica = aba.Vista().Transformacao().Escala;
    EXPECT_NE(daTrelica, doArquivo);
    EXPECT_EQ(daTrelica, enquadrada());
    p.Dispara("Desfazer1");
    ASSERT_EQ(aba.Esboco().NumNos(), 180);
    EXPECT_EQ(aba.Vista().Transformacao().Escala, enquadrada());
}

// Desenhar draws a new structure without a name only while the model holds
// the truss made in the window: again after Desfazer and Refazer, never
// after Novo, whose tables of nothing but typing are not in the model.
TEST_F(NovoModelo, DesenharSemNomeSoATrelicaFeita)
{
    const auto desenhar = [&] {
        p.MostraAbaDe(p.Filho<QWidget>("StringGrid4"));
        p.Clica("SpeedButton5");
        return p.AbaAtual() == "TabSheet5";
    };
    Gera([](Pessoa& a) { a.OK(); });
    p.Dispara("Desfazer1");
    p.Dispara("Refazer1");
    EXPECT_TRUE(desenhar());
    EXPECT_FALSE(EmBranco(p.Figura()));

    p.dialogos.respostas = {Resposta::Nao};  // the truss is not saved
    p.Dispara("Novo1");
    EXPECT_FALSE(desenhar());
    EXPECT_TRUE(EmBranco(p.Figura()));
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
}

// Calcular saves the new structure first, through the save dialog; without
// a name nothing is analysed. Desenhar draws it before it has a name.
TEST_F(NovoModelo, CalcularSalvaPrimeiro)
{
    Gera([](Pessoa& a) { a.OK(); });
    p.MostraAbaDe(p.Filho<QWidget>("StringGrid4"));
    p.Clica("SpeedButton5");
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");

    p.Dispara("Calcula1");
    EXPECT_EQ(p.dialogos.nomesPropostos, QStringList{"teste"});
    EXPECT_EQ(Legenda(), "*Quovara");
    EXPECT_TRUE(p.Resultados().isEmpty());

    p.dialogos.aSalvar = {Local("nova.dat")};
    p.Dispara("Calcula1");
    EXPECT_EQ(Legenda(), Local("nova.dat"));
    EXPECT_TRUE(ArquivoExiste("nova.sai"));
    EXPECT_NE(p.Resultados().indexOf("25.00000"), -1);
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
}

} // namespace
