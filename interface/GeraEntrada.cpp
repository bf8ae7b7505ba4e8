#include "interface/GeraEntrada.h"

#include <clocale>

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "controles/Dialogos.h"
#include "controles/PosicaoJanela.h"
#include "interface/EdicaoEntrada.h"
#include "interface/Fontes.h"
#include "interface/GeraEntradaComum.h"
#include "interface/Icones.h"
#include "interface/PaginaBarras.h"

namespace {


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
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    edicao_ = new EdicaoEntrada(estado_, [this](const std::function<void()>& trabalho) { Protegido(trabalho); }, this);
    contexto_.emplace(ContextoEntrada{estado_, *edicao_, [this](const QString& texto) { dialogos_.Mensagem(this, texto); }});
    // The client area as designed is the least it gets: the window grows,
    // and the tabs take the room.
    auto* area = new QWidget(this);
    area->setMinimumSize(LarguraCliente, AlturaCliente);
    setCentralWidget(area);
    auto* disposicao = new QVBoxLayout(area);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    CriaMenu();
    disposicao->addWidget(CriaBarraDeFerramentas(area));
    CriaAbas(area);
    disposicao->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(area);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(AlturaBarraEstado);
    disposicao->addWidget(StatusBar1);
    edicao_->DefineBarraDeEstado(StatusBar1);
    LigaEstado();
    FormCreate();

    resize(LarguraCliente, AlturaCliente + menuBar()->sizeHint().height());
    move(PosicaoProjetada);
    geometriaInicial_ = recentes_.GeometriaDaJanela();
    geometriaRestaurada_ = restoreGeometry(geometriaInicial_);
}

// The tables' views read the input state up to their end: they go first.
TDadosEstruturaGeral::~TDadosEstruturaGeral() { delete takeCentralWidget(); }

// Creation: numbers in text use "." whatever the user's regional settings
// (the toolkit has just set the C library's locale from them); the tables
// already hold their titles and first row; the picture area starts blank.
void TDadosEstruturaGeral::FormCreate()
{
    std::setlocale(LC_NUMERIC, "C");
    MostraPagina(Barras());
    GuardaRetrato();
}

// The first time it is shown, the window starts at its designed place, or
// as near as keeps it inside the screen's available area.
void TDadosEstruturaGeral::setVisible(bool visivel)
{
    if (visivel && !posicaoConferida_ && !geometriaRestaurada_ && !isVisible()) PoeDentroDaTela(*this, PosicaoProjetada);
    QMainWindow::setVisible(visivel);
}

// A window manager gives the window its frame only once it is on the
// screen: at the first activation the place is checked again, frame
// included.
bool TDadosEstruturaGeral::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate && !posicaoConferida_) {
        posicaoConferida_ = true;
        if (!geometriaRestaurada_) PoeDentroDaTela(*this, pos());
    }
    return QMainWindow::event(evento);
}

QAction* TDadosEstruturaGeral::ItemDeMenu(QMenu* menu, const char* nome, const QString& texto, Comando comando)
{
    QAction* acao = menu->addAction(texto);
    acao->setObjectName(nome);
    connect(acao, &QAction::triggered, this, [this, comando] { ExecutaComando([&] { (this->*comando)(); }); });
    return acao;
}

void TDadosEstruturaGeral::CriaMenu()
{
    QMenu* arquivo = menuBar()->addMenu("Arquivo");
    Novo1 = ItemDeMenu(arquivo, "Novo1", "Novo", &TDadosEstruturaGeral::Novo1Click);
    NovoAPartirDeModelo1 = ItemDeMenu(arquivo, "NovoAPartirDeModelo1", "Novo a partir de modelo…",
                                      &TDadosEstruturaGeral::NovoAPartirDeModelo1Click);
    Abrir2 = ItemDeMenu(arquivo, "Abrir2", "Abrir", &TDadosEstruturaGeral::Abrir2Click);
    Salvar1 = ItemDeMenu(arquivo, "Salvar1", "Salvar", &TDadosEstruturaGeral::Salvar1Click);
    CriaMenuDocumentos(arquivo);
    Recentes1 = arquivo->addMenu("Recentes");
    Recentes1->setObjectName("Recentes1");
    connect(Recentes1, &QMenu::aboutToShow, this, &TDadosEstruturaGeral::PreencheRecentes);
    Sair1 = ItemDeMenu(arquivo, "Sair1", "Sair", &TDadosEstruturaGeral::Sair1Click);
    CriaMenuEditar();
    QMenu* ferramentas = menuBar()->addMenu("Ferramentas");
    analisadados1 =
        ItemDeMenu(ferramentas, "analisadados1", "analisa dados", &TDadosEstruturaGeral::analisadados1Click);
    desenhaestrutura1 = ItemDeMenu(ferramentas, "desenhaestrutura1", "desenha estrutura",
                                   &TDadosEstruturaGeral::desenhaestrutura1Click);
    Calcula1 = ItemDeMenu(ferramentas, "Calcula1", "Calcula", &TDadosEstruturaGeral::Calcula1Click);
    VerificarEstrutura1 = ItemDeMenu(ferramentas, "VerificarEstrutura1", "Verificar estrutura",
                                     &TDadosEstruturaGeral::VerificarEstrutura1Click);
    // The usual keys of these commands, shown beside them in the menus.
    Novo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    NovoAPartirDeModelo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Abrir2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Salvar1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Calcula1->setShortcut(QKeySequence(Qt::Key_F9));
    desenhaestrutura1->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* ajuda = menuBar()->addMenu("Ajuda");
    Manual1 = ItemDeMenu(ajuda, "Manual1", "Manual", &TDadosEstruturaGeral::Manual1Click);
    Sobre1 = ItemDeMenu(ajuda, "Sobre1", "Sobre", &TDadosEstruturaGeral::Sobre1Click);
    // The manual also from the list of the check and from the manual itself.
    Manual1->setShortcut(QKeySequence(Qt::Key_F1));
    Manual1->setShortcutContext(Qt::ApplicationShortcut);
}

void TDadosEstruturaGeral::ExecutaComando(const std::function<void()>& comando)
{
    Protegido([&] {
        ConcluiEdicoes();
        StatusBar1->clearMessage();
        comando();
    });
}

QWidget* TDadosEstruturaGeral::CriaBarraDeFerramentas(QWidget* area)
{
    auto* barra = new QFrame(area);
    barra->setObjectName("ToolBar1");
    barra->setFixedHeight(AlturaBarraFerramentas);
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
    return barra;
}

