#pragma once
// The C library's "C" locale, for conversions and system texts that must
// ignore the user's regional settings (the window's toolkit sets the C
// library's locale from them).
#include <locale.h>

locale_t LocaleC();
