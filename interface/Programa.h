#pragma once
// The program's main window over the one set of drawing settings of the
// run; the About box and the drawing settings dialog are the main window's,
// built the first time its commands show them.
#include "controles/Dialogos.h"
#include "desenho/ConfiguracaoDesenho.h"
#include "interface/ArgumentosJanela.h"
#include "interface/GeraEntrada.h"

// The application's title, icon, stand-in fonts and the toolkit's texts in
// Brazilian Portuguese; call once the QApplication exists and before any
// window is created.
void PreparaAplicacao();

struct JanelasDoPrograma {
    // The dialogs the commands open: the platform's, or a test's script.
    explicit JanelasDoPrograma(Dialogos& dialogos);

    Dialogos& dialogos;
    ConfiguracaoDesenho Configuracao;
    TDadosEstruturaGeral DadosEstruturaGeral;
};

// Shows the main window; once the event loop runs, a settings file that
// cannot be used is told (ArquivosRecentes::Impedimento), a data file named
// on the command line is opened as the Abrir command opens the file chosen
// in its dialog, and the measuring option closes the window after the next
// paint.
void IniciaJanelas(JanelasDoPrograma& janelas, const ArgumentosJanela& argumentos);
