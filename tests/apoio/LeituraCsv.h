#pragma once
// CSV read back as a spreadsheet reads it: records ended by CR LF, fields
// split at the separator, a quoted field's doubled quotes made one.
// Inline: only the tests of the CSV files use it.
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> LeCsv(const std::string& texto, char separador)
{
    std::vector<std::vector<std::string>> linhas(1, std::vector<std::string>(1));
    bool aspas = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (aspas) {
            if (c == '"' && i + 1 < texto.size() && texto[i + 1] == '"') {
                linhas.back().back() += '"';
                ++i;
            } else if (c == '"') {
                aspas = false;
            } else {
                linhas.back().back() += c;
            }
        } else if (c == '"') {
            aspas = true;
        } else if (c == separador) {
            linhas.back().emplace_back();
        } else if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            linhas.emplace_back(1);
            ++i;
        } else {
            linhas.back().back() += c;
        }
    }
    if (linhas.back() == std::vector<std::string>(1)) linhas.pop_back();  // after the last line end
    return linhas;
}
