#pragma once
// The general error box, for failures that no command catches: it shows the
// failure's own message, with a full stop added when the message's last
// character has a code above that of the full stop; the program goes on.
#include <QString>

QString TextoErroGeral(const QString& mensagem);
