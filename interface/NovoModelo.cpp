/*
 * Lets the user describe a truss by type, dimensions, load and areas, and generates it anew at
 * each change. Edits lead to Atualiza, directly or through TipoMudou: Le collects the boxes into
 * the parameters, GeraTrelica builds the truss or refuses them, and the result goes to trelica_,
 * the figure, the summary and the message. The small pictures in the list are redrawn from the
 * same parameters. trelica_ holds a value only while the boxes describe an accepted truss, and
 * OKClick relies on that to close the dialog.
 */
#include "interface/NovoModelo.h"

#include <algorithm>
#include <map>

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "interface/FiguraTrelica.h"
#include "texto/Numeros.h"

using namespace ModelosTrelica;

namespace {

// What the dialog proposes the first time: a bridge of six panels over 12
// with 2 of height, of steel in kN and m.
constexpr Real VaoProposto = 12, AlturaProposta = 2;
constexpr int PaineisPropostos = 6;

QString Texto(const std::string& utf8) { return QString::fromStdString(utf8); }

bool Positivo(Real v) { return v > 0; }

// The ranges of panels, asked of the generator once for each type and chord.
const FaixaPaineis& Faixa(TipoTrelica tipo, Banzo banzo)
{
    // The cache lasts as long as the program. Returning a reference into it works because a
    // std::map does not move its elements when others are inserted.
    static std::map<std::pair<TipoTrelica, Banzo>, FaixaPaineis> faixas;
    const auto chave = std::pair{tipo, banzo};
    auto lugar = faixas.find(chave);
    if (lugar == faixas.end()) lugar = faixas.emplace(chave, FaixaDePaineis(tipo, banzo)).first;
    return lugar->second;
}

// Whether the type has verticals, as its smallest truss shows.
bool TemMontantes(TipoTrelica tipo)
{
    // Only the kinds of bars matter here, so a span and a height of 1 will do. If the generator
    // refuses these parameters, the type counts as having no verticals.
    ParametrosTrelica p;
    p.Tipo = tipo;
    p.Vao = p.Altura = 1;
    p.Paineis = 2;
    const auto gerada = GeraTrelica(p);
    const auto* t = std::get_if<TrelicaGerada>(&gerada);
    return t && std::any_of(t->Barras.begin(), t->Barras.end(),
                            [](const BarraGerada& b) { return b.Tipo == Peca::Montante; });
}

// The panels of a type's small picture: those asked for, or the nearest the
// type takes.
int PaineisDaMiniatura(TipoTrelica tipo, Banzo banzo, int pedidos)
{
    // With a minimum of 4 and a step of 2, asking for 7 gives 8 and asking for 3 gives 4. The
    // single increment is enough for steps of 1 or 2; a larger step would need proper rounding.
    // The cap comes last, so Maximo must itself be a number the type takes.
    const FaixaPaineis& f = Faixa(tipo, banzo);
    int n = std::max(pedidos, f.Minimo);
    if ((n - f.Minimo) % f.Passo != 0) ++n;
    return std::min(n, f.Maximo);
}

// "12 nós, 21 barras, 5 nós carregados".
QString ResumoDa(const TrelicaGerada& t)
{
    const auto cargas = t.Cargas.size();
    return QString("%1 nós, %2 barras, %3 %4")
        .arg(t.Nos.size())
        .arg(t.Barras.size())
        .arg(cargas)
        .arg(cargas == 1 ? "nó carregado" : "nós carregados");
}

QLabel* Rotulo(QWidget* pai, const QString& texto, QWidget* campo = nullptr)
{
    auto* rotulo = new QLabel(texto, pai);
    // With a buddy, the letter after "&" in the label becomes the shortcut that moves the focus to
    // the field.
    if (campo) rotulo->setBuddy(campo);
    return rotulo;
}

} // namespace

