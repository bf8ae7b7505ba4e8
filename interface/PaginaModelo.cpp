// The tab "Modelo": its controls, the view, and the status bar's part.
#include "interface/PaginaModelo.h"

#include <cmath>
#include <numbers>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "edicao/Esboco.h"
#include "edicao/LinhasDeTabela.h"
#include "interface/EdicaoEntrada.h"
#include "texto/Numeros.h"

namespace {

QString Numero(Real v) { return QString::fromStdString(FormatoGeral(v)); }

// A real as a person types it: a point or a decimal comma.
bool LeReal(QString texto, Real& valor)
{
    // Both "1.5" and "1,5" are read as 1.5, and blanks around the number are ignored. A false
    // return leaves the message to the caller.
    std::string t = texto.trimmed().toStdString();
    TrocaVirgulaDecimal(t);
    return TextoEhReal(t, valor);
}

} // namespace

// The order matters: CriaControles places the view in the layout and connects buttons to it, so
// the view is made first, and SincronizaControles fills boxes that must already exist. The view
// holds no sketch given here; it asks for one through the callback, which goes to Esboco.
PaginaModelo::PaginaModelo(ContextoEntrada& contexto, Dialogos& dialogos, QStatusBar* barra, QWidget* pai)
    : QWidget(pai), contexto_(contexto), dialogos_(dialogos), barra_(barra)
{
    setObjectName("PaginaModelo");
    vista_ = new VistaModelo([this]() -> const EsbocoEstrutura& { return Esboco(); }, this);
    vista_->setObjectName("ModeloVista");
    CriaControles();
    CriaBarraDeEstado();
    SincronizaControles();

    // Changes the view asks for run inside EdicaoEntrada::Protegido, as do the page's own
    // renumbering, case choice and typed points; a new handler that changes the input should do
    // the same. The slots copy this lambda, because the local one is gone when a signal arrives.
    const auto protegido = [this](auto trabalho) { contexto_.edicao.Protegido(trabalho); };
    connect(vista_, &VistaModelo::NoPedido, this,
            [=, this](Real x, Real y, int b) { protegido([&] { PoeNo(x, y, b); }); });
    connect(vista_, &VistaModelo::BarraPedida, this,
            [=, this](Extremo a, Extremo b) { protegido([&] { PoeBarra(a, b); }); });
    connect(vista_, &VistaModelo::ApoioPedido, this, [=, this](int n) { protegido([&] { EditaApoio(n); }); });
    connect(vista_, &VistaModelo::CargaPedida, this, [=, this](int n) { protegido([&] { EditaCarga(n); }); });
    connect(vista_, &VistaModelo::FormularioPedido, this,
            [=, this](ItemModelo item) { protegido([&] { AbreFormulario(item); }); });
    connect(vista_, &VistaModelo::MovimentoPedido, this,
            [=, this](std::vector<int> nos, Real dx, Real dy) { protegido([&] { MoveNos(nos, dx, dy); }); });
    connect(vista_, &VistaModelo::RemocaoPedida, this, [=, this] { protegido([&] { RemoveEscolha(); }); });
    connect(vista_, &VistaModelo::PonteiroMudou, this, &PaginaModelo::MostraPonteiro);
    connect(vista_, &VistaModelo::CoordenadasIniciadas, this, &PaginaModelo::AbreCoordenadas);
    // The tool can also change without a click on its button, as in EntradaSubstituida, so the
    // button is marked from the view's signal. setChecked does not emit triggered, so this does
    // not call DefineFerramenta again.
    connect(vista_, &VistaModelo::FerramentaMudou, this, [this](Ferramenta f) {
        ferramentas_[static_cast<std::size_t>(f)]->setChecked(true);
        // Typed coordinates make sense only for the tools that place points, so the box closes
        // with the others.
        if (f != Ferramenta::No && f != Ferramenta::Barra) FechaCoordenadas();
        MostraPonteiro();
    });
    connect(&contexto_.edicao, &EdicaoEntrada::Esquecida, this, &PaginaModelo::EntradaSubstituida);
}

// The status bar's widgets belong to it; they go with the page.
PaginaModelo::~PaginaModelo()
{
    // Deleting the coordinates box also deletes the label and the line edit inside it, which are
    // its children.
    delete ponteiro_;
    delete caixaCoordenadas_;
}

