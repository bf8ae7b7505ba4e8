// The window tests run under Qt's offscreen platform, each in a folder of
// its own (the drawing writes "desenho.wmf" into the current folder), with
// settings of the run's own. With
// --pt-BR the whole process runs under a Brazilian locale, generated for it.
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/Programa.h"

int main(int argc, char** argv)
{
    bool brasileiro = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pt-BR") == 0) {
            brasileiro = true;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static PastaTemporaria execucao;
    setenv("XDG_RUNTIME_DIR", execucao.Caminho().c_str(), 1);
    // The user's own settings are never read or written by a test.
    setenv("XDG_CONFIG_HOME", execucao.Caminho().c_str(), 1);
    if (brasileiro) {
        const std::string pasta = PastaLocalePtBr();
        if (pasta.empty()) {
            std::fprintf(stderr, "localedef não gerou pt_BR.UTF-8\n");
            return 1;
        }
        setenv("LOCPATH", pasta.c_str(), 1);
        setenv("LANG", "pt_BR.UTF-8", 1);
        setenv("LC_ALL", "pt_BR.UTF-8", 1);
    }
    QApplication aplicacao(argc, argv);  // sets the C library's locale from the environment
    PreparaAplicacao();
    ::testing::InitGoogleTest(&argc, argv);
    // The tests of the Brazilian locale need the process started under it.
    if (!brasileiro) {
        std::string filtro = ::testing::GTEST_FLAG(filter);
        filtro += filtro.find('-') == std::string::npos ? "-LocaleBrasileiro.*" : ":LocaleBrasileiro.*";
        ::testing::GTEST_FLAG(filter) = filtro;
    }
    return RUN_ALL_TESTS();
}
