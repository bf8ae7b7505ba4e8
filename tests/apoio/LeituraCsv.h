#pragma once
// CSV read back as a spreadsheet reads it: records ended by CR LF, fields
// split at the separator, a quoted field's doubled quotes made one; and its
// numbers read back to the very bits of the values in memory. Inline: only
// the tests of the CSV files use it.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "texto/LocaleC.h"
#include "texto/Real.h"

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

// The text as strtold reads it under the "C" locale, the whole of it, with
// `decimal` as its decimal mark.
inline bool LeReal(std::string texto, char decimal, Real& valor)
{
    if (decimal == ',') {
        if (texto.find('.') != std::string::npos) return false;
        for (char& c : texto)
            if (c == ',') c = '.';
    }
    char* fim = nullptr;
    valor = strtold_l(texto.c_str(), &fim, LocaleC());
    return !texto.empty() && *fim == '\0';
}

// The same 80 bits: the sign of a zero counts, and only the ten bytes of
// the value (not the padding of the type).
inline bool MesmosBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

// A row of a table read back: its number fields the integers given, then
// its values, read back, the reals in memory.
inline void ConfereLinhaCsv(const std::vector<std::string>& linha, const std::vector<int>& inteiros,
                            const std::vector<Real>& reais, char decimal)
{
    ASSERT_EQ(linha.size(), inteiros.size() + reais.size());
    for (std::size_t i = 0; i < inteiros.size(); ++i) EXPECT_EQ(linha[i], std::to_string(inteiros[i]));
    for (std::size_t i = 0; i < reais.size(); ++i) {
        Real lido = 0;
        EXPECT_TRUE(LeReal(linha[inteiros.size() + i], decimal, lido)) << linha[inteiros.size() + i];
        EXPECT_TRUE(MesmosBits(lido, reais[i])) << linha[inteiros.size() + i];
    }
}