QAction* PaginaModelo::AcaoDaFerramenta(Ferramenta f, const char* nome, const QString& texto, const QString& tecla,
                                        const QString& dica)
{
    auto* acao = new QAction(texto, this);
    acao->setObjectName(nome);
    acao->setCheckable(true);
    acao->setShortcut(QKeySequence(tecla));
    // The shortcuts are single letters, so they must work only while the focus is in this page or
    // a child of it; elsewhere in the window the same letters stay free.
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    acao->setToolTip(dica + " (tecla " + tecla + ")");
    connect(acao, &QAction::triggered, this, [this, f] { vista_->DefineFerramenta(f); });
    // A shortcut of this context works only for an action added to a widget; without this line the
    // keys would do nothing.
    addAction(acao);
    // The position in this list is later used as the value of the Ferramenta, so actions must be
    // created in the order of the enumerators.
    ferramentas_.push_back(acao);
    return acao;
}

// Two groups: the tools with what new items take, and what the view
// shows. Side by side when the tab is wide enough, one over the other when
// it is not (the window at its designed width).
void PaginaModelo::CriaControles()
{
    auto* ferramentas = new QWidget(this);
    auto* linha = new QHBoxLayout(ferramentas);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(4);
    // An action group is exclusive by default: checking one tool unchecks the one before.
    auto* grupo = new QActionGroup(this);
    const auto ferramenta = [&](Ferramenta f, const char* nome, const char* texto, const char* tecla, const char* dica) {
        QAction* acao = AcaoDaFerramenta(f, nome, QString::fromUtf8(texto), tecla, QString::fromUtf8(dica));
        grupo->addAction(acao);
        auto* botao = new QToolButton(ferramentas);
        botao->setObjectName(QString(nome) + "Botao");
        botao->setDefaultAction(acao);
        linha->addWidget(botao);
    };
    // These calls set the order of ferramentas_, not just that of the buttons; moving one would
    // make the view's signal mark the wrong button.
    ferramenta(Ferramenta::Selecionar, "ModeloSelecionar", "Selecionar", "S",
               "Clique escolhe um nó ou uma barra, Shift+clique acrescenta, arrastar num espaço vazio escolhe "
               "por retângulo, arrastar um nó escolhido move os escolhidos; Delete remove; duplo clique abre o "
               "formulário do item");
    ferramenta(Ferramenta::No, "ModeloNo", "Nó", "N",
               "Clique põe um nó no ponto da grade; sobre uma barra, divide-a em duas. Digite um número para dar "
               "as coordenadas");
    ferramenta(Ferramenta::Barra, "ModeloBarra", "Barra", "B",
               "Clique no início e no fim; cada fim começa a barra seguinte, até Esc ou o botão direito. Digite "
               "um número para dar as coordenadas");
    ferramenta(Ferramenta::Apoio, "ModeloApoio", "Apoio", "A", "Clique num nó para dar suas restrições");
    ferramenta(Ferramenta::Carga, "ModeloCarga", "Carga", "C", "Clique num nó para dar sua carga no caso mostrado");
    // Only marks the button: the view is not told, since setChecked emits no triggered.
    ferramentas_.front()->setChecked(true);
    const auto rotulo = [](QHBoxLayout* l, QWidget* pai, const char* texto) {
        l->addSpacing(6);
        l->addWidget(new QLabel(QString::fromUtf8(texto), pai));
    };
    rotulo(linha, ferramentas, "Material:");
    // The ranges of this box and of the section's follow the tables and are set in
    // SincronizaControles.
    material_ = new QSpinBox(ferramentas);
    material_->setObjectName("ModeloMaterial");
    material_->setToolTip("Material das barras novas");
    linha->addWidget(material_);
    rotulo(linha, ferramentas, "Seção:");
    secao_ = new QSpinBox(ferramentas);
    secao_->setObjectName("ModeloSecao");
    secao_->setToolTip("Seção das barras novas");
    linha->addWidget(secao_);
    caso_ = new QComboBox(ferramentas);
    caso_->setObjectName("ModeloCaso");
    caso_->setToolTip("Caso de carga mostrado e editado pela ferramenta Carga");
    caso_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    linha->addSpacing(6);
    linha->addWidget(caso_);

    auto* vista = new QWidget(this);
    auto* outra = new QHBoxLayout(vista);
    outra->setContentsMargins(0, 0, 0, 0);
    outra->setSpacing(4);
    outra->addWidget(new QLabel("Números:", vista));
    numerosNos_ = new QCheckBox("nós", vista);
    numerosNos_->setObjectName("ModeloNumerosNos");
    numerosNos_->setToolTip("Mostra os números dos nós");
    numerosNos_->setChecked(true);
    numerosBarras_ = new QCheckBox("barras", vista);
    numerosBarras_->setObjectName("ModeloNumerosBarras");
    numerosBarras_->setToolTip("Mostra os números das barras");
    numerosBarras_->setChecked(true);
    outra->addWidget(numerosNos_);
    outra->addWidget(numerosBarras_);
    rotulo(outra, vista, "Grade:");
    // The text alone does not reach the view; a spacing is passed on by GradeDigitada when the
    // editing ends.
    grade_ = new QLineEdit("1", vista);
    grade_->setObjectName("ModeloGrade");
    grade_->setToolTip("Espaçamento da grade, ao qual o ponteiro é atraído");
    grade_->setFixedWidth(50);
    outra->addWidget(grade_);
    outra->addSpacing(6);
    auto* renumerar = new QPushButton("Renumerar nós", vista);
    renumerar->setObjectName("ModeloRenumerar");
    renumerar->setToolTip("Numera os nós de novo para que o perfil da matriz de rigidez fique pequeno");
    outra->addWidget(renumerar);
    auto* enquadrar = new QPushButton("Enquadrar", vista);
    enquadrar->setObjectName("ModeloEnquadrar");
    enquadrar->setToolTip("Mostra a estrutura inteira (também com duplo clique num espaço vazio)");
    outra->addWidget(enquadrar);

    // A plain QBoxLayout, because resizeEvent turns its direction.
    controles_ = new QBoxLayout(QBoxLayout::LeftToRight);
    controles_->setContentsMargins(6, 4, 6, 0);
    controles_->setSpacing(12);
    controles_->addWidget(ferramentas, 0, Qt::AlignLeft);
    controles_->addWidget(vista, 0, Qt::AlignLeft);
    controles_->addStretch();
    // Kept so that resizeEvent can measure the two groups.
    grupos_ = {ferramentas, vista};
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(4);
    disposicao->addLayout(controles_);
    // The stretch of 1 gives the view the height the controls leave.
    disposicao->addWidget(vista_, 1);

    // A click on a button or a box leaves the keys with the view (Delete,
    // Esc, the digits of a point); the fields typed in take them.
    for (QWidget* w : std::initializer_list<QWidget*>{numerosNos_, numerosBarras_, renumerar, enquadrar, caso_})
        w->setFocusPolicy(Qt::TabFocus);

    const auto numeros = [this] { vista_->DefineNumeros(numerosNos_->isChecked(), numerosBarras_->isChecked()); };
    connect(numerosNos_, &QCheckBox::toggled, this, numeros);
    connect(numerosBarras_, &QCheckBox::toggled, this, numeros);
    // editingFinished comes on Enter and also when the box loses the focus, so a spacing counts
    // without Enter.
    connect(grade_, &QLineEdit::editingFinished, this, &PaginaModelo::GradeDigitada);
    connect(renumerar, &QPushButton::clicked, this, [this] { contexto_.edicao.Protegido([&] { Renumera(); }); });
    connect(enquadrar, &QPushButton::clicked, vista_, &VistaModelo::Ajusta);
    // activated is emitted only for a choice by the user, so the setCurrentIndex in
    // SincronizaControles does not come back here. Indices start at 0 and cases at 1: the first
    // entry shows case 1.
    connect(caso_, &QComboBox::activated, this,
            [this](int indice) { contexto_.edicao.Protegido([&] { contexto_.estado.MostraCaso(indice + 1); }); });
}

