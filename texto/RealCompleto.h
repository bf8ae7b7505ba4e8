#pragma once
// A real written with every digit it needs to be read back exactly: the
// form of the values handed to other programs (spreadsheets, scripts).
#include <string>

#include "texto/Real.h"

// The shortest decimal text that reads back (correctly rounded, as strtold
// reads it) as exactly `valor`: at most 21 significant digits for the
// 80-bit real, plain ("0.02", "-27.5", "0") or with an exponent
// ("1.2345678901234567890E+39") as printf's %g would choose, "E" upper
// case; `decimal` as the decimal mark ('.' or ','). A negative zero is
// "-0". Infinities and NaN, which the analysis never lets through, are
// "INF", "-INF" and "NAN". The same in every locale.
std::string RealCompleto(Real valor, char decimal = '.');
