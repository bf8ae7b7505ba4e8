// What the tools of the tab "Modelo" do with a click and with the keys.
#include <algorithm>

#include <QKeyEvent>

#include "interface/VistaModelo.h"

// Reached from the release of a left press that did not become a drag. Changes to the structure
// are only asked for, by signals; the choice and the chain of bars are the view's own.
void VistaModelo::Clique(QPointF pixel, Qt::KeyboardModifiers modificadores)
{
    const ItemModelo item = ItemEm(pixel);
    switch (ferramenta_) {
    case Ferramenta::Selecionar: CliqueSelecionar(pixel, modificadores); break;
    case Ferramenta::No: {
        if (item.Tipo == ItemModelo::Barra) {
            Real x, y, px, py;
            PontoDoModelo(t_, pixel.x(), pixel.y(), x, y);
            // The bar's number goes with the point, so that the receiver knows which bar the node
            // falls on.
            PontoNaBarra(Esboco(), item.Numero, x, y, grade_, px, py);
            emit NoPedido(px, py, item.Numero);
        } else {
            const Extremo ponto = PontoEm(pixel);
            // Bar 0 means none. On an existing node the point is that node's own place.
            emit NoPedido(ponto.X, ponto.Y, 0);
        }
        break;
    }
    case Ferramenta::Barra: CliqueBarra(PontoEm(pixel)); break;
    case Ferramenta::Apoio:
        if (item.Tipo == ItemModelo::No) emit ApoioPedido(item.Numero);
        break;
    case Ferramenta::Carga:
        if (item.Tipo == ItemModelo::No) emit CargaPedida(item.Numero);
        break;
    }
}

void VistaModelo::CliqueSelecionar(QPointF pixel, Qt::KeyboardModifiers modificadores)
{
    const ItemModelo item = ItemEm(pixel);
    const bool acrescenta = modificadores & Qt::ShiftModifier;
    if (item.Tipo == ItemModelo::Nenhum) {
        // A Shift+click that misses leaves the choice as it was.
        if (!acrescenta) LimpaEscolha();
        return;
    }
    Escolhe(item, acrescenta);
}

// Shift: the item joins the choice, or leaves it; otherwise it is the choice.
void VistaModelo::Escolhe(const ItemModelo& item, bool acrescenta)
{
    // Any kind but No counts as a bar here, so callers must rule out Nenhum first.
    std::vector<int>& lista = item.Tipo == ItemModelo::No ? nos_ : barras_;
    if (!acrescenta) {
        nos_.clear();
        barras_.clear();
    }
    // Searched after the clearing: with nodes 2 and 5 chosen, a plain click on 5 leaves just 5,
    // while Shift+click on it leaves 2.
    const auto lugar = std::find(lista.begin(), lista.end(), item.Numero);
    if (lugar == lista.end()) {
        lista.push_back(item.Numero);
    } else if (acrescenta) {
        lista.erase(lugar);
    }
    update();
}

void VistaModelo::CliqueBarra(const Extremo& ponto)
{
    if (!inicio_) {
        inicio_ = ponto;
        update();
        return;
    }
    // A click on the end just made ends the chain.
    if ((ponto.No != 0 && ponto.No == inicio_->No) || (ponto.X == inicio_->X && ponto.Y == inicio_->Y)) {
        // The number settles it for nodes, the coordinates for free points, whose number is 0.
        inicio_.reset();
        update();
        emit PonteiroMudou();
        return;
    }
    // The start does not advance here: ContinuaDe moves it once the bar is made, and until then
    // the next click still begins from the old end.
    emit BarraPedida(*inicio_, ponto);
}

void VistaModelo::PontoDigitado(Real x, Real y)
{
    // A pending fit is made on the structure as it stands before the point is asked for.
    AjustaSeDevido();
    if (ferramenta_ == Ferramenta::No) emit NoPedido(x, y, 0);
    // Typed coordinates are used exactly, with no snap to the grid, and carry number 0 even where
    // a node stands.
    if (ferramenta_ == Ferramenta::Barra) CliqueBarra({0, x, y});
}

void VistaModelo::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    if (evento->key() == Qt::Key_Escape) {
        if (!Cancela()) DefineFerramenta(Ferramenta::Selecionar);
    } else if (evento->key() == Qt::Key_Delete) {
        if (!nos_.empty() || !barras_.empty()) emit RemocaoPedida();
    } else if (evento->key() == Qt::Key_Space && !evento->isAutoRepeat()) {
        // Repeats of the held key are kept out, as they would put the open hand back in the middle
        // of a pan.
        espaco_ = true;
        setCursor(Qt::OpenHandCursor);
    } else if ((ferramenta_ == Ferramenta::No || ferramenta_ == Ferramenta::Barra) && texto.size() == 1 &&
               (texto[0].isDigit() || texto[0] == '-' || texto[0] == '.' || texto[0] == '@')) {
        // The character goes with the signal because the key event ends here; it would otherwise
        // be lost to the coordinates.
        emit CoordenadasIniciadas(texto);
    } else {
        QWidget::keyPressEvent(evento);
    }
}

void VistaModelo::keyReleaseEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Space && !evento->isAutoRepeat()) {
        espaco_ = false;
        // A pan outlives the space bar: it lasts until the mouse button is released, which then
        // sets the cursor.
        if (arrasto_ != Arrasto::Vista) setCursor(Qt::CrossCursor);
        return;
    }
    QWidget::keyReleaseEvent(evento);
}
