// The drawing records painted on the screen.
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "interface/PintaDesenho.h"

namespace {

TEST(PintaDesenho, FonteTemAAlturaDeCelulaPedida)
{
    for (int celula : {8, 14, 20, 40}) {
        const QFont fonte = FonteDeAlturaDeCelula("Times New Roman", celula);
        const QFontMetrics medidas(fonte);
        EXPECT_LE(medidas.ascent() + medidas.descent(), celula) << celula;
        QFont maior = fonte;
        maior.setPixelSize(fonte.pixelSize() + 1);
        const QFontMetrics maiores(maior);
        EXPECT_GT(maiores.ascent() + maiores.descent(), celula) << celula;
    }
}

TEST(PintaDesenho, LinhasNaCorDaCanetaETextoSobreCaixaOpaca)
{
    const Cor azul{0, 0, 128}, branco{255, 255, 255}, vermelho{255, 0, 0};
    const Desenho desenho{
        PreencheRetangulo{0, 0, 101, 51, branco},
        DefineCaneta{azul, 2},
        MovePara{10, 20},
        LinhaAte{90, 20},
        DefineCaneta{vermelho, 1},
        MovePara{50, 0},
        LinhaAte{50, 49},
        DefineFonte{"Times New Roman", 14, Cor{0, 0, 0}},
        EscreveTexto{45, 14, "8", branco},
    };
    const QImage figura = PintaDesenho(desenho, 100, 50);
    EXPECT_EQ(figura.size(), QSize(100, 50));
    EXPECT_EQ(figura.pixel(20, 20), qRgb(0, 0, 128));
    EXPECT_EQ(figura.pixel(50, 40), qRgb(255, 0, 0));
    EXPECT_EQ(figura.pixel(5, 5), qRgb(255, 255, 255));
    // The white box of the "8" hides the lines under it, and the digit is black.
    const QFontMetrics medidas(FonteDeAlturaDeCelula("Times New Roman", 14));
    const QRect caixa(45, 14, medidas.horizontalAdvance("8"), medidas.ascent() + medidas.descent());
    bool preto = false;
    for (int y = caixa.top(); y <= caixa.bottom(); ++y)
        for (int x = caixa.left(); x <= caixa.right(); ++x) {
            const QRgb p = figura.pixel(x, y);
            EXPECT_NE(p, qRgb(0, 0, 128)) << x << "," << y;
            EXPECT_NE(p, qRgb(255, 0, 0)) << x << "," << y;
            preto = preto || qGray(p) < 100;
        }
    EXPECT_TRUE(preto);
}

} // namespace
