#pragma once
// The view of the tab "Diagramas": paints the records of the diagram chosen
// for the analysed structure at the view's size, rebuilt at every change.
// The mouse wheel zooms about the pointer, dragging pans, a double click
// fits the structure again; resting the pointer on a bar or a node shows
// what the analysis found there. Without an analysis it shows a hint.
#include <memory>

#include <QPoint>
#include <QWidget>

#include "desenho/Diagramas.h"

class VistaDiagramas : public QWidget {
    Q_OBJECT
public:
    explicit VistaDiagramas(QWidget* pai = nullptr);

    // Shows the diagrams of this analysis, fitted again; Limpa goes back to the hint.
    void Mostra(std::shared_ptr<const EstruturaAnalisada> estrutura);
    void Limpa();
    const EstruturaAnalisada* Estrutura() const { return estrutura_.get(); }

    void DefineOpcoes(const OpcoesDiagrama& opcoes);
    const OpcoesDiagrama& Opcoes() const { return opcoes_; }
    const Enquadramento& EnquadramentoAtual() const { return enquadramento_; }
    void Ajusta();  // the structure fitted to the view again

    // The records of what the view shows now (the view's pixels).
    Desenho Registros() const;
    // The tooltip at a point of the view; empty over nothing.
    QString DicaEm(QPoint ponto) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    Quadro QuadroDaVista() const { return Quadro{width(), height(), 1}; }

    std::shared_ptr<const EstruturaAnalisada> estrutura_;
    OpcoesDiagrama opcoes_;
    Enquadramento enquadramento_;
    bool arrastando_ = false;
    QPoint ultimo_;
};

// The hint of the view without an analysis.
inline const char* const DicaSemDiagramas = "Calcule a estrutura para ver os diagramas";
