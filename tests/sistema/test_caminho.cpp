// Paths taken apart, and whether a name is read through a folder entry.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "sistema/Caminho.h"

namespace {

TEST(Caminho, PastaENome)
{
    const struct {
        const char* caminho;
        const char* pasta;
        const char* nome;
    } casos[] = {
        {"ponte.dat", ".", "ponte.dat"},
        {"dados/ponte.dat", "dados", "ponte.dat"},
        {"/ponte.dat", "/", "ponte.dat"},
        {"/a/b.c/ponte", "/a/b.c", "ponte"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PastaDe(c.caminho), c.pasta) << c.caminho;
        EXPECT_EQ(NomeDe(c.caminho), c.nome) << c.caminho;
    }
}

// The report replaces its name's entry: that matters only when the data
// file is reached through that entry, not when the entry reaches the data.
TEST(Caminho, PassaPelaEntradaSoQuandoOCaminhoAtravessaEla)
{
    PastaTemporaria pasta;
    const auto p = [&](const char* nome) { return pasta.Caminho(nome); };
    GravaBytes(p("dados.dat"), "dados");
    GravaBytes(p("alvo.sai"), "dados");
    GravaBytes(p("fim.dat"), "dados");
    std::filesystem::create_directory(p("sub"));
    ASSERT_EQ(::symlink("dados.dat", p("rel.sai").c_str()), 0);
    ASSERT_EQ(::link(p("dados.dat").c_str(), p("duro.sai").c_str()), 0);
    ASSERT_EQ(::symlink("alvo.sai", p("atalho.dat").c_str()), 0);
    ASSERT_EQ(::symlink("meio.sai", p("cadeia.dat").c_str()), 0);
    ASSERT_EQ(::symlink(p("fim.dat").c_str(), p("meio.sai").c_str()), 0);
    ASSERT_EQ(::symlink("../dados.dat", p("sub/x.dat").c_str()), 0);
    ASSERT_EQ(::symlink("laco.dat", p("laco.dat").c_str()), 0);
    const struct {
        std::string nome, entrada;
        bool passa;
    } casos[] = {
        {p("dados.dat"), p("dados.dat"), true},
        {p("dados.dat"), pasta.Caminho() + "/sub/../dados.dat", true},
        {p("dados.dat"), p("rel.sai"), false},   // a link to the data file
        {p("dados.dat"), p("duro.sai"), false},  // another name of the same file
        {p("atalho.dat"), p("alvo.sai"), true},
        {p("cadeia.dat"), p("meio.sai"), true},
        {p("cadeia.dat"), p("fim.dat"), true},
        {p("sub/x.dat"), p("dados.dat"), true},
        {p("sub/x.dat"), p("sub/x.sai"), false},
        {p("laco.dat"), p("laco.sai"), false},
        {p("nada.dat"), p("nada.sai"), false},
        {"sem/pasta.sai", "sem/pasta.sai", true},
    };
    for (const auto& c : casos) EXPECT_EQ(CaminhoPassaPor(c.nome, c.entrada), c.passa) << c.nome << " " << c.entrada;
}

} // namespace
