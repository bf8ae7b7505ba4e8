#pragma once
// What the main window's command files (GeraEntrada*.cpp) share.
#include <string>

#include <QFile>
#include <QString>

// A file name as the system takes it, from the name the dialogs give.
inline std::string NomeNoSistema(const QString& nome) { return QFile::encodeName(nome).toStdString(); }

// Said by the commands that need the current data file when there is none.
inline QString SemArquivoAtual() { return QStringLiteral("Abra ou salve um arquivo de dados primeiro."); }
