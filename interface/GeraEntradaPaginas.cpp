// The tabs of the main window, each a page of its own built the first time
// it is shown or asked for: at start only the tab in front ("Barras") is
// built, and the window comes up sooner. The pages follow the input state
// from the moment they exist.
#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controles/UpDown.h"
#include "desenho/configura.h"
#include "interface/About.h"
#include "interface/AreaDesenho.h"
#include "interface/EdicaoEntrada.h"
#include "interface/Fontes.h"
#include "interface/GeraEntrada.h"
#include "interface/GeraEntradaComum.h"
#include "interface/PaginaApoios.h"
#include "interface/PaginaBarras.h"
#include "interface/PaginaCarregamento.h"
#include "interface/PaginaDesenho.h"
#include "interface/PaginaDiagramas.h"
#include "interface/PaginaMateriais.h"
#include "interface/PaginaModelo.h"
#include "interface/PaginaResultados.h"

void TDadosEstruturaGeral::CriaAbas(QWidget* area)
{
    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFont(Fonte("MS Sans Serif", 13));
    PageControl1->setGeometry(0, AlturaBarraFerramentas, LarguraCliente,
                              AlturaCliente - AlturaBarraFerramentas - AlturaBarraEstado);
    folhaMateriais_ = AdicionaAba("Materiais e seções", [this] { Materiais(); });
    folhaBarras_ = AdicionaAba("Barras", [this] { Barras(); });
    folhaApoios_ = AdicionaAba("Apoios", [this] { Apoios(); });
    folhaCarregamento_ = AdicionaAba("Carregamento", [this] { Carregamento(); });
    folhaDesenho_ = AdicionaAba("Desenho", [this] { Desenho(); });
    folhaResultados_ = AdicionaAba("Resultados", [this] { Resultados(); });
    folhaDiagramas_ = AdicionaAba("Diagramas", [this] { Diagramas(); });
    folhaModelo_ = AdicionaAba("Modelo", [this] { Modelo(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TDadosEstruturaGeral::AbaMostrada);
    PageControl1->installEventFilter(this);
}

bool TDadosEstruturaGeral::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == PageControl1 && evento->type() == QEvent::Resize) AjustaPaginas();
    return QMainWindow::eventFilter(objeto, evento);
}

// The pages are laid out by position as designed; what the window gains
// goes to the tables' height, and the drawing stays in the middle.
void TDadosEstruturaGeral::AjustaPaginas()
{
    const QSize crescimento(PageControl1->width() - LarguraCliente,
                            PageControl1->height() - (AlturaCliente - AlturaBarraFerramentas - AlturaBarraEstado));
    if (materiais_) materiais_->Cresce(crescimento);
    if (barras_) barras_->Cresce(crescimento);
    if (apoios_) apoios_->Cresce(crescimento);
    if (carregamento_) carregamento_->Cresce(crescimento);
    if (desenho_) desenho_->Cresce(crescimento);
}

// The next tab sheet, TabSheet1 to TabSheet8, empty until its page is built.
QWidget* TDadosEstruturaGeral::AdicionaAba(const QString& titulo, std::function<void()> constroi)
{
    auto* folha = new QWidget;
    const int indice = PageControl1->addTab(folha, titulo);
    folha->setObjectName(QString("TabSheet%1").arg(indice + 1));
    auto* disposicao = new QVBoxLayout(folha);
    disposicao->setContentsMargins(0, 0, 0, 0);
    abas_.push_back({folha, std::move(constroi)});
    return folha;
}

// Shown at once, not when the event loop next runs: a command that builds a
// page uses it straight away. Each page is built inside its tab sheet, so
// that its labels are measured in the font they are drawn in (the tabs'),
// not in the application's.
void TDadosEstruturaGeral::Acomoda(QWidget* folha, QWidget* pagina)
{
    folha->layout()->addWidget(pagina);
    pagina->show();
    AjustaPaginas();
}

void TDadosEstruturaGeral::MostraPagina(QWidget& pagina) { PageControl1->setCurrentWidget(pagina.parentWidget()); }

// A tab shown: its page built if it was not; what was typed in the tab
// left behind is kept before another shows.
void TDadosEstruturaGeral::AbaMostrada(int indice)
{
    Protegido([&] {
        for (const Aba& aba : abas_)
            if (aba.folha == PageControl1->widget(indice)) aba.constroi();
        ConcluiEdicoes();
    });
}

void TDadosEstruturaGeral::ConstroiPaginas()
{
    for (const Aba& aba : abas_) aba.constroi();
}

PaginaMateriais& TDadosEstruturaGeral::Materiais()
{
    if (!materiais_) {
        materiais_ = new PaginaMateriais(*contexto_, folhaMateriais_);
        Acomoda(folhaMateriais_, materiais_);
    }
    return *materiais_;
}

