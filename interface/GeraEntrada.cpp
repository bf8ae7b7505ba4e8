#include "interface/GeraEntrada.h"

#include <clocale>

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "arquivos/Contagem.h"
#include "interface/AreaDesenho.h"
#include "interface/EdicaoEntrada.h"
#include "controles/Dialogos.h"
#include "interface/GradeEntrada.h"
#include "interface/Icones.h"
#include "interface/PaginaDiagramas.h"
#include "controles/Rotulo.h"
#include "controles/PosicaoJanela.h"
#include "controles/UpDown.h"

namespace {

constexpr int LarguraCliente = 800, AlturaCliente = 500;
constexpr int AlturaBarraFerramentas = 36, AlturaBarraEstado = 19;
constexpr int LarguraDesenho = 787, AlturaDesenho = 379;

QFont Fonte(const char* familia, int pixels)
{
    QFont fonte(QString::fromLatin1(familia));
    fonte.setPixelSize(pixels);
    return fonte;
}

std::size_t Indice(Tabela t) { return static_cast<std::size_t>(t); }

// Where the window was designed to start, when the screen has room for it.
constexpr QPoint PosicaoProjetada{520, 270};

} // namespace

TDadosEstruturaGeral::TDadosEstruturaGeral(ConfiguracaoDesenho& configuracao, Dialogos& dialogos, QWidget* pai)
    : QMainWindow(pai), configuracao_(configuracao), dialogos_(dialogos), estado_(configuracao)
{
    setObjectName("DadosEstruturaGeral");
    setWindowTitle(TituloAplicacao);
    setFont(Fonte("MS Sans Serif", 10));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    edicao_ = new EdicaoEntrada(estado_, [this](const std::function<void()>& trabalho) { Protegido(trabalho); }, this);
    auto* area = new QWidget(this);
    area->setFixedSize(LarguraCliente, AlturaCliente);
    setCentralWidget(area);
    CriaMenu();
    CriaBarraDeFerramentas(area);
    CriaPaginas(area);
    StatusBar1 = new QStatusBar(area);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, AlturaCliente - AlturaBarraEstado, LarguraCliente, AlturaBarraEstado);
    edicao_->DefineBarraDeEstado(StatusBar1);
    LigaEstado();
    FormCreate();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(PosicaoProjetada);
}

// The tables' views read the input state up to their end: they go first.
TDadosEstruturaGeral::~TDadosEstruturaGeral() { delete takeCentralWidget(); }

// Creation: numbers in text use "." whatever the user's regional settings
// (the toolkit has just set the C library's locale from them); the tables
// already hold their titles and first row; the picture area starts blank.
void TDadosEstruturaGeral::FormCreate()
{
    std::setlocale(LC_NUMERIC, "C");
    PageControl1->setCurrentWidget(TabSheets_[1]);
    GuardaRetrato();
}

// The first time it is shown, the window starts at its designed place, or
// as near as keeps it inside the screen's available area.
void TDadosEstruturaGeral::setVisible(bool visivel)
{
    if (visivel && !posicaoConferida_ && !isVisible()) PoeDentroDaTela(*this, PosicaoProjetada);
    QMainWindow::setVisible(visivel);
}

// A window manager gives the window its frame only once it is on the
// screen: at the first activation the place is checked again, frame
// included.
bool TDadosEstruturaGeral::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate && !posicaoConferida_) {
        posicaoConferida_ = true;
        PoeDentroDaTela(*this, pos());
    }
    return QMainWindow::event(evento);
}

void TDadosEstruturaGeral::DefineJanelasAuxiliares(QDialog* aboutBox, QDialog* config)
{
    AboutBox_ = aboutBox;
    Config_ = config;
}

