#include "controles/DialogoCsv.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "controles/DialogoArquivos.h"

namespace {

// A row of two exclusive choices, the first checked when `primeira`.
struct Alternativa {
    QRadioButton* primeira;
    QRadioButton* segunda;
};

Alternativa AcrescentaLinha(QFileDialog& dialogo, QGridLayout& grade, const QString& rotulo,
                            const char* nomes[2], const QString textos[2], bool primeira)
{
    auto* linha = new QHBoxLayout;
    auto* grupo = new QButtonGroup(&dialogo);
    QRadioButton* botoes[2];
    for (int i = 0; i < 2; ++i) {
        botoes[i] = new QRadioButton(textos[i], &dialogo);
        botoes[i]->setObjectName(nomes[i]);
        grupo->addButton(botoes[i]);
        linha->addWidget(botoes[i]);
    }
    linha->addStretch();
    botoes[primeira ? 0 : 1]->setChecked(true);
    const int r = grade.rowCount();
    grade.addWidget(new QLabel(rotulo, &dialogo), r, 0);
    grade.addLayout(linha, r, 1, 1, grade.columnCount() - 1);
    return {botoes[0], botoes[1]};
}

} // namespace

std::optional<EscolhaCsv> EscolheCsvNoDialogo(QWidget* pai, const EscolhaCsv& proposta)
{
    QFileDialog dialogo(pai, QStringLiteral("Exportar resultados (CSV)"), QString(),
                        QStringLiteral("Planilha CSV (*.csv)"));
    dialogo.setObjectName("DialogoCsv");
    // The choices go into the toolkit's dialog, which the system's own would not take.
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    dialogo.selectFile(proposta.Nome);
    PreparaDialogoDeArquivos(dialogo);
    auto* grade = qobject_cast<QGridLayout*>(dialogo.layout());
    if (!grade) return std::nullopt;
    const char* nomesArquivos[2] = {"CsvUmArquivo", "CsvPorTabela"};
    const QString textosArquivos[2] = {QStringLiteral("um só, com um bloco por caso"),
                                       QStringLiteral("um por tabela e caso")};
    const Alternativa arquivos =
        AcrescentaLinha(dialogo, *grade, QStringLiteral("Arquivos:"), nomesArquivos, textosArquivos, !proposta.UmArquivoPorTabela);
    const char* nomesSeparador[2] = {"CsvPontoEVirgula", "CsvVirgula"};
    const QString textosSeparador[2] = {QStringLiteral("\";\" e vírgula decimal (planilha em português)"),
                                        QStringLiteral("\",\" e ponto decimal (planilha em inglês)")};
    const Alternativa separador =
        AcrescentaLinha(dialogo, *grade, QStringLiteral("Separador:"), nomesSeparador, textosSeparador, proposta.PontoEVirgula);
    // One file per table never writes the name typed, only names made of
    // it: the toolkit's question about that name would be about the wrong
    // file, so the command asks about the files it writes instead.
    const auto porTabela = [&dialogo](bool marcado) { dialogo.setOption(QFileDialog::DontConfirmOverwrite, marcado); };
    porTabela(arquivos.segunda->isChecked());
    QObject::connect(arquivos.segunda, &QRadioButton::toggled, &dialogo, porTabela);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return EscolhaCsv{dialogo.selectedFiles().first(), arquivos.segunda->isChecked(), separador.primeira->isChecked()};
}
