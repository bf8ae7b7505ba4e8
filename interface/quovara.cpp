// Quovara: the window program. It reads no command line and ends with exit
// code 0 when the main window closes.
#include <QApplication>

#include "interface/Programa.h"
#include "texto/DescritoresPadrao.h"

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    QApplication aplicacao(argc, argv);
    PreparaAplicacao();
    DialogosQt dialogos;
    JanelasDoPrograma janelas(dialogos);
    janelas.DadosEstruturaGeral.show();
    aplicacao.exec();
    return 0;
}
