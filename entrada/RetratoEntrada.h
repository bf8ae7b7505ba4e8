#pragma once
// What a save would keep of the input, taken when a file is read or saved
// and compared later to tell whether there is anything to save: the
// structure's title, every count box and the rows in view of every table,
// every load case with its title. Rows hidden by a lower count are not
// saved and do not count; neither do the spinners' positions nor the case
// shown.
#include <string>
#include <vector>

#include "entrada/EstadoEntrada.h"

class RetratoEntrada {
public:
    explicit RetratoEntrada(const EstadoEntrada& estado);
    friend bool operator==(const RetratoEntrada&, const RetratoEntrada&) = default;

private:
    std::vector<std::string> textos_;
};