void TDadosEstruturaGeral::CriaMenu()
{
    const auto item = [this](QMenu* menu, const char* nome, const QString& texto, void (TDadosEstruturaGeral::*comando)()) {
        QAction* acao = menu->addAction(texto);
        acao->setObjectName(nome);
        connect(acao, &QAction::triggered, this, [this, comando] { ExecutaComando([&] { (this->*comando)(); }); });
        return acao;
    };
    QMenu* arquivo = menuBar()->addMenu("Arquivo");
    Novo1 = item(arquivo, "Novo1", "Novo", &TDadosEstruturaGeral::Novo1Click);
    Abrir2 = item(arquivo, "Abrir2", "Abrir", &TDadosEstruturaGeral::Abrir2Click);
    Salvar1 = item(arquivo, "Salvar1", "Salvar", &TDadosEstruturaGeral::Salvar1Click);
    Recentes1 = arquivo->addMenu("Recentes");
    Recentes1->setObjectName("Recentes1");
    connect(Recentes1, &QMenu::aboutToShow, this, &TDadosEstruturaGeral::PreencheRecentes);
    Sair1 = item(arquivo, "Sair1", "Sair", &TDadosEstruturaGeral::Sair1Click);
    CriaMenuEditar();
    QMenu* ferramentas = menuBar()->addMenu("Ferramentas");
    analisadados1 = item(ferramentas, "analisadados1", "analisa dados", &TDadosEstruturaGeral::analisadados1Click);
    desenhaestrutura1 = item(ferramentas, "desenhaestrutura1", "desenha estrutura",
                             &TDadosEstruturaGeral::desenhaestrutura1Click);
    Calcula1 = item(ferramentas, "Calcula1", "Calcula", &TDadosEstruturaGeral::Calcula1Click);
    VerificarEstrutura1 = item(ferramentas, "VerificarEstrutura1", "Verificar estrutura",
                               &TDadosEstruturaGeral::VerificarEstrutura1Click);
    // The usual keys of these commands, shown beside them in the menus.
    Novo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Abrir2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Salvar1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Calcula1->setShortcut(QKeySequence(Qt::Key_F9));
    desenhaestrutura1->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* ajuda = menuBar()->addMenu("Ajuda");
    Sobre1 = item(ajuda, "Sobre1", "Sobre", &TDadosEstruturaGeral::Sobre1Click);
}

void TDadosEstruturaGeral::ExecutaComando(const std::function<void()>& comando)
{
    Protegido([&] {
        ConcluiEdicoes();
        StatusBar1->clearMessage();
        comando();
    });
}

void TDadosEstruturaGeral::CriaBarraDeFerramentas(QWidget* area)
{
    auto* barra = new QFrame(area);
    barra->setObjectName("ToolBar1");
    barra->setGeometry(0, 0, LarguraCliente, AlturaBarraFerramentas);
    struct Botao {
        int esquerda, largura;
        const char* dica;
        QIcon (*icone)();
        void (TDadosEstruturaGeral::*comando)();
    };
    const Botao botoes[] = {
        {0, 25, "Novo", IconeNovo, &TDadosEstruturaGeral::Novo1Click},
        {25, 25, "Abrir", IconeAbrir, &TDadosEstruturaGeral::Abrir2Click},
        {50, 25, "Salvar", IconeSalvar, &TDadosEstruturaGeral::Salvar1Click},
        {78, 25, "Calcular", IconeCalcular, &TDadosEstruturaGeral::Calcula1Click},
        {103, 25, "Desenhar", IconeDesenhar, &TDadosEstruturaGeral::desenhaestrutura1Click},
        {128, 23, "Configuração", IconeConfiguracao, &TDadosEstruturaGeral::SpeedButton6Click},
        {153, 25, "Verificar estrutura", IconeVerificar, &TDadosEstruturaGeral::VerificarEstrutura1Click},
    };
    for (std::size_t i = 0; i < std::size(botoes); ++i) {
        auto* botao = new QToolButton(barra);
        botao->setObjectName(QString("SpeedButton%1").arg(i + 1));
        botao->setGeometry(botoes[i].esquerda, 2, botoes[i].largura, 27);
        botao->setAutoRaise(true);
        botao->setToolTip(QString::fromUtf8(botoes[i].dica));
        botao->setIcon(botoes[i].icone());
        botao->setIconSize(QSize(18, 18));
        if (const auto comando = botoes[i].comando)
            connect(botao, &QToolButton::clicked, this, [this, comando] { ExecutaComando([&] { (this->*comando)(); }); });
    }
}

void TDadosEstruturaGeral::CriaPaginas(QWidget* area)
{
    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFont(Fonte("MS Sans Serif", 13));
    PageControl1->setGeometry(0, AlturaBarraFerramentas, LarguraCliente,
                              AlturaCliente - AlturaBarraFerramentas - AlturaBarraEstado);
    CriaPaginaMateriais(AdicionaPagina("Materiais e seções"));
    CriaPaginaBarras(AdicionaPagina("Barras"));
    CriaPaginaApoios(AdicionaPagina("Apoios"));
    CriaPaginaCarregamento(AdicionaPagina("Carregamento"));
    CriaPaginaDesenho(AdicionaPagina("Desenho"));
    CriaPaginaResultados(AdicionaPagina("Resultados"));
    CriaPaginaDiagramas(AdicionaPagina("Diagramas"));
    // What was typed in the tab left behind is kept before another shows.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Protegido([this] { ConcluiEdicoes(); }); });
}

