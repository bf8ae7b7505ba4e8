#pragma once
// The data files the user opened or saved last, the folder of the last one
// and where the main window was left: what is kept from a run to the next, in the user's settings
// file, Quovara/Quovara.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config). Each call reads or writes the file, so
// that programs running side by side share it.
//
// The toolkit opens that file with a blocking open(): a FIFO there would
// keep the window waiting for ever. So the file is opened only when it is a
// regular file or absent; anything else (a FIFO, a device, a socket, a
// folder) is left alone: the list is then empty and nothing is kept.
#include <QByteArray>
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

    // The main window's size, place and state (maximised) as it was last
    // closed, as QWidget::saveGeometry gives them; empty the first time.
    QByteArray GeometriaDaJanela() const;
    void GuardaGeometriaDaJanela(const QByteArray& geometria);

    // Why the settings file is left alone, as the user is told at start;
    // empty when it can be used.
    static QString Impedimento();
};
