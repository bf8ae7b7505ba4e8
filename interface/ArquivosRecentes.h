#pragma once
// The data files the user opened or saved last, and the folder of the last
// one: the one thing kept from a run to the next, in the user's settings
// (organisation and application "Quovara"). Each call reads or writes the
// settings, so that programs running side by side share them.
#include <QString>
#include <QStringList>

class ArquivosRecentes {
public:
    static constexpr int Maximo = 5;

    // The whole paths, the most recent first.
    QStringList Lista() const;
    // Where the open and save dialogs start; empty before the first file.
    QString UltimaPasta() const;
    // The file goes to the top of the list (once), the oldest beyond five
    // drops off, and its folder becomes the last one.
    void Lembra(const QString& arquivo);
    // Takes the file out of the list; the last folder stays.
    void Esquece(const QString& arquivo);
};