void PaginaModelo::resizeEvent(QResizeEvent* evento)
{
    // The two 12s are the spacing between the groups and the left and right margins of 6. Groups
    // 600 and 400 wide need 1024 pixels to stand side by side. The hints are read at each resize
    // because the case box changes width with its text.
    const int largura = grupos_[0]->sizeHint().width() + grupos_[1]->sizeHint().width() + 12 + 12;
    const bool lado = width() >= largura;
    controles_->setDirection(lado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    controles_->setSpacing(lado ? 12 : 2);
    QWidget::resizeEvent(evento);
}

// The pointer's place on the right; the coordinates box, hidden until a
// number is typed, beside it: both kept apart from the messages, which
// take the left.
void PaginaModelo::CriaBarraDeEstado()
{
    ponteiro_ = new QLabel(barra_);
    ponteiro_->setObjectName("ModeloPonteiro");
    // The width comes from a long sample text, so the bar does not shift as the figures under the
    // pointer change.
    ponteiro_->setMinimumWidth(ponteiro_->fontMetrics().horizontalAdvance("x = -0000.00   y = -0000.00   L = 00000   ângulo = -000.0°"));
    ponteiro_->hide();
    caixaCoordenadas_ = new QWidget(barra_);
    caixaCoordenadas_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* linha = new QHBoxLayout(caixaCoordenadas_);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(new QLabel("x; y:", caixaCoordenadas_));
    coordenadas_ = new QLineEdit(caixaCoordenadas_);
    coordenadas_->setObjectName("ModeloCoordenadas");
    coordenadas_->setToolTip("Coordenadas do ponto: \"x; y\", ou \"@dx; dy\" a partir do último ponto; Enter põe o ponto");
    coordenadas_->setFixedWidth(140);
    // The filter lets Esc close the box; see eventFilter.
    coordenadas_->installEventFilter(this);
    linha->addWidget(coordenadas_);
    caixaCoordenadas_->hide();
    connect(coordenadas_, &QLineEdit::returnPressed, this, [this] { contexto_.edicao.Protegido([&] { CoordenadasDigitadas(); }); });
}

void PaginaModelo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (ponteiro_ && barra_) {
        // The label is in the bar only while this tab shows. hideEvent takes it out with
        // removeWidget, which hides the widget without deleting it, so it must be shown again
        // after being added.
        barra_->addPermanentWidget(ponteiro_);
        ponteiro_->show();
    }
    // Once the tabs have settled the focus of the page that came up: the
    // keys of the tools go to the view.
    QTimer::singleShot(0, vista_, [this] {
        // By the time the timer fires another tab may be up, and the focus must not be pulled from
        // it.
        if (isVisible()) vista_->setFocus();
    });
}

