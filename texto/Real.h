#pragma once
// The one real type of the model and of the analysis: the x87 80-bit
// extended format, rounded to nearest.
#include <limits>

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64,
              "Quovara needs the 80-bit extended real (64-bit mantissa)");
