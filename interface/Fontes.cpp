#include "interface/Fontes.h"

#include <cstring>

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

struct Substituicao {
    const char* fonte;
    const char* substituta;
    bool emUso;  // the system lacks the font and has its stand-in
};

Substituicao Substituicoes[] = {
    {"MS Sans Serif", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
};

} // namespace

void InstalaFontesSubstitutas()
{
    const QStringList familias = QFontDatabase::families();
    for (Substituicao& par : Substituicoes) {
        // With neither font installed the mark stays false, and the original name is still the one
        // asked for.
        par.emUso = !familias.contains(par.fonte) && familias.contains(par.substituta);
        if (par.emUso) QFont::insertSubstitution(par.fonte, par.substituta);
    }
}

QString FamiliaDaFonte(const char* familia)
{
    for (const Substituicao& par : Substituicoes)
        if (par.emUso && std::strcmp(par.fonte, familia) == 0) return QString::fromLatin1(par.substituta);
    return QString::fromLatin1(familia);
}

QFont Fonte(const char* familia, int pixels)
{
    QFont fonte(FamiliaDaFonte(familia));
    fonte.setPixelSize(pixels);
    return fonte;
}