void PaginaModelo::hideEvent(QHideEvent* evento)
{
    if (ponteiro_ && barra_) barra_->removeWidget(ponteiro_);
    FechaCoordenadas();
    QWidget::hideEvent(evento);
}

// Builds the sketch from the tables on the first request after a change and returns the same one
// until EntradaMudou marks it old. The reference is to a member that the next rebuild overwrites,
// so don't keep it across an edit.
const EsbocoEstrutura& PaginaModelo::Esboco()
{
    if (!esbocoEmDia_) {
        esboco_ = EsbocoDasTabelas(contexto_.estado);
        esbocoEmDia_ = true;
    }
    return esboco_;
}

// To be called after a change of the tables; without it the view goes on drawing the old sketch.
// The mark comes first, so that a sketch asked for during the calls below is already built from
// the new tables.
void PaginaModelo::EntradaMudou()
{
    esbocoEmDia_ = false;
    SincronizaControles();
    vista_->ConfereEscolha();
    vista_->update();
}

// For an input replaced as a whole: the choice, the tool and the framing belonged to the old
// structure. EntradaMudou goes first, so that Ajusta frames the new one.
void PaginaModelo::EntradaSubstituida()
{
    EntradaMudou();
    vista_->LimpaEscolha();
    vista_->DefineFerramenta(Ferramenta::Selecionar);
    vista_->Ajusta();
}

// The boxes of material and section offer the rows of their tables; the
// case box, the load cases.
void PaginaModelo::SincronizaControles()
{
    const EstadoEntrada& estado = contexto_.estado;
    // An empty table still gives the range 1 to 1. setRange also pulls the value in: with 3 chosen
    // and the table cut to two rows, the box goes to 2.
    material_->setRange(1, std::max(1, ItensDaTabela(estado, Tabela::Materiais)));
    secao_->setRange(1, std::max(1, ItensDaTabela(estado, Tabela::Secoes)));
    const int casos = estado.NumCasos();
    // Each text carries the total, so going from two cases to three makes "Caso 1 de 2" wrong too,
    // and the whole list is made again. With the same count the texts are still right.
    if (caso_->count() != casos) {
        // Clearing and refilling would otherwise signal changes of index that nobody chose.
        const QSignalBlocker bloqueio(caso_);
        caso_->clear();
        for (int q = 1; q <= casos; ++q) caso_->addItem(QString("Caso %1 de %2").arg(q).arg(casos));
    }
    caso_->setCurrentIndex(estado.CasoMostrado() - 1);
}

void PaginaModelo::Informa(const QString& texto)
{
    // Given without a time limit, the message stays until another replaces it or it is cleared.
    if (barra_) barra_->showMessage(texto);
}

