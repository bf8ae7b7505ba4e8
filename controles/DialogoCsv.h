#pragma once
// The save dialog of the results as CSV: the toolkit's own file dialog with
// two rows of choices under the file's name, how many files and which
// separator, so the whole choice is made in one place.
#include <optional>

#include <QString>

class QWidget;

// Where the results go as CSV, and how: one file with a block per load
// case or one file per table and case; fields parted by ";" with a decimal
// comma (a spreadsheet in Portuguese) or by "," with a decimal point.
struct EscolhaCsv {
    QString Nome;
    bool UmArquivoPorTabela = false;
    bool PontoEVirgula = true;
};

// Shows the dialog modally, starting from `proposta`; nothing when the user
// cancels. The name chosen gets ".csv" when it has no extension.
std::optional<EscolhaCsv> EscolheCsvNoDialogo(QWidget* pai, const EscolhaCsv& proposta);
