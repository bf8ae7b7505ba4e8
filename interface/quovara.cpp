// Quovara: the window program. `quovara [ARQUIVO.dat]` opens the data file
// once the window is up; wrong arguments are told on standard error and the
// window starts empty. It ends with exit code 0 when the main window closes.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include "interface/Programa.h"
#include "sistema/DescritoresPadrao.h"
#include "sistema/SinaisDeEscrita.h"

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    IgnoraSinaisDeEscrita();
    // The menus stay in the window, as it is laid out, also on a desktop
    // that gathers menus into a bar of its own; and no session bus is
    // asked for such a bar at start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication aplicacao(argc, argv);  // takes the toolkit's own options out of argv
    const ArgumentosJanela argumentos = LeArgumentosJanela(std::vector<std::string>(argv + 1, argv + argc));
    if (!argumentos.Erro.empty()) std::cerr << argumentos.Erro;
    PreparaAplicacao();
    DialogosQt dialogos;
    JanelasDoPrograma janelas(dialogos);
    IniciaJanelas(janelas, argumentos);
    aplicacao.exec();
    // Once the window has closed (its settings written, every file of its
    // commands closed), the program ends at once: its windows and the
    // toolkit are not taken apart piece by piece for the system to free
    // their memory after. Only a program that holds the clipboard goes the
    // long way, in which the toolkit hands a block copied from the tables
    // to the desktop's clipboard keeper, so it can still be pasted.
    if (QGuiApplication::clipboard()->ownsClipboard()) return 0;
    std::fflush(nullptr);
    std::_Exit(0);
}
