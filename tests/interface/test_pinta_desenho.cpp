// The drawing records painted on the screen.
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "desenho/PintaDesenho.h"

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

// The diagrams' records: a filled polygon, a label turned a quarter about
// its anchor on its white box, a dashed line with its gaps.
TEST(PintaDesenho, PoligonoRotuloGiradoELinhaTracejada)
{
    const Cor verde{0, 140, 60}, preto{0, 0, 0}, vermelho{210, 30, 30};
    const Desenho desenho{
        PreenchePoligono{{{10, 10}, {40, 10}, {10, 40}}, verde},
        DefineCaneta{vermelho, 2, true},
        MovePara{0, 95},
        LinhaAte{200, 95},
        DefineCaneta{vermelho, 3},
        MovePara{150, 0},
        LinhaAte{150, 90},
        DefineFonte{"Arial", 20, preto},
        EscreveRotulo{150, 45, "-27.50000", 90, AlinhamentoH::Centro, AlinhamentoV::Base, true},
    };
    const QImage figura = PintaDiagrama(desenho, 200, 100);
    EXPECT_EQ(figura.pixel(15, 15), qRgb(0, 140, 60));
    EXPECT_EQ(figura.pixel(38, 38), qRgb(255, 255, 255));  // beyond the hypotenuse
    int riscos = 0, vaos = 0;
    for (int x = 0; x < 200; ++x) (qRed(figura.pixel(x, 95)) > 150 && qGreen(figura.pixel(x, 95)) < 120 ? riscos : vaos)++;
    EXPECT_GT(riscos, 40);
    EXPECT_GT(vaos, 20);
    // Turned a quarter, the text runs up the left of its anchor: dark pixels
    // in a tall, narrow band left of x = 150, none elsewhere right of the
    // polygon and above the dashed line (the line x = 150 aside).
    int aoLado = 0, fora = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 45; x < 200; ++x) {
            if (qGray(figura.pixel(x, y)) > 90 || (x >= 148 && x <= 152)) continue;
            (x >= 128 && x < 148 && y >= 5 && y <= 85 ? aoLado : fora)++;
        }
    EXPECT_GT(aoLado, 40);
    EXPECT_EQ(fora, 0);
}

} // namespace
