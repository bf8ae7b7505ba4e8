// The tab "Carregamento": the loads table of the load case shown, its count,
// its title (Edit8) and the case selector beside the title, from which the
// user shows, adds and removes load cases.
#include <utility>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculo/Modelo.h"
#include "controles/Rotulo.h"
#include "interface/EdicaoEntrada.h"
#include "interface/GeraEntrada.h"

void TDadosEstruturaGeral::CriaPaginaCarregamento(QWidget* p)
{
    CriaRotulo(p, "Label5", "Número de nós carregados", 13, 16);
    CriaContagem(p, Tabela::Cargas, 196, 8);
    CriaGrade(p, Tabela::Cargas, {13, 38, 348, 363});
    Edit8 = new QLineEdit(QString::fromStdString(estado_.Edit8), p);
    Edit8->setObjectName("Edit8");
    Edit8->setGeometry(392, 38, 345, 24);
    Edit8->installEventFilter(this);
    connect(Edit8, &QLineEdit::textEdited, this, [this](const QString& texto) {
        Protegido([&] {
            std::string antes = std::exchange(estado_.Edit8, texto.toStdString());
            edicao_->Guarda(Alteracao::DoTituloDoCaso(estado_.CasoMostrado(), std::move(antes), estado_.Edit8));
            AgendaLegenda();
        });
    });
    QLabel* lembrete = CriaRotulo(p, "Label1",
                                  "Lembre-se que as cargas verticais pra baixo são dadas com valores negativos", 392, 78);
    lembrete->setWordWrap(true);
    lembrete->setGeometry(392, 78, 337, 32);
    CriaSeletorDeCasos(p);
}

// Above the title: which case is shown ("Caso 2 de 3"), and the buttons
// that add a case after the last and remove the case shown.
void TDadosEstruturaGeral::CriaSeletorDeCasos(QWidget* p)
{
    CasoCarga = new QComboBox(p);
    CasoCarga->setObjectName("CasoCarga");
    CasoCarga->setGeometry(392, 8, 100, 24);
    CasoCarga->setToolTip("Caso de carga mostrado");
    NovoCaso = new QPushButton("Novo caso", p);
    NovoCaso->setObjectName("NovoCaso");
    NovoCaso->setGeometry(498, 8, 80, 24);
    NovoCaso->setToolTip(QString("Acrescenta um caso de carga (até %1)").arg(RotinasCalculo::MaxCasosCarga));
    RemoveCaso = new QPushButton("Remover caso", p);
    RemoveCaso->setObjectName("RemoveCaso");
    RemoveCaso->setGeometry(582, 8, 90, 24);
    RemoveCaso->setToolTip("Remove o caso de carga mostrado");
    // What was typed in the case shown is kept before another case shows.
    connect(CasoCarga, &QComboBox::activated, this, [this](int indice) {
        Protegido([&] {
            ConcluiEdicoes();
            estado_.MostraCaso(indice + 1);
        });
    });
    // Adding and removing a case can be undone; showing another cannot (it changes no data).
    connect(NovoCaso, &QPushButton::clicked, this, [this] {
        Protegido([this] {
            ConcluiEdicoes();
            edicao_->AlteraCasos([this] { estado_.AcrescentaCaso(RotinasCalculo::MaxCasosCarga); });
        });
    });
    connect(RemoveCaso, &QPushButton::clicked, this, [this] {
        Protegido([this] {
            ConcluiEdicoes();
            edicao_->AlteraCasos([this] { estado_.RemoveCasoMostrado(); });
        });
    });
}

// The selector follows the cases of the input state.
void TDadosEstruturaGeral::SincronizaCasos()
{
    const int casos = estado_.NumCasos();
    if (CasoCarga->count() != casos) {
        CasoCarga->clear();
        for (int q = 1; q <= casos; ++q) CasoCarga->addItem(QString("Caso %1 de %2").arg(q).arg(casos));
    }
    CasoCarga->setCurrentIndex(estado_.CasoMostrado() - 1);
    NovoCaso->setEnabled(casos < RotinasCalculo::MaxCasosCarga);
    RemoveCaso->setEnabled(casos > 1);
}
