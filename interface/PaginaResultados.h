#pragma once
// The tab "Resultados": the report of the latest calculation as plain text
// (RichEdit1), in a fixed-width font, unwrapped, with both scroll bars. The
// user may edit it; nothing reads it back.
#include <QWidget>

class QPlainTextEdit;

class PaginaResultados : public QWidget {
    Q_OBJECT
public:
    explicit PaginaResultados(QWidget* pai = nullptr);
    QPlainTextEdit& Texto() { return *RichEdit1; }

private:
    QPlainTextEdit* RichEdit1 = nullptr;
};
