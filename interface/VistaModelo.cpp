/*
 * Turns mouse input over the drawn structure into a view transform, a choice of nodes and bars,
 * and requests sent as signals; the structure itself is not changed here. A press records where it
 * began and which drag it may become, a move past a few pixels makes it a drag, and the release
 * ends that drag or hands a click to the tool in use. Painting gathers the same state into the
 * drawing's options, so the handlers change fields and call update(). Fitting is deferred: Ajusta
 * raises a flag, which AjustaSeDevido settles before a paint, a press or a zoom uses the
 * transform.
 */
#include "interface/VistaModelo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "desenho/PintaDesenho.h"

namespace {

constexpr double Raio = 6;       // pixels within which the pointer takes a node or a bar
constexpr double Tremor = 4;     // pixels a press may move and still be a click
const QColor CorDaGrade(150, 150, 150);

} // namespace

VistaModelo::VistaModelo(std::function<const EsbocoEstrutura&()> esboco, QWidget* pai)
    : QWidget(pai), esboco_(std::move(esboco))
{
    // Moves must arrive with no button held too: the snapped pointer and the item marked under it
    // follow them.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background, so paintEvent has to cover the whole view itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void VistaModelo::DefineFerramenta(Ferramenta f)
{
    // Done even when the tool stays the same, so asking for Barra again ends the chain under way.
    Cancela();
    if (f == ferramenta_) return;
    ferramenta_ = f;
    // The item marked was filtered for the old tool; the next move finds what the new one takes.
    sob_ = {};
    update();
    emit FerramentaMudou(f);
}

void VistaModelo::DefineGrade(Real espacamento)
{
    grade_ = espacamento;
    update();
}

void VistaModelo::DefineNumeros(bool nos, bool barras)
{
    numerosNos_ = nos;
    numerosBarras_ = barras;
    update();
}

void VistaModelo::Ajusta()
{
    ajustar_ = true;
    update();
}

// While the view has no area the request stays pending, and the fit is made at the first use with
// a real size.
void VistaModelo::AjustaSeDevido()
{
    if (!ajustar_ || width() <= 0 || height() <= 0) return;
    t_ = EnquadraModelo(Esboco(), width(), height());
    ajustar_ = false;
    enquadrada_ = true;
}

const Transformacao2D& VistaModelo::Transformacao()
{
    AjustaSeDevido();
    return t_;
}

void VistaModelo::LimpaEscolha()
{
    nos_.clear();
    barras_.clear();
    update();
}

void VistaModelo::ConfereEscolha()
{
    // Numbers start at 1, so one equal to the count still exists: with 5 nodes, a choice of 4, 5
    // and 6 keeps 4 and 5.
    const EsbocoEstrutura& e = Esboco();
    std::erase_if(nos_, [&](int n) { return n > e.NumNos(); });
    std::erase_if(barras_, [&](int b) { return b > e.NumBarras(); });
    if (sob_.Tipo == ItemModelo::No && sob_.Numero > e.NumNos()) sob_ = {};
    if (sob_.Tipo == ItemModelo::Barra && sob_.Numero > e.NumBarras()) sob_ = {};
    update();
}

void VistaModelo::ContinuaDe(const Extremo& extremo)
{
    inicio_ = extremo;
    update();
}

// Once the pointer has left the view this still gives its last place; TemPonteiro tells whether it
// is current.
void VistaModelo::Ponteiro(Real& x, Real& y) const
{
    x = ponteiro_.X;
    y = ponteiro_.Y;
}

OpcoesModelo VistaModelo::Opcoes() const
{
    OpcoesModelo o;
    o.NumerosDosNos = numerosNos_;
    o.NumerosDasBarras = numerosBarras_;
    for (const int n : nos_) {
        // The flags are indexed by the number itself, with slot 0 unused: choosing node 7 needs a
        // vector of 8.
        if (n >= static_cast<int>(o.NosEscolhidos.size())) o.NosEscolhidos.resize(static_cast<std::size_t>(n) + 1);
        o.NosEscolhidos[static_cast<std::size_t>(n)] = true;
    }
    for (const int b : barras_) {
        if (b >= static_cast<int>(o.BarrasEscolhidas.size())) o.BarrasEscolhidas.resize(static_cast<std::size_t>(b) + 1);
        o.BarrasEscolhidas[static_cast<std::size_t>(b)] = true;
    }
    o.SobOPonteiro = sob_;
    if (inicio_ && temPonteiro_) {
        o.ComBarraNova = true;
        o.InicioX = inicio_->X;
        o.InicioY = inicio_->Y;
        o.FimX = ponteiro_.X;
        o.FimY = ponteiro_.Y;
    }
    if (temPonteiro_ && (ferramenta_ == Ferramenta::No || ferramenta_ == Ferramenta::Barra)) {
        o.ComPonteiro = true;
        o.PonteiroX = ponteiro_.X;
        o.PonteiroY = ponteiro_.Y;
    }
    if (arrasto_ == Arrasto::Retangulo && arrastou_) {
        o.ComRetangulo = true;
        o.Canto1 = {pressao_.x(), pressao_.y()};
        o.Canto2 = {atual_.x(), atual_.y()};
    }
    return o;
}

// While chosen nodes are dragged they are drawn where they would go.
EsbocoEstrutura VistaModelo::Deslocado() const
{
    // A copy: the tables' structure stays as it is until the release asks for the move.
    EsbocoEstrutura e = Esboco();
    for (const int n : nos_)
        if (e.NoValido(n)) {
            e.Nos[static_cast<std::size_t>(n - 1)].X += dx_;
            e.Nos[static_cast<std::size_t>(n - 1)].Y += dy_;
        }
    return e;
}

Desenho VistaModelo::Registros()
{
    AjustaSeDevido();
    const bool movendo = arrasto_ == Arrasto::Nos && arrastou_;
    return DesenhaModelo(movendo ? Deslocado() : Esboco(), Opcoes(), t_, width(), height());
}

void VistaModelo::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const Desenho registros = Registros();
    PintaDiagrama(pintor, registros);
    const GradeNaVista g = PontosDaGrade(t_, width(), height(), grade_);
    if (g.Colunas <= 0 || g.Linhas <= 0) return;
    // The grid's points under the structure's lines would hide nothing: drawn last, in one go.
    QList<QPointF> pontos;
    pontos.reserve(g.Colunas * g.Linhas);
    for (int j = 0; j < g.Linhas; ++j)
        for (int i = 0; i < g.Colunas; ++i) pontos << QPointF(g.X0 + i * g.Passo, g.Y0 + j * g.Passo);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(QPen(CorDaGrade, 1));
    pintor.drawPoints(pontos.constData(), static_cast<int>(pontos.size()));
}

