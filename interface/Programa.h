#pragma once
// The program's windows as it creates them, in this order, over the one set
// of drawing settings of the run: the main window first, then the About box
// and the drawing settings dialog, both owned by the main window's commands.
#include "controles/Dialogos.h"
#include "interface/ArgumentosJanela.h"
#include "desenho/ConfiguracaoDesenho.h"
#include "desenho/configura.h"
#include "interface/About.h"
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
    TAboutBox AboutBox;
    TConfig Config;
};

// Shows the main window; once the event loop runs, a settings file that
// cannot be used is told (ArquivosRecentes::Impedimento), a data file named
// on the command line is opened as the Abrir command opens the file chosen
// in its dialog, and the measuring option closes the window after the next
// paint.
void IniciaJanelas(JanelasDoPrograma& janelas, const ArgumentosJanela& argumentos);
