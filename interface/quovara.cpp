// Quovara: the window program. `quovara [ARQUIVO.dat]` opens the data file
// once the window is up; wrong arguments are told on standard error and the
// window starts empty. It ends with exit code 0 when the main window closes.
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>

#include "interface/Programa.h"
#include "sistema/DescritoresPadrao.h"
#include "sistema/SinaisDeEscrita.h"

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    IgnoraSinaisDeEscrita();
    QApplication aplicacao(argc, argv);  // takes the toolkit's own options out of argv
    const ArgumentosJanela argumentos = LeArgumentosJanela(std::vector<std::string>(argv + 1, argv + argc));
    if (!argumentos.Erro.empty()) std::cerr << argumentos.Erro;
    PreparaAplicacao();
    DialogosQt dialogos;
    JanelasDoPrograma janelas(dialogos);
    IniciaJanelas(janelas, argumentos);
    aplicacao.exec();
    return 0;
}