// A view as fitted fits again; otherwise the point at the view's centre
// stays there.
void VistaModelo::resizeEvent(QResizeEvent* evento)
{
    const QSize antes = evento->oldSize();
    // Only asked for here; the next paint fits with the new size.
    if (enquadrada_) ajustar_ = true;
    if (!ajustar_ && antes.isValid()) {
        // Half the growth goes to each side: from 800 to 1000 pixels wide, the origin moves 100 to
        // the right.
        t_.OrigemX += (width() - antes.width()) / 2.0;
        t_.OrigemY += (height() - antes.height()) / 2.0;
    }
    QWidget::resizeEvent(evento);
}

// A notch of the wheel (120) zooms by 1.25 about the pointer.
void VistaModelo::wheelEvent(QWheelEvent* evento)
{
    AjustaSeDevido();
    const double fator = std::pow(1.25, evento->angleDelta().y() / 120.0);
    // The factor is taken again from the clamped scale: at a limit f is 1 and the origin stays
    // put, instead of drifting with no zoom.
    const double novo = std::clamp(t_.Escala * fator, 1e-9, 1e12), f = novo / t_.Escala;
    // With the origin at 100, the pointer at 300 and f = 1.25, the new origin is 300 − 1.25 · 200
    // = 50.
    const QPointF p = evento->position();
    // p = O + s·X before and after: O' = p − f·(p − O).
    t_.OrigemX = p.x() - f * (p.x() - t_.OrigemX);
    t_.OrigemY = p.y() - f * (p.y() - t_.OrigemY);
    t_.Escala = novo;
    enquadrada_ = false;
    // The model point under the pointer is the same, but the snap radius is in pixels, so a node
    // may have come within reach or gone out of it.
    AtualizaPonteiro(p);
    update();
    evento->accept();
}

ItemModelo VistaModelo::DaFerramenta(const ItemModelo& item) const
{
    // Nó is left out because it takes bars too, to split them.
    const bool soNos = ferramenta_ == Ferramenta::Apoio || ferramenta_ == Ferramenta::Carga || ferramenta_ == Ferramenta::Barra;
    return soNos && item.Tipo != ItemModelo::No ? ItemModelo{} : item;
}

ItemModelo VistaModelo::ItemEm(QPointF pixel) const
{
    return DaFerramenta(ItemNoModelo(Esboco(), t_, pixel.x(), pixel.y(), Raio));
}

