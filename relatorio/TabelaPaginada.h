#pragma once
// A table of the report laid out on the pages: its title, a header row, a
// line per row, numbers right-aligned, each column as wide as its widest
// text. A table that runs past the foot of a page goes on on the next,
// under its title marked "(continuação)" and its header again; one narrow
// enough runs in up to three columns side by side, each under its header.
// The rows of the largest values stand out in bold on a tint.
#include "relatorio/PaginasRelatorio.h"
#include "relatorio/TabelasRelatorio.h"

void DesenhaTabela(PaginasRelatorio& p, const TabelaRelatorio& t);
