#pragma once
// The arithmetic of the equation numbers, of the profile storage and of the
// restraint digits, written once for the steps of the analysis, the report
// and the readers of the model.
#include <cmath>
#include <vector>

#include "calculo/Analise.h"
#include "calculo/Modelo.h"

namespace RotinasCalculo {

// Equation of direction k of node n: (n - 1) · GrausPorNo + k.
inline int Equacao(int no, int direcao) { return (no - 1) * GrausPorNo + direcao; }

// Address in Rigidez of row i of column j (m_j <= i <= j): D[j] - (j - i),
// D = EnderecoDiagonal once MontaPerfil has laid the profile out.
inline int Endereco(int i, int j) { return EnderecoDiagonal[j] - (j - i); }

// First stored row of column j: m_j = j - h_j + 1, h_j = D[j] - D[j-1],
// with D[0] = 0.
inline int PrimeiraLinha(int j) { return j - (EnderecoDiagonal[j] - EnderecoDiagonal[j - 1]) + 1; }

// 10^(graus - 1), the divisor that takes the first restraint digit of a code
// of `graus` digits (the model's GrausPorNo): the nearest integer to
// exp((graus - 1) · ln 10).
inline int DivisorDoCodigo(int graus = GrausPorNo)
{
    return static_cast<int>(std::lround(std::exp((graus - 1) * std::log(10.0L))));
}

// Whether direction k (1..graus) is restrained by the packed code, the
// digits taken as AplicaApoios takes them: p = DivisorDoCodigo(graus), r =
// code; for each direction in turn it is restrained when r div p is not 0,
// and then r := r - p; p := p div 10. Taking off one unit of p only, a digit
// above 1 also restrains the directions after it: 20 restrains x and y.
// Readers of a code outside the model (a table's cell) give `graus`: the
// model holds 0 before a file is read.
inline bool DirecaoRestrita(int codigo, int direcao, int graus = GrausPorNo)
{
    int p = DivisorDoCodigo(graus);
    long long r = codigo;  // wide: r - p of the least code stays a number
    for (int k = 1; k < direcao; ++k) {
        if (r / p != 0) r -= p;
        p /= 10;
    }
    return r / p != 0;
}

// Which equations a support row restrains, by equation number (1-based;
// entry 0 unused).
inline std::vector<bool> EquacoesRestritas()
{
    std::vector<bool> restrita(static_cast<std::size_t>(NumEquacoes) + 1, false);
    for (int i = 1; i <= NumApoios; ++i)
        for (int k = 1; k <= GrausPorNo; ++k)
            if (DirecaoRestrita(CodigoRestricao[i], k)) restrita[Equacao(NoApoio[i], k)] = true;
    return restrita;
}

} // namespace RotinasCalculo