// A node gives its own coordinates, even off the grid. Anything else, a bar included, gives number
// 0 and the pixel's point snapped to the grid.
Extremo VistaModelo::PontoDe(const EsbocoEstrutura& e, const ItemModelo& item, QPointF pixel) const
{
    if (item.Tipo == ItemModelo::No) return {item.Numero, e.NoDe(item.Numero).X, e.NoDe(item.Numero).Y};
    Real x, y;
    PontoDoModelo(t_, pixel.x(), pixel.y(), x, y);
    return {0, NaGrade(x, grade_), NaGrade(y, grade_)};
}

Extremo VistaModelo::PontoEm(QPointF pixel) const
{
    const EsbocoEstrutura& e = Esboco();
    return PontoDe(e, ItemNoModelo(e, t_, pixel.x(), pixel.y(), Raio), pixel);
}

// At every move of the mouse: the search under the pointer, over every node
// and bar, made once for both the point and the item marked.
void VistaModelo::AtualizaPonteiro(QPointF pixel)
{
    atual_ = pixel;
    temPonteiro_ = true;
    const EsbocoEstrutura& e = Esboco();
    const ItemModelo item = ItemNoModelo(e, t_, pixel.x(), pixel.y(), Raio);
    ponteiro_ = PontoDe(e, item, pixel);
    const ItemModelo sob = DaFerramenta(item);
    if (sob != sob_) {
        sob_ = sob;
        update();
    }
    // These draw something at the pointer itself, so they repaint at each move; otherwise a change
    // of the marked item is what repaints.
    if (inicio_ || ferramenta_ == Ferramenta::No || ferramenta_ == Ferramenta::Barra) update();
    emit PonteiroMudou();
}

void VistaModelo::mousePressEvent(QMouseEvent* evento)
{
    AjustaSeDevido();
    const QPointF p = evento->position();
    setFocus(Qt::MouseFocusReason);
    // Tested before the tools: pressionado_ is not set, so the release of a pan never becomes a
    // click.
    if (evento->button() == Qt::MiddleButton || (evento->button() == Qt::LeftButton && espaco_)) {
        arrasto_ = Arrasto::Vista;
        pressao_ = atual_ = p;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (evento->button() == Qt::RightButton) {
        Cancela();
        return;
    }
    if (evento->button() != Qt::LeftButton) return;
    pressionado_ = true;
    arrastou_ = false;
    pressao_ = atual_ = p;
    arrasto_ = Arrasto::Nenhum;
    if (ferramenta_ != Ferramenta::Selecionar) return;
    const ItemModelo item = ItemEm(p);
    // With Shift a click adds or takes out, a rectangle adds.
    if (evento->modifiers() & Qt::ShiftModifier) {
        // On an item Shift starts no drag; the release toggles it through Clique.
        if (item.Tipo == ItemModelo::Nenhum) arrasto_ = Arrasto::Retangulo;
        return;
    }
    if (item.Tipo == ItemModelo::No) {
        // An unchosen node becomes the choice at once and is dragged alone. A chosen one keeps the
        // choice, so that all of it moves; if no drag follows, the click at the release narrows
        // the choice to this node.
        if (std::find(nos_.begin(), nos_.end(), item.Numero) == nos_.end()) Escolhe(item, false);
        arrasto_ = Arrasto::Nos;
        noArrastado_ = item.Numero;
        dx_ = dy_ = 0;
    } else if (item.Tipo == ItemModelo::Nenhum) {
        arrasto_ = Arrasto::Retangulo;
    }
}

void VistaModelo::mouseMoveEvent(QMouseEvent* evento)
{
    const QPointF p = evento->position();
    if (arrasto_ == Arrasto::Vista) {
        t_.OrigemX += p.x() - atual_.x();
        t_.OrigemY += p.y() - atual_.y();
        enquadrada_ = false;
        atual_ = p;
        update();
        return;
    }
    // Once set it stays set until the next press: coming back near the start does not turn a drag
    // into a click. A move of (3, 2) is 3.6 pixels, still a click; (3, 3) is 4.24, a drag.
    if (pressionado_ && std::hypot(p.x() - pressao_.x(), p.y() - pressao_.y()) > Tremor) arrastou_ = true;
    AtualizaPonteiro(p);
    // The node is checked again because the structure is read anew at each move.
    if (arrasto_ == Arrasto::Nos && arrastou_ && Esboco().NoValido(noArrastado_)) {
        // The dragged node goes to the grid; the others follow it.
        Real x, y;
        PontoDoModelo(t_, p.x(), p.y(), x, y);
        const EsbocoEstrutura::No& no = Esboco().NoDe(noArrastado_);
        // The offset is measured from the node, not from the press: a node at 2.3 whose pointer
        // snaps to 4 gives 1.7, and another chosen node at 5 is drawn at 6.7.
        dx_ = NaGrade(x, grade_) - no.X;
        dy_ = NaGrade(y, grade_) - no.Y;
        update();
    } else if (arrasto_ == Arrasto::Retangulo && arrastou_) {
        update();
    }
}

void VistaModelo::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPointF p = evento->position();
    if (arrasto_ == Arrasto::Vista && (evento->button() == Qt::MiddleButton || evento->button() == Qt::LeftButton)) {
        arrasto_ = Arrasto::Nenhum;
        setCursor(espaco_ ? Qt::OpenHandCursor : Qt::CrossCursor);
        return;
    }
    if (evento->button() != Qt::LeftButton || !pressionado_) return;
    pressionado_ = false;
    // Cleared even if the press became a drag, or it would swallow a later click.
    const bool duplo = std::exchange(duplo_, false);
    if (arrastou_) {
        TerminaArrasto(p, evento->modifiers());
        return;
    }
    arrasto_ = Arrasto::Nenhum;
    // The second click of a double click places nothing more and opens no
    // second form; with Barra it ends the chain, as a click on its end does.
    if (duplo && ferramenta_ != Ferramenta::Barra) return;
    Clique(p, evento->modifiers());
}