// The order matters: the boxes receive their first values before their signals are connected, so
// Atualiza does not run while Mensagem or other widgets are still to be created. The first run is
// the explicit TipoMudou near the end, once everything exists.
TNovoModelo::TNovoModelo(QWidget* pai) : QDialog(pai)
{
    setObjectName("NovoModelo");
    setWindowTitle("Novo a partir de modelo");
    auto* grade = new QGridLayout(this);
    grade->addWidget(CriaTipos(), 0, 0, 3, 1);
    Figura = new FiguraTrelica(this);
    Figura->setObjectName("FiguraTrelica");
    Figura->setMinimumSize(440, 170);
    grade->addWidget(Figura, 0, 1);
    Resumo = new QLabel(this);
    Resumo->setObjectName("Resumo");
    grade->addWidget(Resumo, 1, 1);
    grade->addWidget(CriaParametros(), 2, 1);
    Mensagem = new QLabel(this);
    Mensagem->setObjectName("Mensagem");
    Mensagem->setWordWrap(true);
    Mensagem->setStyleSheet("color: #b00000");
    // Room for two lines is kept even while there is no message, so that the dialog does not shift
    // when one appears.
    Mensagem->setMinimumHeight(2 * fontMetrics().height());
    grade->addWidget(Mensagem, 3, 0, 1, 2);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* ok = botoes->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    ok->setDefault(true);
    QPushButton* cancelar = botoes->addButton("Cancelar", QDialogButtonBox::RejectRole);
    cancelar->setObjectName("Cancelar");
    // OK goes to OKClick and not straight to accept, since a refused truss must keep the dialog
    // open.
    connect(ok, &QPushButton::clicked, this, &TNovoModelo::OKClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    grade->addWidget(botoes, 4, 0, 1, 2);

    // Row 0 is a heading, so row 1 is the first type. The signal is connected only after TipoMudou
    // has been called by hand, which avoids running it twice.
    ListaTipos->setCurrentRow(1);
    TipoMudou();
    connect(ListaTipos, &QListWidget::currentRowChanged, this, &TNovoModelo::TipoMudou);
}

// The types under two headings, each with its small picture.
QWidget* TNovoModelo::CriaTipos()
{
    ListaTipos = new QListWidget(this);
    ListaTipos->setObjectName("ListaTipos");
    ListaTipos->setIconSize(QSize(84, 30));
    ListaTipos->setMinimumWidth(230);
    const auto titulo = [this](const char* texto) {
        auto* item = new QListWidgetItem(QString::fromUtf8(texto), ListaTipos);
        // Without flags a heading cannot be selected. It also carries no UserRole data, by which
        // AtualizaMiniaturas passes it over.
        item->setFlags(Qt::NoItemFlags);
        QFont negrito = ListaTipos->font();
        negrito.setBold(true);
        item->setFont(negrito);
    };
    titulo("Banzos paralelos");
    for (const TipoTrelica tipo : TodosOsTipos) {
        if (tipo == TipoTrelica::Fink) titulo("Tesouras de telhado");
        auto* item = new QListWidgetItem(Texto(NomeDoTipo(tipo)), ListaTipos);
        // TipoEscolhido and AtualizaMiniaturas read the type from here; the row number would not
        // do, as the headings take rows too.
        item->setData(Qt::UserRole, static_cast<int>(tipo));
    }
    return ListaTipos;
}

QLineEdit* TNovoModelo::Caixa(const char* nome, const QString& texto)
{
    auto* caixa = new QLineEdit(texto, this);
    caixa->setObjectName(nome);
    // Connected after the text is in place, so that creating the box does not trigger an update.
    connect(caixa, &QLineEdit::textChanged, this, &TNovoModelo::Atualiza);
    return caixa;
}

QWidget* TNovoModelo::CriaParametros()
{
    auto* quadro = new QWidget(this);
    auto* g = new QGridLayout(quadro);
    g->setContentsMargins(0, 0, 0, 0);
    Vao = Caixa("Vao", Texto(FormatoGeral(VaoProposto)));
    Altura = Caixa("Altura", Texto(FormatoGeral(AlturaProposta)));
    Paineis = new QSpinBox(this);
    Paineis->setObjectName("Paineis");
    // The range is the same for all types. TipoMudou adapts only the step, and a number the
    // generator refuses is reported in the message like any other refusal.
    Paineis->setRange(1, 999);
    Paineis->setValue(PaineisPropostos);
    connect(Paineis, &QSpinBox::valueChanged, this, &TNovoModelo::Atualiza);
    Carga = Caixa("Carga", Texto(FormatoGeral(CargaPadrao)));
    BanzoCarregado = new QComboBox(this);
    BanzoCarregado->setObjectName("BanzoCarregado");
    // The order is fixed: BanzoEscolhido and TipoMudou take index 1 as the upper chord and 0 as
    // the lower.
    BanzoCarregado->addItems({"inferior", "superior"});
    connect(BanzoCarregado, &QComboBox::currentIndexChanged, this, &TNovoModelo::Atualiza);
    Modulo = Caixa("Modulo", Texto(FormatoGeral(ModuloPadrao)));
    // These two labels start empty because their words depend on the type; TipoMudou fills them
    // in.
    RotuloAltura = Rotulo(this, {}, Altura);
    RotuloPaineis = Rotulo(this, {}, Paineis);
    g->addWidget(Rotulo(this, "&Vão (L):", Vao), 0, 0);
    g->addWidget(Vao, 0, 1);
    g->addWidget(RotuloAltura, 1, 0);
    g->addWidget(Altura, 1, 1);
    g->addWidget(RotuloPaineis, 2, 0);
    g->addWidget(Paineis, 2, 1);
    g->addWidget(Rotulo(this, "&Carga em cada nó (P):", Carga), 3, 0);
    g->addWidget(Carga, 3, 1);
    g->addWidget(Rotulo(this, "para baixo; negativa, para cima"), 3, 2, 1, 4);
    g->addWidget(Rotulo(this, "&Banzo carregado:", BanzoCarregado), 4, 0);
    g->addWidget(BanzoCarregado, 4, 1);
    g->addWidget(Rotulo(this, "&Módulo de elasticidade (E):", Modulo), 5, 0);
    g->addWidget(Modulo, 5, 1);

    const QString area = Texto(FormatoGeral(AreaPadrao));
    UmaArea = new QRadioButton("Uma á&rea para todas as barras:", this);
    UmaArea->setObjectName("UmaArea");
    TresAreas = new QRadioButton("&Três áreas:", this);
    TresAreas->setObjectName("TresAreas");
    auto* escolha = new QButtonGroup(this);
    escolha->addButton(UmaArea);
    escolha->addButton(TresAreas);
    UmaArea->setChecked(true);
    // The two buttons exclude each other, so each change of choice toggles this one; connecting
    // the other as well would run TipoMudou twice.
    connect(UmaArea, &QRadioButton::toggled, this, &TNovoModelo::TipoMudou);
    Area = Caixa("Area", area);
    AreaBanzos = Caixa("AreaBanzos", area);
    AreaDiagonais = Caixa("AreaDiagonais", area);
    AreaMontantes = Caixa("AreaMontantes", area);
    g->addWidget(UmaArea, 6, 0);
    g->addWidget(Area, 6, 1);
    g->addWidget(TresAreas, 7, 0);
    g->addWidget(Rotulo(this, "banzos", AreaBanzos), 8, 0, Qt::AlignRight);
    g->addWidget(AreaBanzos, 8, 1);
    g->addWidget(Rotulo(this, "diagonais", AreaDiagonais), 8, 2);
    g->addWidget(AreaDiagonais, 8, 3);
    g->addWidget(Rotulo(this, "montantes", AreaMontantes), 8, 4);
    g->addWidget(AreaMontantes, 8, 5);

    auto* unidades = new QLabel(
        "Nas unidades do arquivo de dados, quaisquer que sejam. Os valores propostos são de uma treliça de aço em kN e "
        "m: E = 2.1e8 kN/m² (210 GPa), barras de 0.001 m² (10 cm²), 10 kN em cada nó.",
        this);
    unidades->setObjectName("Unidades");
    unidades->setWordWrap(true);
    g->addWidget(unidades, 9, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    return quadro;
}

TipoTrelica TNovoModelo::TipoEscolhido() const
{
    const QListWidgetItem* item = ListaTipos->currentItem();
    return item ? static_cast<TipoTrelica>(item->data(Qt::UserRole).toInt()) : TipoTrelica::Pratt;
}

Banzo TNovoModelo::BanzoEscolhido() const
{
    return BanzoCarregado->currentIndex() == 1 ? Banzo::Superior : Banzo::Inferior;
}

// The words of each type: the rise and the panels of a roof truss are
// those of each half. A change between a bridge and a roof truss loads
// the type's usual chord.
void TNovoModelo::TipoMudou()
{
    // Runs for a change of type and also for a change between one and three areas. It sets
    // everything that depends on either, and calls Atualiza last because Le looks at which boxes
    // are enabled.
    const TipoTrelica tipo = TipoEscolhido();
    const bool tesoura = EhTesoura(tipo);
    RotuloAltura->setText(tesoura ? "&Altura na cumeeira (h):" : "&Altura (h):");
    RotuloPaineis->setText(tesoura ? "&Painéis por água (n):" : "&Painéis (n):");
    // The chord is reset only on passing between the two families; within one family the user's
    // choice stays.
    if (tesoura_ != tesoura) {
        // Blocked, the combo box does not start an Atualiza of its own before the boxes below are
        // adjusted; the call at the end covers this change too.
        const QSignalBlocker bloqueio(BanzoCarregado);
        BanzoCarregado->setCurrentIndex(BanzoPadrao(tipo) == Banzo::Superior ? 1 : 0);
    }
    tesoura_ = tesoura;
    // Only the arrows' step changes; the number already in the box is left as it is.
    Paineis->setSingleStep(Faixa(tipo, BanzoEscolhido()).Passo);
    const bool tres = TresAreas->isChecked();
    Area->setEnabled(!tres);
    AreaBanzos->setEnabled(tres);
    AreaDiagonais->setEnabled(tres);
    // This state is more than looks: Le reads the third area only while its box is enabled.
    AreaMontantes->setEnabled(tres && TemMontantes(tipo));
    AreaMontantes->setToolTip(TemMontantes(tipo) ? QString() : "Este tipo não tem montantes.");
    Atualiza();
}

bool TNovoModelo::LeReal(const Campo& campo, Real& valor, Leitura& l) const
{
    // An empty box gets a sentence of its own, and any other text goes to the generator's number
    // reader. On refusal, l receives the sentence and the box to focus. The type and the chord
    // must already be in l.parametros, since the description of what is accepted depends on them
    // and the chord is dereferenced.
    const std::string dado = campo.caixa->text().trimmed().toStdString();
    const std::string oQue = OQueAceita(campo.parametro, l.parametros.Tipo, *l.parametros.BanzoCarregado);
    const auto recusa = dado.empty() ? std::optional(std::string(campo.nome) + ": falta o valor; dê " + oQue + ".")
                                     : ModelosTrelica::LeReal(campo.nome, dado, oQue, valor);
    if (!recusa) return true;
    l.recusa = Texto(*recusa);
    l.campoRecusado = campo.caixa;
    return false;
}

// The boxes in the order the generator checks their parameters.
TNovoModelo::Leitura TNovoModelo::Le() const
{
    Leitura l;
    ParametrosTrelica& p = l.parametros;
    // The type and the chord come first because LeReal needs them to word a refusal.
    p.Tipo = TipoEscolhido();
    p.BanzoCarregado = BanzoEscolhido();
    p.Paineis = Paineis->value();
    const bool tres = TresAreas->isChecked();
    // Sized once, here: the list below keeps pointers to the elements, which a later change of
    // size would invalidate.
    p.Areas.assign(tres ? 3 : 1, 0);
    std::vector<std::pair<Campo, Real*>> reais = {{{Vao, "Vão", Parametro::Vao}, &p.Vao},
                                                  {{Altura, "Altura", Parametro::Altura}, &p.Altura},
                                                  {{Carga, "Carga", Parametro::Carga}, &p.Carga},
                                                  {{Modulo, "Módulo de elasticidade", Parametro::Modulo}, &p.Modulo}};
    if (!tres) reais.push_back({{Area, "Área", Parametro::Areas}, &p.Areas[0]});
    if (tres) {
        reais.push_back({{AreaBanzos, "Área dos banzos", Parametro::Areas}, &p.Areas[0]});
        reais.push_back({{AreaDiagonais, "Área das diagonais", Parametro::Areas}, &p.Areas[1]});
        if (AreaMontantes->isEnabled())
            reais.push_back({{AreaMontantes, "Área dos montantes", Parametro::Areas}, &p.Areas[2]});
    }
    // Reading stops at the first refused box. The parameters after it keep their initial values,
    // the areas 0, and l.recusa tells the caller not to generate from them.
    for (auto& [campo, valor] : reais)
        if (!LeReal(campo, *valor, l)) return l;
    // A type without verticals uses two sections: the third area is not asked.
    if (tres && !AreaMontantes->isEnabled()) p.Areas[2] = p.Areas[1];
    return l;
}

QWidget* TNovoModelo::CampoDaRecusa(const RecusaGeracao& recusa, const Leitura& l) const
{
    switch (recusa.Sobre) {
    case Parametro::Vao: return Vao;
    case Parametro::Altura: return Altura;
    case Parametro::Paineis: return Paineis;
    case Parametro::Carga: return Carga;
    case Parametro::Modulo: return Modulo;
    case Parametro::Areas: break;
    }
    // A refusal over the areas does not say which one, so the box is found by its value: with
    // areas 0.001, 0 and 0.001 it is that of the diagonals. In a type without verticals the third
    // area equals the second, so a bad value is found in the diagonals' box before the disabled
    // one is reached.
    if (UmaArea->isChecked()) return Area;
    QLineEdit* const caixas[] = {AreaBanzos, AreaDiagonais, AreaMontantes};
    for (std::size_t k = 0; k < l.parametros.Areas.size(); ++k)
        if (!Positivo(l.parametros.Areas[k])) return caixas[k];
    // Reached when all the areas are positive and the refusal had another cause.
    return AreaBanzos;
}

// Empty while the truss is accepted, as Atualiza rewrites the message each time.
QString TNovoModelo::Recusa() const { return Mensagem->text(); }

// The truss of the parameters, or the sentence of the first refused.
void TNovoModelo::Atualiza()
{
    const Leitura l = Le();
    QString recusa = l.recusa;
    campoRecusado_ = l.campoRecusado;
    // Cleared before anything else is decided, so that a refusal cannot leave the previous truss
    // for OK to accept.
    trelica_.reset();
    if (recusa.isEmpty()) {
        auto gerada = GeraTrelica(l.parametros);
        if (auto* t = std::get_if<TrelicaGerada>(&gerada)) {
            trelica_ = std::move(*t);
        } else {
            const RecusaGeracao& r = std::get<RecusaGeracao>(gerada);
            recusa = Texto(r.Texto);
            // Le already names the box for text it cannot read; here the generator refused values
            // that were read, and the box comes from the parameter it names.
            campoRecusado_ = CampoDaRecusa(r, l);
        }
    }
    Mensagem->setText(recusa);
    Figura->Mostra(trelica_);
    Resumo->setText(trelica_ ? ResumoDa(*trelica_) : QString());
    // Done after a refusal too, with whatever was read up to that point; AtualizaMiniaturas
    // replaces a span or height that is not positive.
    AtualizaMiniaturas(l.parametros);
}

// Each type drawn with the span and the height given (the ones proposed
// while those are refused) and as many panels as asked, or the nearest
// number the type takes.
void TNovoModelo::AtualizaMiniaturas(const ParametrosTrelica& dados)
{
    for (int i = 0; i < ListaTipos->count(); ++i) {
        QListWidgetItem* item = ListaTipos->item(i);
        if (!item->data(Qt::UserRole).isValid()) continue;
        // Load, modulus and areas keep their defaults, so a refusal of one of those boxes does not
        // affect the pictures.
        ParametrosTrelica p;
        p.Tipo = static_cast<TipoTrelica>(item->data(Qt::UserRole).toInt());
        p.Vao = Positivo(dados.Vao) ? dados.Vao : VaoProposto;
        p.Altura = Positivo(dados.Altura) ? dados.Altura : AlturaProposta;
        p.BanzoCarregado = dados.BanzoCarregado;
        p.Paineis = PaineisDaMiniatura(p.Tipo, *p.BanzoCarregado, dados.Paineis);
        const auto gerada = GeraTrelica(p);
        const auto* t = std::get_if<TrelicaGerada>(&gerada);
        // A type that cannot be generated with these dimensions keeps the picture it had.
        if (!t) continue;
        // Chosen, the picture stays as it is, not tinted by the selection.
        const QPixmap miniatura = MiniaturaDaTrelica(*t, ListaTipos->iconSize());
        QIcon icone(miniatura);
        icone.addPixmap(miniatura, QIcon::Selected);
        item->setIcon(icone);
    }
}

void TNovoModelo::OKClick()
{
    // Computed again so that trelica_ matches what the boxes hold at this moment.
    Atualiza();
    if (!trelica_) {
        if (campoRecusado_) campoRecusado_->setFocus();
        // Selecting the content lets the user type over the refused value. The casts give null for
        // a null pointer or another kind of widget, so at most one of the two applies.
        if (auto* caixa = qobject_cast<QLineEdit*>(campoRecusado_)) caixa->selectAll();
        if (auto* numero = qobject_cast<QSpinBox*>(campoRecusado_)) numero->selectAll();
        return;
    }
    // confirma_ is optional. When it returns false the dialog stays open with its truss, and the
    // user can go on editing or press OK again.
    if (confirma_ && !confirma_()) return;
    accept();
}
