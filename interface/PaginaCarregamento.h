#pragma once
// The tab "Carregamento": the loads table of the load case shown
// (StringGrid6, counted by Edit7), its title (Edit8) and, above the title,
// the case selector ("Caso 2 de 3") with the buttons that add a case after
// the last and remove the case shown.
#include <QWidget>

#include "interface/QuadroTabela.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class PaginaCarregamento : public QWidget {
    Q_OBJECT
public:
    PaginaCarregamento(ContextoEntrada& contexto, QWidget* pai = nullptr);
    QuadroTabela& Cargas() { return *cargas_; }

    // The table taller by the room the window gained.
    void Cresce(QSize d) { cargas_->Cresce(d.height()); }
    // Edit8 and the selector as the input holds them.
    void SincronizaTitulo();
    void SincronizaCasos();

signals:
    // The title of the case shown was typed.
    void TituloDigitado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaSeletorDeCasos();
    void TituloEditado(const QString& texto);

    ContextoEntrada& contexto_;
    QuadroTabela* cargas_ = nullptr;
    QLineEdit* Edit8 = nullptr;
    QComboBox* CasoCarga = nullptr;  // the load case shown: "Caso 1 de 3"
    QPushButton* NovoCaso = nullptr;
    QPushButton* RemoveCaso = nullptr;
};