void VistaModelo::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) return;
    AjustaSeDevido();
    const QPointF p = evento->position();
    // Nothing is pressed on this path, so the release that follows does no second click.
    if (ferramenta_ == Ferramenta::Selecionar) {
        const ItemModelo item = ItemEm(p);
        if (item.Tipo == ItemModelo::Nenhum) {
            Ajusta();
        } else {
            emit FormularioPedido(item);
        }
        return;
    }
    // Apoio and Carga place nothing on empty space: there it fits too.
    const bool soNos = ferramenta_ == Ferramenta::Apoio || ferramenta_ == Ferramenta::Carga;
    if (soNos && ItemEm(p).Tipo == ItemModelo::Nenhum) {
        Ajusta();
        return;
    }
    // Qt sends the double click in place of the second press, so the press is set up here, with
    // duplo_ telling the release which one it was.
    duplo_ = true;
    pressionado_ = true;
    arrastou_ = false;
    pressao_ = atual_ = p;
}

void VistaModelo::TerminaArrasto(QPointF pixel, Qt::KeyboardModifiers modificadores)
{
    // The state is cleared before any signal goes out, so a slot that reads the view finds no drag
    // under way.
    const Arrasto arrasto = std::exchange(arrasto_, Arrasto::Nenhum);
    if (arrasto == Arrasto::Nos) {
        // Zeroed before the move is asked for, or the offset could be drawn again on nodes already
        // moved.
        const Real dx = std::exchange(dx_, 0), dy = std::exchange(dy_, 0);
        update();
        if (dx != 0 || dy != 0) emit MovimentoPedido(nos_, dx, dy);
    } else if (arrasto == Arrasto::Retangulo) {
        std::vector<int> nos, barras;
        ItensNoRetangulo(Esboco(), t_, {pressao_.x(), pressao_.y()}, {pixel.x(), pixel.y()}, nos, barras);
        if (!(modificadores & Qt::ShiftModifier)) LimpaEscolha();
        // With Shift the earlier choice is kept, so an item may be there already; it must not
        // enter twice.
        for (const int n : nos)
            if (std::find(nos_.begin(), nos_.end(), n) == nos_.end()) nos_.push_back(n);
        for (const int b : barras)
            if (std::find(barras_.begin(), barras_.end(), b) == barras_.end()) barras_.push_back(b);
        update();
    }
}

// What is under way stops: a chain of bars, a drag. False when there was none.
bool VistaModelo::Cancela()
{
    const bool havia = inicio_.has_value() || arrasto_ != Arrasto::Nenhum;
    inicio_.reset();
    arrasto_ = Arrasto::Nenhum;
    // A button still held now counts for nothing: its release finds no press to finish.
    pressionado_ = arrastou_ = false;
    dx_ = dy_ = 0;
    update();
    emit PonteiroMudou();  // the bar under way leaves the status bar too
    return havia;
}

void VistaModelo::leaveEvent(QEvent* evento)
{
    // The chain's start is kept: the bar under way is just not drawn until the pointer comes back.
    temPonteiro_ = false;
    sob_ = {};
    update();
    emit PonteiroMudou();
    QWidget::leaveEvent(evento);
}
