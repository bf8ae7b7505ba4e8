// Arbitrary bytes as a data file: the reader must never crash, hang or touch
// memory outside the model, and a whole read must leave a consistent model.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "arquivos/Leitor.h"
#include "calculo/Modelo.h"
#include "texto/Erros.h"

using namespace RotinasCalculo;

namespace {

// Aborts instead of using assert, so the check also runs in builds with NDEBUG and the fuzzer
// keeps the input as a finding.
void Confere(bool condicao, const char* o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "invariante violada: %s\n", o_que);
        std::abort();
    }
}

// Holds only after a read with NumErro 0: the counts are globals of the model, compared here with
// the tables and boxes of estado.
void ConfereLeituraInteira(const EstadoEntrada& estado)
{
    Confere(NumNos >= 0 && NumNos <= MaxNos, "NumNos");
    Confere(NumEquacoes == NumNos * GrausPorNo, "NumEquacoes");
    Confere(NumBarras >= 0 && NumBarras <= MaxBarras, "NumBarras");
    Confere(NumMateriais >= 0 && NumMateriais <= MaxMateriais, "NumMateriais");
    Confere(NumSecoes >= 0 && NumSecoes <= MaxSecoes, "NumSecoes");
    Confere(NumApoios >= 0 && NumApoios <= MaxApoios, "NumApoios");
    Confere(NumCasosCarga >= 0 && NumCasosCarga <= MaxCasosCarga, "NumCasosCarga");
    // Goes through every case slot, not just the first NumCasosCarga, so a count left in an unused
    // slot must be in range too.
    for (int q = 1; q <= MaxCasosCarga; ++q)
        Confere(NumNosCarregados[q] >= 0 && NumNosCarregados[q] <= MaxNosCarregados, "NumNosCarregados");
    // Row 0 is the header, so 0 nodes still give 1 row.
    Confere(estado.Grade(Tabela::Nos).NumLinhas() == NumNos + 1, "linhas da tabela de nós");
    Confere(estado.Grade(Tabela::Barras).NumLinhas() == NumBarras + 1, "linhas da tabela de barras");
    Confere(estado.Caixa(Tabela::Apoios).Texto == std::to_string(NumApoios), "caixa de apoios");
}

// Every stop says why, at a line the file has (as an editor counts them).
void ConfereMotivo(std::int32_t NumErro, const std::string& motivo, std::string_view bytes)
{
    Confere((NumErro == 0) == motivo.empty(), "motivo da parada");
    if (motivo.rfind("linha ", 0) != 0) return;
    // Lines are counted only up to the first 0x1A byte; without one, find gives npos and substr
    // keeps everything.
    const std::string_view antesDo1A = bytes.substr(0, bytes.find('\x1A'));
    // One more than the newlines: "a\nb" has 2 lines, and an empty file has 1.
    const long linhas = std::count(antesDo1A.begin(), antesDo1A.end(), '\n') + 1;
    // Skips the 6 characters of "linha "; with no digits there strtol gives 0, which the next
    // check refuses.
    const long linha = std::strtol(motivo.c_str() + 6, nullptr, 10);
    Confere(linha >= 1 && linha <= linhas, "linha do motivo");
}

std::string ArquivoDoProcesso()
{
    const char* pasta = std::getenv("TMPDIR");
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    return std::string(pasta && *pasta ? pasta : "/tmp") + "/quovara-fuzz-" + std::to_string(getpid()) + ".dat";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    static const std::string nome = ArquivoDoProcesso();
    FILE* f = std::fopen(nome.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(dados, 1, tamanho, f);
    std::fclose(f);

    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    std::string motivo;
    try {
        Abrir(estado, nome, NumErro, [](const std::string&) {}, &motivo);
    } catch (const ErroEntradaSaida&) {
        // An input/output error is an accepted outcome; an exception of another type escapes and
        // ends the run.
        return 0;
    }
    Confere(NumErro >= 0 && NumErro <= 7, "NumErro");
    if (NumErro == 0) ConfereLeituraInteira(estado);
    ConfereMotivo(NumErro, motivo, std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    return 0;
}
