// Memory that runs out in the middle of a command: every allocation of the
// open, save and calculate commands is made to fail in turn. The command
// must end with its own message in the user's words (never an exception out
// of it), leave no temporary file, and the next command must work as if
// nothing had happened.
//
// This program replaces the global allocation functions, so it is a program
// of its own.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <filesystem>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "comandos/Comandos.h"
#include "calculo/Modelo.h"
#include "TrelicaTeste.h"

namespace {

// Allocations left before the one that fails; negative: none fails.
long restantes = -1;
bool falhou = false;

void* Aloca(std::size_t n)
{
    if (restantes == 0) {
        restantes = -1;
        falhou = true;
        throw std::bad_alloc();
    }
    if (restantes > 0) --restantes;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n) { return Aloca(n); }
void* operator new[](std::size_t n) { return Aloca(n); }
// The no-throw forms are asked by code that has a way without the memory
// (a sort without its buffer): they never fail here.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Runs `comando` with its n-th allocation failing, for n = 0, 1, 2... until
// a run needs fewer allocations than that. `confere` looks at each outcome
// and whether the failure struck; returns the number of runs that failed.
template <typename Comando, typename Confere>
int FalhaCadaAlocacao(Comando comando, Confere confere)
{
    int falhas = 0;
    for (long n = 0;; ++n) {
        falhou = false;
        restantes = n;
        const ResultadoComando r = comando();
        restantes = -1;
        confere(r, falhou);
        if (!falhou) return falhas;
        ++falhas;
    }
}

// Where the failure struck: the command's own failure (an open may also
// fail before the file is read: "Não foi possível abrir").
void ConfereFaltaDeMemoria(const ResultadoComando& r, bool falhou, const char* comando,
                           std::initializer_list<Desfecho> esperados)
{
    if (!falhou) {
        EXPECT_TRUE(r.Concluido()) << comando << ": " << r.Mensagem();
        return;
    }
    EXPECT_NE(std::find(esperados.begin(), esperados.end(), r.desfecho), esperados.end())
        << comando << ": " << r.Mensagem();
    EXPECT_NE(r.Mensagem().find("Não há memória suficiente para concluir o comando"), std::string::npos)
        << comando << ": " << r.Mensagem();
}

class FaltaDeMemoria : public ::testing::Test {
protected:
    void SetUp() override { RotinasCalculo::ZeraModelo(); }
    void TearDown() override { restantes = -1; }

    PastaTemporaria pasta;
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    const FuncaoAviso ignora = [](const std::string&) {};
};

TEST_F(FaltaDeMemoria, AbrirESalvarTerminamComSuaMensagem)
{
    const std::string dados = pasta.Caminho("ponte.dat");
    GravaBytes(dados, LeBytes(Exemplo("ponte.dat")));
    const int leituras = FalhaCadaAlocacao([&] { return ExecutaAbrir(estado, dados, ignora); },
                                           [](const ResultadoComando& r, bool falhou) {
                                               ConfereFaltaDeMemoria(r, falhou, "Abrir",
                                                                     {Desfecho::LeituraInterrompida, Desfecho::NaoAbriu});
                                           });
    EXPECT_GT(leituras, 0);

    const std::string salvo = pasta.Caminho("salvo.dat");
    const int gravacoes = FalhaCadaAlocacao([&] { return ExecutaSalvar(estado, salvo, ignora); },
                                            [&](const ResultadoComando& r, bool falhou) {
                                                ConfereFaltaDeMemoria(r, falhou, "Salvar", {Desfecho::NaoSalvou});
                                                std::filesystem::remove(salvo);
                                            });
    EXPECT_GT(gravacoes, 0);
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"ponte.dat"});

    ASSERT_TRUE(ExecutaSalvar(estado, salvo, ignora).Concluido());
    EXPECT_EQ(LeBytes(salvo), LeBytes(dados));
}

// A stable truss and one with a mechanism, whose check searches further.
TEST_F(FaltaDeMemoria, CalcularTerminaComSuaMensagemEODepoisCalculaInteiro)
{
    const std::string dados = pasta.Caminho("ponte.dat");
    GravaBytes(dados, LeBytes(Exemplo("ponte.dat")));
    ASSERT_TRUE(ExecutaAbrir(estado, dados, ignora).Concluido());
    ASSERT_TRUE(ExecutaCalcula(dados).Concluido());
    const std::string relatorio = LeBytes(pasta.Caminho("ponte.sai"));

    const int calculos = FalhaCadaAlocacao([&] { return ExecutaCalcula(dados); },
                                           [](const ResultadoComando& r, bool falhou) {
                                               ConfereFaltaDeMemoria(r, falhou, "Calcula", {Desfecho::CalculoFalhou});
                                           });
    EXPECT_GT(calculos, 0);
    ASSERT_TRUE(ExecutaCalcula(dados).Concluido());
    EXPECT_EQ(LeBytes(pasta.Caminho("ponte.sai")), relatorio);
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), (std::vector<std::string>{"ponte.dat", "ponte.sai"}));

    // The square without its diagonal: the top chord slides sideways.
    RotinasCalculo::ZeraModelo();
    Trelica().No(1, 0, 0).No(2, 4, 0).No(3, 4, 3).No(4, 0, 3).Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 3, 4)
        .Barra(4, 4, 1).Material(1, 1000).Secao(1, 1).Apoio(1, 11).Apoio(2, 11).Carga(1, 3, 1, 0);
    const std::string quadrado = pasta.Caminho("quadrado.dat");
    GravaBytes(quadrado, DadosDoModelo());
    // Its analysis fails on a zero pivot: when the search that names the
    // mechanism cannot be made, that failure is still what the user hears.
    const int comMecanismo = FalhaCadaAlocacao([&] { return ExecutaCalcula(quadrado); },
                                               [](const ResultadoComando& r, bool) {
                                                   EXPECT_EQ(r.desfecho, Desfecho::CalculoFalhou);
                                                   EXPECT_TRUE(r.Detalhe.rfind("divisao por zero", 0) == 0 ||
                                                               r.Detalhe.find("Não há memória suficiente") !=
                                                                   std::string::npos)
                                                       << r.Mensagem();
                                               });
    EXPECT_GT(comMecanismo, 0);
    const ResultadoComando inteiro = ExecutaCalcula(quadrado);
    const std::string dito = inteiro.Mensagem() + "\n" + inteiro.MensagemDosAvisos();
    EXPECT_NE(dito.find("o nó 4 pode se deslocar na direção x"), std::string::npos) << dito;
}

} // namespace
