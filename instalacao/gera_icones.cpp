// Writes the program's icon for the desktop's icon theme, drawn by the same
// function that draws the windows' icon:
//
//   gera_icones PASTA
//
// gives PASTA/scalable/quovara.svg and PASTA/NxN/quovara.png at each size
// the hicolor theme commonly holds.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "interface/Icones.h"

namespace {

constexpr int Grade = 32;  // the drawing's own units
constexpr int Tamanhos[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool GravaPng(const QString& pasta, int lado)
{
    QImage figura(lado, lado, QImage::Format_ARGB32_Premultiplied);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(lado) / Grade, double(lado) / Grade);
    DesenhaIconePrograma(p);
    p.end();
    const QString destino = QStringLiteral("%1/%2x%2").arg(pasta).arg(lado);
    return QDir().mkpath(destino) && figura.save(destino + "/quovara.png");
}

bool GravaSvg(const QString& pasta)
{
    const QString destino = pasta + "/scalable";
    if (!QDir().mkpath(destino)) return false;
    QSvgGenerator svg;
    svg.setFileName(destino + "/quovara.svg");
    svg.setSize(QSize(Grade, Grade));
    svg.setViewBox(QRect(0, 0, Grade, Grade));
    svg.setTitle(QStringLiteral("Quovara"));
    svg.setDescription(QStringLiteral("Análise de treliças planas"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    DesenhaIconePrograma(p);
    return p.end();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: gera_icones PASTA\n");
        return 1;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    bool certo = GravaSvg(pasta);
    for (int lado : Tamanhos) certo = GravaPng(pasta, lado) && certo;
    if (!certo) std::fprintf(stderr, "gera_icones: não gravou os ícones em %s\n", argv[1]);
    return certo ? 0 : 1;
}