PaginaBarras& TDadosEstruturaGeral::Barras()
{
    if (!barras_) {
        barras_ = new PaginaBarras(*contexto_, folhaBarras_);
        Acomoda(folhaBarras_, barras_);
    }
    return *barras_;
}

PaginaApoios& TDadosEstruturaGeral::Apoios()
{
    if (!apoios_) {
        apoios_ = new PaginaApoios(*contexto_, folhaApoios_);
        Acomoda(folhaApoios_, apoios_);
    }
    return *apoios_;
}

PaginaCarregamento& TDadosEstruturaGeral::Carregamento()
{
    if (!carregamento_) {
        carregamento_ = new PaginaCarregamento(*contexto_, folhaCarregamento_);
        Acomoda(folhaCarregamento_, carregamento_);
        connect(carregamento_, &PaginaCarregamento::TituloDigitado, this, &TDadosEstruturaGeral::AgendaLegenda);
    }
    return *carregamento_;
}

PaginaDesenho& TDadosEstruturaGeral::Desenho()
{
    if (!desenho_) {
        desenho_ = new PaginaDesenho(folhaDesenho_);
        Acomoda(folhaDesenho_, desenho_);
        connect(desenho_, &PaginaDesenho::Deslocado, this, &TDadosEstruturaGeral::UpDown7Click);
    }
    return *desenho_;
}

PaginaResultados& TDadosEstruturaGeral::Resultados()
{
    if (!resultados_) {
        resultados_ = new PaginaResultados(folhaResultados_);
        Acomoda(folhaResultados_, resultados_);
    }
    return *resultados_;
}

PaginaDiagramas& TDadosEstruturaGeral::Diagramas()
{
    if (!diagramas_) {
        diagramas_ = new PaginaDiagramas(dialogos_, folhaDiagramas_);
        Acomoda(folhaDiagramas_, diagramas_);
    }
    return *diagramas_;
}

PaginaModelo& TDadosEstruturaGeral::Modelo()
{
    if (!paginaModelo_) {
        paginaModelo_ = new PaginaModelo(*contexto_, dialogos_, StatusBar1, folhaModelo_);
        Acomoda(folhaModelo_, paginaModelo_);
    }
    return *paginaModelo_;
}

TAboutBox& TDadosEstruturaGeral::AboutBox()
{
    if (!AboutBox_) AboutBox_ = new TAboutBox(this);
    return *AboutBox_;
}

TConfig& TDadosEstruturaGeral::Config()
{
    if (!Config_) Config_ = new TConfig(configuracao_, dialogos_, this);
    return *Config_;
}

QuadroTabela& TDadosEstruturaGeral::Quadro(Tabela t)
{
    switch (t) {
    case Tabela::Materiais: return Materiais().Materiais();
    case Tabela::Secoes: return Materiais().Secoes();
    case Tabela::Nos: return Barras().Nos();
    case Tabela::Barras: return Barras().Barras();
    case Tabela::Apoios: return Apoios().Apoios();
    case Tabela::Cargas: break;
    }
    return Carregamento().Cargas();
}

QuadroTabela* TDadosEstruturaGeral::QuadroConstruido(Tabela t) const
{
    switch (t) {
    case Tabela::Materiais: return materiais_ ? &materiais_->Materiais() : nullptr;
    case Tabela::Secoes: return materiais_ ? &materiais_->Secoes() : nullptr;
    case Tabela::Nos: return barras_ ? &barras_->Nos() : nullptr;
    case Tabela::Barras: return barras_ ? &barras_->Barras() : nullptr;
    case Tabela::Apoios: return apoios_ ? &apoios_->Apoios() : nullptr;
    case Tabela::Cargas: break;
    }
    return carregamento_ ? &carregamento_->Cargas() : nullptr;
}

// The pages built follow every change of the input state, whoever makes
// it, and the caption tells whether there is anything left to save. A page
// built later reads the state as it then is.
void TDadosEstruturaGeral::LigaEstado()
{
    estado_.ContagemMudou = [this](Tabela t) {
        if (QuadroTabela* quadro = QuadroConstruido(t)) quadro->Sincroniza();
        AgendaLegenda();
    };
    estado_.TituloCargaMudou = [this] {
        if (carregamento_) carregamento_->SincronizaTitulo();
        AgendaLegenda();
    };
    estado_.CasosMudaram = [this] {
        if (carregamento_) carregamento_->SincronizaCasos();
        AgendaLegenda();
    };
    estado_.TituloEstruturaMudou = [this] { AgendaLegenda(); };
    edicao_->AoAlterar([this] { AgendaLegenda(); });
}
