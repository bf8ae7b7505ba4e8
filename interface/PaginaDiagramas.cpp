/*
 * Shows the analysed structure as diagrams, with controls for view, load case, factor and values,
 * and exports the current picture. Mostra and Limpa are the two ways in: one gives the view a
 * structure and enables the controls, the other empties both. A change in a control ends in
 * OpcoesMudaram, which rebuilds the whole option set from the widgets and hands it to the view.
 * Exporta then reads the options back from the view, so the file follows what is on screen.
 */
#include "interface/PaginaDiagramas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controles/Dialogos.h"
#include "interface/ExportaDiagrama.h"
#include "interface/VistaDiagramas.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

namespace {

// The views in the order of the list, with the names of their picture files.
const Vista Vistas[] = {Vista::Deformada, Vista::EsforcosNormais, Vista::CargasEReacoes};
// Runs parallel to Vistas, both indexed by the list position; a new view needs an entry in each,
// in the same place.
const char* const NomesDeArquivo[] = {"deformada", "esforcos", "cargas"};

} // namespace

PaginaDiagramas::PaginaDiagramas(Dialogos& dialogos, QWidget* pai) : QWidget(pai), dialogos_(dialogos)
{
    CriaControles();
    // Needs the controls to exist, and leaves them disabled until a structure is shown.
    Limpa({});
}

void PaginaDiagramas::CriaControles()
{
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(6, 4, 6, 0);
    const auto rotulo = [&](const char* texto) { linha->addWidget(new QLabel(QString::fromUtf8(texto), this)); };
    rotulo("Vista:");
    escolhaVista_ = new QComboBox(this);
    escolhaVista_->setObjectName("DiagramaVista");
    for (const Vista v : Vistas) escolhaVista_->addItem(QString::fromUtf8(NomeDaVista(v)));
    linha->addWidget(escolhaVista_);
    rotulo("Caso:");
    escolhaCaso_ = new QComboBox(this);
    escolhaCaso_->setObjectName("DiagramaCaso");
    linha->addWidget(escolhaCaso_);
    rotulo("Fator:");
    fator_ = new QLineEdit(this);
    fator_->setObjectName("DiagramaFator");
    fator_->setPlaceholderText(QStringLiteral("automático"));
    fator_->setFixedWidth(90);
    linha->addWidget(fator_);
    valores_ = new QCheckBox(QStringLiteral("Mostrar valores"), this);
    valores_->setObjectName("DiagramaValores");
    valores_->setChecked(true);
    linha->addWidget(valores_);
    linha->addStretch();
    exportar_ = new QPushButton(QString::fromUtf8("Exportar…"), this);
    exportar_->setObjectName("DiagramaExportar");
    linha->addWidget(exportar_);

    vista_ = new VistaDiagramas(this);
    vista_->setObjectName("DiagramaArea");
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(4);
    disposicao->addLayout(linha);
    disposicao->addWidget(vista_, 1);

    // Connected only after everything is built and filled: adding the first item to a list changes
    // its index, which would otherwise call OpcoesMudaram before vista_ exists.
    connect(escolhaVista_, &QComboBox::currentIndexChanged, this, &PaginaDiagramas::OpcoesMudaram);
    connect(escolhaCaso_, &QComboBox::currentIndexChanged, this, &PaginaDiagramas::OpcoesMudaram);
    connect(fator_, &QLineEdit::textChanged, this, &PaginaDiagramas::OpcoesMudaram);
    connect(valores_, &QCheckBox::toggled, this, &PaginaDiagramas::OpcoesMudaram);
    connect(exportar_, &QPushButton::clicked, this, &PaginaDiagramas::Exporta);
}

// A factor chosen for one structure means nothing for another: limite.dat
// drawn with ponte.dat's ×500 is a tangle.
void PaginaDiagramas::PassaAoArquivo(const QString& nomeArquivo)
{
    if (nomeArquivo != nomeArquivo_) {
        // Without the blocker, clearing the text would redraw the previous structure with the
        // automatic factor before the new one arrives.
        const QSignalBlocker bloqueio(fator_);
        fator_->clear();
    }
    nomeArquivo_ = nomeArquivo;
}

