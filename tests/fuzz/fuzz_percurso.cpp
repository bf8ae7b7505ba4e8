// Arbitrary bytes as a data file taken along the program's whole road, in a
// folder of its own that is also the current folder: read after an earlier
// file, draw (the metafile checked in memory and as written to
// desenho.wmf), analyse twice, save over an older file, read the saved file
// again. Nothing may crash, hang, leave a temporary file behind or change a
// file it must keep; two analyses of one model write one report; a file
// that reads whole is saved again byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "comandos/Comandos.h"
#include "arquivos/Escritor.h"
#include "calculo/Resultados.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"

namespace {

void Confere(bool condicao, const char* o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "invariante violada: %s\n", o_que);
        std::abort();
    }
}

std::string LeBytes(const char* nome)
{
    std::ifstream f(nome, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void GravaBytes(const char* nome, const std::string& bytes)
{
    std::ofstream f(nome, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Confere(static_cast<bool>(f), "gravar a entrada");
}

bool Existe(const char* nome) { return ::access(nome, F_OK) == 0; }

std::set<std::string> NomesDaPasta()
{
    std::set<std::string> nomes;
    if (DIR* d = ::opendir(".")) {
        while (const dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") nomes.insert(e->d_name);
        ::closedir(d);
    }
    return nomes;
}

std::uint16_t Palavra(const std::string& b, std::size_t i)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

// A placeable metafile of W × H whose records run exactly to an end record.
void ConfereMetafile(const std::string& b)
{
    Confere(b.size() >= 22 + 18 + 6 && b.size() % 2 == 0, "tamanho do metafile");
    Confere(Palavra(b, 0) == 0xCDD7 && Palavra(b, 2) == 0x9AC6, "chave do cabeçalho");
    std::uint16_t x = 0;
    for (std::size_t i = 0; i < 20; i += 2) x ^= Palavra(b, i);
    Confere(x == Palavra(b, 20), "verificação do cabeçalho");
    Confere(Palavra(b, 10) == LarguraFigura && Palavra(b, 12) == AlturaFigura, "caixa do cabeçalho");
    const std::uint32_t palavras = Palavra(b, 22 + 6) | std::uint32_t{Palavra(b, 22 + 8)} << 16;
    Confere(palavras * 2 == b.size() - 22, "tamanho no cabeçalho do metafile");
    std::size_t i = 22 + 18;
    std::uint32_t tamanho = 0;
    while (i + 6 <= b.size()) {
        tamanho = Palavra(b, i) | std::uint32_t{Palavra(b, i + 2)} << 16;
        Confere(tamanho >= 3 && i + tamanho * 2 <= b.size(), "tamanho de um registro");
        if (Palavra(b, i + 4) == 0) break;
        i += tamanho * 2;
    }
    Confere(tamanho == 3 && i + 6 == b.size(), "registro final");
}

const FuncaoAviso Ignora = [](const std::string&) {};

// What the reader's first line is, for a read that stops.
bool ComecaCom(const std::string& texto, const std::string& inicio) { return texto.rfind(inicio, 0) == 0; }

const std::string Antigo = "TRELI\xC7" "A\r\narquivo salvo antes\r\n";

void AnalisaDuasVezes()
{
    const ResultadoComando primeira = ExecutaCalcula("entrada.dat", TextoDoRelatorio::Ler);
    Confere(primeira.Concluido() || primeira.desfecho == Desfecho::CalculoFalhou, "desfecho do cálculo");
    Confere(primeira.Concluido() == RotinasCalculo::Resultados.Completos, "resultados completos");
    if (!Existe("entrada.sai")) {
        Confere(!primeira.Concluido(), "relatório escrito");
        return;
    }
    const std::string relatorio = LeBytes("entrada.sai");
    const ResultadoComando segunda = ExecutaCalcula("entrada.dat", TextoDoRelatorio::NaoLer);
    Confere(segunda.desfecho == primeira.desfecho && segunda.Mensagem() == primeira.Mensagem(), "segunda análise");
    Confere(LeBytes("entrada.sai") == relatorio, "segundo relatório igual ao primeiro");
}

// Saves over an older file. Whole: the file reads whole again and saves to
// the same bytes. Stopped in the read-back, or a cell that runs into its
// neighbour: the older file is kept, and the message says so.
void SalvaERele(EstadoEntrada& estado)
{
    GravaBytes("salvo.dat", Antigo);
    const ResultadoComando salvo = ExecutaSalvar(estado, "salvo.dat", Ignora);
    const std::string bytes = LeBytes("salvo.dat");
    if (!salvo.Concluido()) {
        Confere(salvo.desfecho == Desfecho::NaoSalvou, "desfecho do salvamento");
        Confere(ComecaCom(salvo.Detalhe, "Leitura interrompida") ||
                    salvo.Detalhe.find("se junta no arquivo") != std::string::npos,
                "motivo da falha ao salvar");
        Confere(bytes == Antigo, "arquivo antigo mantido");
        Confere(salvo.Detalhe.find("ficou como estava") != std::string::npos, "mensagem do arquivo mantido");
        return;
    }
    ConfiguracaoDesenho configuracao;
    EstadoEntrada relido(configuracao);
    Confere(ExecutaAbrir(relido, "salvo.dat", Ignora).Concluido(), "releitura do arquivo salvo");
    Confere(TextoArquivoDados(relido) == bytes, "salvo de novo igual");
}

std::string pasta;

// At the end of a run the folder goes; after a finding it stays to be seen.
void RemovePasta()
{
    for (const std::string& nome : NomesDaPasta()) std::remove(nome.c_str());
    if (::chdir("/") == 0) ::rmdir(pasta.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* tmp = std::getenv("TMPDIR");
    pasta = std::string(tmp && *tmp ? tmp : "/tmp") + "/quovara-percurso-XXXXXX";
    Confere(::mkdtemp(pasta.data()) != nullptr && ::chdir(pasta.c_str()) == 0, "pasta do percurso");
    std::atexit(RemovePasta);
    // The lines of the analysis' fatal conditions go to standard output.
    const int nulo = ::open("/dev/null", O_WRONLY);
    Confere(nulo >= 0 && ::dup2(nulo, STDOUT_FILENO) == STDOUT_FILENO, "saída padrão");
    GravaBytes("anterior.dat", "TRELI\xC7" "A\r\nanterior\r\nCOORDENADAS DOS N\xD3S =     2\r\n"
                               "    1              0              0\r\n    2              4              3\r\n"
                               "INCID\xCA" "NCIAS DAS BARRAS =     1\r\n       1       1       2       1       1\r\n"
                               "PROPRIEDADES EL\xC1STICAS =     1\r\n         1                 200\r\n"
                               "PROPRIEDADES SE\xC7\xD5" "ES =     1\r\n         1               0.001\r\n"
                               "CONDI\xC7\xD5" "ES DE CONTORNO =     2\r\n  1   11           0           0\r\n"
                               "  2   11           0           0\r\nCARREGAMENTO =     1\r\nanterior = 1\r\n"
                               "         2              1             -1\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    GravaBytes("entrada.dat", std::string(reinterpret_cast<const char*>(dados), tamanho));
    std::remove("desenho.wmf");
    std::remove("entrada.sai");
    std::remove("salvo.dat");

    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    // Every input starts from the same model: the reader leaves a mix of
    // the two files when it stops.
    Confere(ExecutaAbrir(estado, "anterior.dat", Ignora).Concluido(), "arquivo anterior");
    Desenho desenho;
    const ResultadoComando aberto = ExecutaAbrir(estado, "entrada.dat", Ignora, [&] {
        DesenhaEGravaEstrutura(configuracao, LarguraFigura, AlturaFigura, 0, [&](const Desenho& d) { desenho = d; });
    });
    if (aberto.desfecho == Desfecho::LeituraInterrompida) {
        Confere(aberto.NumErro >= 1 && aberto.NumErro <= 7, "NumErro");
        Confere(ComecaCom(aberto.Titulo, "Leitura interrompida na etapa "), "mensagem da leitura interrompida");
        Confere(!aberto.Detalhe.empty(), "onde e por que a leitura parou");
        Confere(!Existe("desenho.wmf"), "nada desenhado");
    } else {
        Confere(aberto.Concluido(), "desfecho da leitura");
        const std::string metafile = MetafileWmf(desenho, LarguraFigura, AlturaFigura);
        ConfereMetafile(metafile);
        Confere(LeBytes("desenho.wmf") == metafile, "desenho.wmf gravado");
        AnalisaDuasVezes();
        SalvaERele(estado);
    }
    static const std::set<std::string> Permitidos = {"anterior.dat", "entrada.dat", "entrada.sai", "desenho.wmf",
                                                     "salvo.dat"};
    for (const std::string& nome : NomesDaPasta()) Confere(Permitidos.count(nome) == 1, "arquivo que sobrou na pasta");
    Confere(LeBytes("entrada.dat") == std::string(reinterpret_cast<const char*>(dados), tamanho), "entrada intacta");
    return 0;
}
