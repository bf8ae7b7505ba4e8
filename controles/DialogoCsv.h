#pragma once
// The save dialog of the results as CSV: the toolkit's own file dialog with
// two rows of choices under the file's name, how many files and which
// separator, so the whole choice is made in one place.
#include <optional>

#include "controles/Dialogos.h"

// Shows the dialog modally, starting from `proposta`; nothing when the user
// cancels. The name chosen gets ".csv" when it has no extension.
std::optional<EscolhaCsv> EscolheCsvNoDialogo(QWidget* pai, const EscolhaCsv& proposta);
