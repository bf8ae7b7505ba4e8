// Quovara: the window program. It reads no command line and ends with exit
// code 0 when the main window closes.
#include <QApplication>

#include "desenho/configura.h"
#include "interface/About.h"
#include "interface/Dialogos.h"
#include "interface/Fontes.h"
#include "interface/GeraEntrada.h"
#include "interface/Icones.h"
#include "texto/DescritoresPadrao.h"

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(TituloAplicacao);
    QApplication::setWindowIcon(IconePrograma());
    InstalaFontesSubstitutas();

    ConfiguracaoDesenho configuracao;
    DialogosQt dialogos;
    // The three windows, in this order; the first is the main window.
    TDadosEstruturaGeral DadosEstruturaGeral(configuracao, dialogos);
    TAboutBox AboutBox(&DadosEstruturaGeral);
    TConfig Config(configuracao, [&dialogos](QWidget* pai, const QColor& inicial) {
        return dialogos.EscolheCor(pai, inicial);
    }, &DadosEstruturaGeral);
    DadosEstruturaGeral.DefineJanelasAuxiliares(&AboutBox, &Config);

    DadosEstruturaGeral.show();
    aplicacao.exec();
    return 0;
}
