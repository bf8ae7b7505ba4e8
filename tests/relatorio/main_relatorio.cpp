// The tests of the report's document run under Qt's offscreen platform, in
// a QApplication as the window's printing runs.
#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "ApoioTestes.h"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static PastaTemporaria execucao;
    setenv("XDG_RUNTIME_DIR", execucao.Caminho().c_str(), 1);
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
