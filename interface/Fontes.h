#pragma once
// Close stand-ins for the Windows fonts the windows are laid out for, where
// they are missing: "MS Sans Serif" by Liberation Sans, "Times New Roman"
// by Liberation Serif and "Courier New" by Liberation Mono (the last two
// have the same metrics as the fonts they stand for).
#include <QFont>
#include <QString>

void InstalaFontesSubstitutas();

// The family to ask for in place of `familia`: the stand-in when the system
// lacks it (once InstalaFontesSubstitutas has looked), else the family
// itself. Asking for a missing family costs the toolkit a search through
// every font of the system for the nearest, at each size, before the
// stand-in is taken: the window asks for the stand-in at once.
QString FamiliaDaFonte(const char* familia);

// A font of that family (through FamiliaDaFonte) and that height in pixels.
QFont Fonte(const char* familia, int pixels);
