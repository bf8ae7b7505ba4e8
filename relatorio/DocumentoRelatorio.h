#pragma once
// The report of an analysis as a document of pages: a cover block (title,
// data file, date, program, degree of indeterminacy, the check's verdict),
// the data of the structure in tables, its picture with the numbers of the
// nodes and bars, for each load case the displacements, the reactions, the
// bar forces and its three diagrams, and the equilibrium with the check's
// findings. Laid out by Qt's painter on any paged device, so the PDF file,
// the printer and the print preview show the same pages.
#include <string>

#include "comandos/Comandos.h"
#include "comandos/DadosRelatorio.h"

class QPagedPaintDevice;

// A4 portrait with margins of 15 mm at the sides and 12 mm at the top and
// bottom: what the PDF file uses, and a printer may start from.
void PreparaPaginaA4(QPagedPaintDevice& dispositivo);

// The pages a printer is asked for, from 1, both included; 0 at either end
// for the first or the last.
struct PaginasPedidas {
    int De = 0, Ate = 0;
};

// Lays out the whole document on `dispositivo` (a QPdfWriter, a QPrinter,
// the printer a QPrintPreviewWidget hands out), within its page layout as
// it stands, and ends the painting; only the pages asked for reach the
// device, each numbered of the whole. Needs a QGuiApplication. Throws
// std::runtime_error when the device cannot be painted on, or when none of
// the pages asked for is in the document (nothing then reaches it).
void DesenhaRelatorio(QPagedPaintDevice& dispositivo, const DadosRelatorio& dados, PaginasPedidas pedidas = {});

// The document as the bytes of a PDF file (A4, vector, its title the
// structure's).
std::string RelatorioPdf(const DadosRelatorio& dados);

// Writes the PDF file `nome` as a new file that takes its name when
// complete, as the report does. A failure: DesenhoFalhou, "Não foi
// possível gravar o relatório em PDF" and the reason naming the file; a
// name that reaches the data file `NomeArquivoDados` (itself, a link to
// it, or a link it is read through) is refused before anything is written.
ResultadoComando ExecutaRelatorioPdf(const DadosRelatorio& dados, const std::string& nome,
                                     const std::string& NomeArquivoDados);
