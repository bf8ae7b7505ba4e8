#pragma once
// The toolkit's own file dialog speaking as the rest of the program: its
// list of files gives dates and sizes in Brazilian Portuguese ("16/12/2026
// 19:03", "1,5 KiB"), whatever locale the system was started in. The
// toolkit writes those two columns in the system's locale, which the
// program does not change (the C library's numbers would follow it).
class QFileDialog;

void PreparaDialogoDeArquivos(QFileDialog& dialogo);
