// quovara-relatorio: the companion of quovara-calc that writes the PDF
// document of --pdf. quovara-calc runs it in its own place for that
// command alone, with the same arguments; it reads, analyses and reports
// exactly as quovara-calc does (the same code), then lays out the document
// with Qt's painter, without a window or a display.
#include <cstdlib>
#include <iostream>
#include <new>
#include <unistd.h>

#include <QGuiApplication>

#include "interface/LinhaComando.h"
#include "relatorio/DocumentoRelatorio.h"
#include "sistema/DescritoresPadrao.h"
#include "sistema/SinaisDeEscrita.h"

namespace {

// The toolkit's own notes (a missing runtime folder, a font it stands in
// for) are no concern of the user's: standard error carries the command's
// messages alone.
void SemNotasDoToolkit(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    if (tipo == QtFatalMsg) std::cerr << texto.toStdString() << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    ReservaDescritoresPadrao();
    IgnoraSinaisDeEscrita();
    try {
        const std::vector<std::string> argumentos(argv + 1, argv + argc);
        if (argumentos.empty() || argumentos[0] != "--pdf") {
            std::cerr << "quovara-relatorio: este programa é chamado pelo quovara-calc --pdf.\n";
            return ErroDeArgumentos;
        }
        // Painting needs a Qt Gui application, not a display. The data
        // file's name stays out of Qt's own options.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qInstallMessageHandler(SemNotasDoToolkit);
        int argcQt = 1;
        char* argvQt[] = {argv[0], nullptr};
        QGuiApplication aplicacao(argcQt, argvQt);
        return ExecutaQuovaraCalc(argumentos, std::cout, std::cerr, ExecutaRelatorioPdf);
    } catch (const std::bad_alloc&) {
        static const char Mensagem[] = "quovara-calc: não há memória suficiente\n";
        if (::write(STDERR_FILENO, Mensagem, sizeof Mensagem - 1) < 0) {}
        return ErroDeArgumentos;
    }
}
