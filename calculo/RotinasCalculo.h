#pragma once
// The module of the model and of the analysis.
#include "calculo/Modelo.h"
#include "calculo/Analise.h"
