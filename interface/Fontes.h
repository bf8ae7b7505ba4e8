#pragma once
// Close stand-ins for the Windows fonts the windows are laid out for, where
// they are missing: "MS Sans Serif" by Liberation Sans, "Times New Roman"
// by Liberation Serif and "Courier New" by Liberation Mono (the last two
// have the same metrics as the fonts they stand for).
void InstalaFontesSubstitutas();
