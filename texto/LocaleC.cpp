/*
 * Shares one "C" locale, created on first use.
 */
#include "texto/LocaleC.h"

locale_t LocaleC()
{
    // Initialised once even across threads; never freed.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