// The next tab sheet, TabSheet1 to TabSheet6.
QWidget* TDadosEstruturaGeral::AdicionaPagina(const QString& titulo)
{
    auto* pagina = new QWidget;
    const int indice = PageControl1->addTab(pagina, titulo);
    pagina->setObjectName(QString("TabSheet%1").arg(indice + 1));
    TabSheets_[static_cast<std::size_t>(indice)] = pagina;
    return pagina;
}

GradeEntrada* TDadosEstruturaGeral::CriaGrade(QWidget* pagina, Tabela t, const QRect& lugar)
{
    auto* grade = new GradeEntrada(estado_.Grade(t), pagina);
    grade->setObjectName(QString("StringGrid%1").arg(Indice(t) + 1));
    grade->setGeometry(lugar);
    StringGrids_[Indice(t)] = grade;
    edicao_->LigaGrade(grade, t);
    return grade;
}

// A count box (33 × 24) with its spinner at its right. Typing in the box,
// clicking the spinner or the arrow keys in the box run the count handler.
void TDadosEstruturaGeral::CriaContagem(QWidget* pagina, Tabela t, int x, int y, int larguraSpinner)
{
    const CaixaContagem& dados = estado_.Caixa(t);
    auto* caixa = new QLineEdit(QString::fromStdString(dados.Texto), pagina);
    caixa->setObjectName(QString("Edit%1").arg(Indice(t) + 2));
    caixa->setGeometry(x, y, 33, 24);
    caixa->installEventFilter(this);
    auto* spinner = new UpDown(Qt::Vertical, dados.Minimo, dados.Maximo, 1, pagina);
    spinner->setObjectName(QString("UpDown%1").arg(Indice(t) + 1));
    spinner->setGeometry(x + 33, y, larguraSpinner, 24);
    spinner->DefinePosicao(dados.Posicao);
    // Typing a count and clicking its spinner are one change until something else changes.
    connect(caixa, &QLineEdit::textEdited, this,
            [this, t](const QString& texto) { Protegido([&] { ContagemDigitada(t, texto); }); });
    connect(caixa, &QLineEdit::editingFinished, this, [this, t] { Protegido([&] { ConcluiContagem(t); }); });
    connect(spinner, &UpDown::Clicado, this, [this, t](int sentido) {
        Protegido([&] {
            // A count half typed gives way to the arrows, which step the count.
            CaixasContagem_[Indice(t)]->setText(QString::fromStdString(estado_.Caixa(t).Texto));
            edicao_->AlteraTabela(t, [&] { PassoContagem(estado_, t, sentido); }, Alteracao::Seguida::Sim);
        });
    });
    CaixasContagem_[Indice(t)] = caixa;
    UpDowns_[Indice(t)] = spinner;
}

void TDadosEstruturaGeral::CriaPaginaMateriais(QWidget* p)
{
    CriaRotulo(p, "Label7", "tipos de materiais:", 13, 17);
    CriaContagem(p, Tabela::Materiais, 128, 12);
    CriaGrade(p, Tabela::Materiais, {20, 43, 236, 358});
    CriaRotulo(p, "Label8", "tipos de seções:", 261, 18);
    CriaContagem(p, Tabela::Secoes, 366, 12);
    CriaGrade(p, Tabela::Secoes, {262, 42, 339, 359});
    // A click on these two tables repaints them.
    for (Tabela t : {Tabela::Materiais, Tabela::Secoes}) {
        GradeEntrada* grade = StringGrids_[Indice(t)];
        connect(grade, &QAbstractItemView::clicked, grade->viewport(), qOverload<>(&QWidget::update));
    }
}

void TDadosEstruturaGeral::CriaPaginaBarras(QWidget* p)
{
    CriaRotulo(p, "Label9", "Coordenadas dos nós:", 10, 16);
    CriaContagem(p, Tabela::Nos, 164, 13, 15);
    CriaGrade(p, Tabela::Nos, {7, 38, 238, 355});
    CriaRotulo(p, "Label3", "Número de barras:", 251, 16);
    CriaContagem(p, Tabela::Barras, 370, 13);
    CriaGrade(p, Tabela::Barras, {251, 38, 310, 355});
}

