#pragma once
// The toolkit's style as it is, but for the arrow of the menu bar's
// extension button, which the program draws: the style would read it from
// image files, and reading them loads every image-format plugin of the
// toolkit (SVG, JPEG, GIF, ICO and their libraries) while the window is
// being built, before its first paint. Call once the QApplication exists.
void InstalaEstilo();
