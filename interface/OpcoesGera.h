#pragma once
// quovara-calc --gera TIPO --vao L --altura H --paineis N [--carga P]
// [--banzo superior|inferior] [--modulo E] [--area A | --areas Abanzo
// Adiagonal Amontante] SAIDA.dat: the options read into a standard truss
// and the name of the data file to write.
#include <string>
#include <variant>
#include <vector>

#include "modelos/TrelicaPadrao.h"

struct PedidoGera {
    ModelosTrelica::TrelicaGerada Trelica;
    std::string Saida;
};

// The arguments after the program's name, "--gera" first. The options come
// in any order before or after SAIDA.dat; after "--" every argument is a
// file name. Numbers take a decimal point or, as pasted cells do, a
// decimal comma with no point ("1,5"). What is wrong comes back as the
// message for the user, naming the option and what it takes: "--paineis:
// \"seis\" não é um número inteiro; dê o número de painéis, de 2 a 50, em
// número par". Nothing is written here.
std::variant<PedidoGera, std::string> LeOpcoesGera(const std::vector<std::string>& argumentos);