void PaginaDiagramas::Mostra(const EstruturaAnalisada& estrutura, const QString& nomeArquivo)
{
    PassaAoArquivo(nomeArquivo);
    // Read before the list is cleared, so the user's case survives a new analysis.
    const int caso = escolhaCaso_->currentIndex();
    {
        const QSignalBlocker bloqueio(escolhaCaso_);
        escolhaCaso_->clear();
        for (int lc = 1; lc <= estrutura.NumCasos(); ++lc) escolhaCaso_->addItem(QString::number(lc));
        // Index 2 is kept when the new structure has 3 cases or more and falls back to 0 when it
        // has 2; the -1 of an empty list also gives 0.
        escolhaCaso_->setCurrentIndex(caso >= 0 && caso < estrutura.NumCasos() ? caso : 0);
    }
    // The view gets a copy of its own, so later changes to the caller's structure do not reach the
    // drawing.
    vista_->Mostra(std::make_shared<const EstruturaAnalisada>(estrutura));
    HabilitaControles(true);
    // Called by hand because the list's signals were blocked, and after HabilitaControles, which
    // enables the factor field in every view; this call disables it again where it does not apply.
    OpcoesMudaram();
}

void PaginaDiagramas::Limpa(const QString& nomeArquivo)
{
    PassaAoArquivo(nomeArquivo);
    vista_->Limpa();
    {
        // Emptying the list would otherwise trigger OpcoesMudaram with no case selected.
        const QSignalBlocker bloqueio(escolhaCaso_);
        escolhaCaso_->clear();
    }
    HabilitaControles(false);
}

void PaginaDiagramas::HabilitaControles(bool habilitados)
{
    for (QWidget* controle : std::initializer_list<QWidget*>{escolhaVista_, escolhaCaso_, fator_, valores_, exportar_})
        controle->setEnabled(habilitados);
}

// A factor that is no positive number leaves the automatic one in force.
void PaginaDiagramas::OpcoesMudaram()
{
    OpcoesDiagrama opcoes;
    // currentIndex is -1 when nothing is selected, which would index before the array.
    opcoes.vista = Vistas[std::max(0, escolhaVista_->currentIndex())];
    opcoes.Caso = escolhaCaso_->currentIndex() + 1;
    Real fator = 0;
    if (TextoEhReal(fator_->text().trimmed().toStdString(), fator) && fator > 0) opcoes.Fator = fator;
    opcoes.MostrarValores = valores_->isChecked();
    // The factor can be edited only with a structure present and the deformed view chosen.
    fator_->setEnabled(vista_->Estrutura() && opcoes.vista == Vista::Deformada);
    vista_->DefineOpcoes(opcoes);
}

// Beside the data file: ponte.dat gives ponte-esforcos-caso1.svg.
QString PaginaDiagramas::NomeProposto() const
{
    // completeBaseName drops only the last suffix, so ponte.v2.dat keeps ponte.v2.
    const QFileInfo arquivo(nomeArquivo_);
    const int indice = std::max(0, escolhaVista_->currentIndex());
    return arquivo.dir().filePath(arquivo.completeBaseName() + "-" + NomesDeArquivo[indice] + "-caso" +
                                  QString::number(vista_->Opcoes().Caso) + ".svg");
}

void PaginaDiagramas::Exporta()
{
    const EstruturaAnalisada* estrutura = vista_->Estrutura();
    if (!estrutura) return;
    const auto nome = dialogos_.EscolheArquivoParaExportar(this, NomeProposto());
    // No name means the user gave up choosing, so nothing is reported.
    if (!nome) return;
    try {
        // The view's size and framing go along with the options, so the export can match the
        // picture as currently framed.
        ExportaDiagrama(*nome, *estrutura, vista_->Opcoes(), vista_->width(), vista_->height(), vista_->EnquadramentoAtual(),
                        nomeArquivo_);
    } catch (const std::exception& e) {
        // A failed export ends in a message here, so the exception does not travel into Qt's event
        // loop.
        dialogos_.Mensagem(this, QString::fromUtf8(MensagemNaoExportou) + "\n" + QString::fromStdString(TextoDaFalha(e)));
    }
}