// "x = 2   y = 0", and the length and angle of the bar being drawn.
void PaginaModelo::MostraPonteiro()
{
    if (!ponteiro_) return;
    // With no pointer position to show, the last figures are cleared, not left standing.
    if (!vista_->TemPonteiro()) {
        ponteiro_->clear();
        return;
    }
    Real x, y;
    vista_->Ponteiro(x, y);
    QString texto = "x = " + Numero(x) + "   y = " + Numero(y);
    // Set only while a bar is being drawn; otherwise the text ends with the coordinates.
    if (const auto& inicio = vista_->InicioDaBarra()) {
        const Real dx = x - inicio->X, dy = y - inicio->Y;
        // The angle is measured from the positive x axis, from -180 to 180 degrees. From (0, 0) to
        // (3, 4) the length is 5 and the angle about 53.13. With both ends at the same point atan2
        // gives 0 and there is no division to fail.
        const Real angulo = std::atan2(dy, dx) * 180 / std::numbers::pi_v<Real>;
        texto += "   L = " + QString::fromStdString(FormatoSignificativo(std::hypot(dx, dy), 4)) +
                 "   ângulo = " + QString::fromStdString(FormatoSignificativo(angulo, 4)) + "°";
    }
    ponteiro_->setText(texto);
}

void PaginaModelo::GradeDigitada()
{
    Real espacamento = 0;
    // The comparison refuses zero, negatives and NaN; isfinite refuses infinity.
    if (LeReal(grade_->text(), espacamento) && espacamento > 0 && std::isfinite(espacamento)) {
        vista_->DefineGrade(espacamento);
        return;
    }
    Informa("O espaçamento da grade deve ser um número maior que 0.");
    // A refused text gives way to the spacing the view still uses, so the box and the grid agree.
    grade_->setText(Numero(vista_->Grade()));
}

void PaginaModelo::AbreCoordenadas(const QString& texto)
{
    if (!caixaCoordenadas_ || !barra_) return;
    // Position 0 puts the box to the left of the pointer label.
    barra_->insertPermanentWidget(0, caixaCoordenadas_);
    caixaCoordenadas_->show();
    coordenadas_->setText(texto);
    coordenadas_->setFocus();
    // The text starts with what was typed in the view, so nothing may stay selected: after "1",
    // typing "2" must give "12", not replace the "1".
    coordenadas_->deselect();
}

void PaginaModelo::FechaCoordenadas()
{
    // Several paths lead here (Esc, Enter, a change of tool, the page hiding), often with the box
    // already closed; then the focus is left where it is.
    if (!caixaCoordenadas_ || !caixaCoordenadas_->isVisible()) return;
    if (barra_) barra_->removeWidget(caixaCoordenadas_);
    caixaCoordenadas_->hide();
    // When the page itself is going away, the focus is left to the one that comes up.
    if (isVisible()) vista_->setFocus();
}

// "x; y" (or x and y apart by blanks), "@dx; dy" from the last point.
void PaginaModelo::CoordenadasDigitadas()
{
    QString texto = coordenadas_->text().trimmed();
    const bool relativo = texto.startsWith('@');
    if (relativo) texto.remove(0, 1);
    // A semicolon decides the split, which leaves the comma free for decimals: "1,5; 2" is 1.5 and
    // 2. Without one, runs of blanks count as a single separator, so "3   4" works too.
    QStringList partes = texto.contains(';') ? texto.split(';') : texto.split(' ', Qt::SkipEmptyParts);
    Real x = 0, y = 0;
    // The count is tested first, so partes[0] and partes[1] exist when they are read; "1;2;3" is
    // refused here.
    if (partes.size() != 2 || !LeReal(partes[0], x) || !LeReal(partes[1], y)) {
        Informa("Digite as coordenadas como \"x; y\" (ou \"@dx; dy\" a partir do último ponto).");
        // The box stays open with its text selected, ready to be typed over.
        coordenadas_->selectAll();
        return;
    }
    if (relativo) {
        const auto& inicio = vista_->InicioDaBarra();
        // The start of the bar being drawn comes before the last point. With the last point at (2,
        // 3) and no bar begun, "@1; 0,5" gives (3, 3.5). With neither, the offset is taken from
        // the origin.
        if (inicio) {
            x += inicio->X, y += inicio->Y;
        } else if (temUltimo_) {
            x += ultimoX_, y += ultimoY_;
        }
    }
    // x and y are already read, so the box can close and give the keys back to the view before the
    // point is placed.
    FechaCoordenadas();
    vista_->PontoDigitado(x, y);
}

bool PaginaModelo::eventFilter(QObject* objeto, QEvent* evento)
{
    // The type first: the box may be on its way out, and is no box then.
    if (evento->type() == QEvent::KeyPress && objeto == coordenadas_.data() &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        FechaCoordenadas();
        // Returning true stops Esc here, so it closes the box and is not handled by the line edit
        // as well.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