void TDadosEstruturaGeral::CriaPaginaApoios(QWidget* p)
{
    CriaRotulo(p, "Label4", "Número de nós restringidos:", 13, 16);
    CriaContagem(p, Tabela::Apoios, 187, 8);
    CriaGrade(p, Tabela::Apoios, {13, 38, 372, 363});
    QLabel* codigos = CriaRotulo(p, "Label10",
                                 "Os códigos para as restrições são: 1 (um) para a direção restringida e 0 (zero) "
                                 "para a direção livre",
                                 424, 78);
    codigos->setWordWrap(true);
    codigos->setGeometry(424, 78, 293, 32);
}

void TDadosEstruturaGeral::CriaPaginaDesenho(QWidget* p)
{
    auto* moldura = new QFrame(p);
    moldura->setObjectName("Panel1");
    moldura->setFrameStyle(QFrame::Box | QFrame::Plain);
    moldura->setGeometry(0, 0, 793, 385);
    Image1 = new AreaDesenho(LarguraDesenho, AlturaDesenho, moldura);
    Image1->setObjectName("Image1");
    Image1->move((793 - LarguraDesenho) / 2, (385 - AlturaDesenho) / 2);
    UpDown9 = new UpDown(Qt::Horizontal, -500, 500, 10, p);
    UpDown9->setObjectName("UpDown9");
    UpDown9->setGeometry(243, 391, 325, 21);
    connect(UpDown9, &UpDown::Clicado, this, &TDadosEstruturaGeral::UpDown7Click);
}

void TDadosEstruturaGeral::CriaPaginaResultados(QWidget* p)
{
    RichEdit1 = new QPlainTextEdit(p);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setFont(Fonte("Courier New", 11));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* disposicao = new QVBoxLayout(p);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(RichEdit1);
}

void TDadosEstruturaGeral::CriaPaginaDiagramas(QWidget* p)
{
    Diagramas_ = new PaginaDiagramas(dialogos_, p);
    auto* disposicao = new QVBoxLayout(p);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(Diagramas_);
}

// The widgets follow every change of the input state, whoever makes it,
// and the caption tells whether there is anything left to save.
void TDadosEstruturaGeral::LigaEstado()
{
    estado_.ContagemMudou = [this](Tabela t) {
        SincronizaContagem(t);
        AgendaLegenda();
    };
    estado_.TituloCargaMudou = [this] {
        Edit8->setText(QString::fromStdString(estado_.Edit8));
        AgendaLegenda();
    };
    estado_.CasosMudaram = [this] {
        SincronizaCasos();
        AgendaLegenda();
    };
    estado_.TituloEstruturaMudou = [this] { AgendaLegenda(); };
    for (GradeEntrada* grade : StringGrids_) {
        QAbstractItemModel* modelo = grade->model();
        connect(modelo, &QAbstractItemModel::dataChanged, this, &TDadosEstruturaGeral::AgendaLegenda);
        connect(modelo, &QAbstractItemModel::headerDataChanged, this, &TDadosEstruturaGeral::AgendaLegenda);
        connect(modelo, &QAbstractItemModel::modelReset, this, &TDadosEstruturaGeral::AgendaLegenda);
    }
    SincronizaCasos();
}

void TDadosEstruturaGeral::SincronizaContagem(Tabela t)
{
    const CaixaContagem& dados = estado_.Caixa(t);
    QLineEdit* caixa = CaixasContagem_[Indice(t)];
    const QString texto = QString::fromStdString(dados.Texto);
    if (caixa->text() != texto) caixa->setText(texto);
    UpDowns_[Indice(t)]->DefinePosicao(dados.Posicao);
}

// The arrow keys in a count box step its spinner. Its undo and redo keys
// are the menu's.
bool TDadosEstruturaGeral::eventFilter(QObject* objeto, QEvent* evento)
{
    if (PedeDesfazer(evento)) return true;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        for (std::size_t i = 0; i < CaixasContagem_.size(); ++i) {
            if (objeto == CaixasContagem_[i] && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
                UpDowns_[i]->Clica(tecla == Qt::Key_Up ? +1 : -1);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}
