/*
 * Asks Qt which font families are installed and registers a substitute for each listed Windows
 * font that is missing.
 */
#include "interface/Fontes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void InstalaFontesSubstitutas()
{
    const struct {
        const char* fonte;
        const char* substituta;
    } pares[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    // QFontDatabase needs the QGuiApplication to exist before this call.
    const QStringList familias = QFontDatabase::families();
    // With neither font of a pair installed, nothing is registered and Qt's own matching decides.
    for (const auto& par : pares)
        if (!familias.contains(par.fonte) && familias.contains(par.substituta))
            QFont::insertSubstitution(par.fonte, par.substituta);
}
