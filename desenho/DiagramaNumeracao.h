#pragma once
// The structure with the numbers of its nodes and bars, as a report shows
// it beside the tables of its data.
#include "desenho/Diagramas.h"

// The picture: a white background, the bars as they stand, the supports, a
// dot and its number at every node, every bar's number at its middle. The
// numbers of the nodes come first; a number that would overlap one already
// written is left out, so a crowded truss shows as many as there is room
// for.
Desenho DesenhaNumeracao(const EstruturaAnalisada& e, const Quadro& quadro);
