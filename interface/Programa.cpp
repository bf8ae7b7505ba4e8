#include "interface/Programa.h"

#include <QApplication>

#include "interface/Fontes.h"
#include "interface/Icones.h"

void PreparaAplicacao()
{
    QApplication::setApplicationName(TituloAplicacao);
    QApplication::setWindowIcon(IconePrograma());
    InstalaFontesSubstitutas();
}

JanelasDoPrograma::JanelasDoPrograma(Dialogos& dialogos)
    : DadosEstruturaGeral(Configuracao, dialogos),
      AboutBox(&DadosEstruturaGeral),
      Config(Configuracao, dialogos, &DadosEstruturaGeral)
{
    DadosEstruturaGeral.DefineJanelasAuxiliares(&AboutBox, &Config);
}
