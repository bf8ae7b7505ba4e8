#pragma once
// The tab "Diagramas": a row of controls (the view, the load case, the
// deformation factor, "Mostrar valores", "Exportar…") over the view of the
// diagrams, which fills the rest of the tab.
#include <memory>

#include <QWidget>

#include "desenho/EstruturaAnalisada.h"

class Dialogos;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class VistaDiagramas;

class PaginaDiagramas : public QWidget {
    Q_OBJECT
public:
    PaginaDiagramas(Dialogos& dialogos, QWidget* pai = nullptr);

    // The diagrams of an analysis of the data file `nomeArquivo` (which
    // names the proposed picture files); the case list follows its cases.
    // A factor typed for the deformed shape stays while the diagrams shown
    // are those of the same file, calculated again; for another file it
    // goes back to the automatic one.
    void Mostra(const EstruturaAnalisada& estrutura, const QString& nomeArquivo);
    // Back to the hint, the controls disabled, the window's current data
    // file being now `nomeArquivo` (empty for a new structure): when that
    // is not the file shown, the typed factor goes too.
    void Limpa(const QString& nomeArquivo);

    VistaDiagramas* Area() const { return vista_; }

private:
    void CriaControles();
    void HabilitaControles(bool habilitados);
    void PassaAoArquivo(const QString& nomeArquivo);
    void OpcoesMudaram();
    void Exporta();
    QString NomeProposto() const;

    Dialogos& dialogos_;
    QString nomeArquivo_;
    QComboBox* escolhaVista_ = nullptr;
    QComboBox* escolhaCaso_ = nullptr;
    QLineEdit* fator_ = nullptr;
    QCheckBox* valores_ = nullptr;
    QPushButton* exportar_ = nullptr;
    VistaDiagramas* vista_ = nullptr;
};
