#include "interface/LinhaComando.h"

#include "arquivos/ComandoSalvar.h"
#include "arquivos/EstadoEntrada.h"
#include "arquivos/Leitor.h"
#include "calculo/Calcula.h"
#include "desenho/DesenhaEstrutura.h"
#include "texto/Erros.h"
#include "texto/SaidaPadrao.h"

namespace {

const char* const Uso =
    "Uso:\n"
    "  quovara-calc ARQUIVO.dat              lê e analisa o arquivo de dados, escreve o relatório\n"
    "                                        (ARQUIVO.sai) e mostra o seu caminho\n"
    "  quovara-calc --verifica ARQUIVO.dat   lê o arquivo de dados e não escreve nada\n"
    "  quovara-calc --regrava ENTRADA.dat SAIDA.dat\n"
    "                                        lê ENTRADA e salva os dados em SAIDA, como o comando Salvar\n"
    "  quovara-calc --desenho ARQUIVO.dat    como ARQUIVO.dat, mas antes grava o desenho da estrutura em\n"
    "                                        desenho.wmf, na pasta atual\n"
    "  quovara-calc --help                   mostra esta ajuda\n"
    "\n"
    "Códigos de saída:\n"
    "  0  concluído\n"
    "  1  argumentos errados, ou o arquivo de dados não pode ser aberto\n"
    "  2  a leitura parou: \"Leitura interrompida na etapa N (NOME)\"\n"
    "  3  a análise foi recusada ou falhou: \"Dados incorretos. Cálculo não efetuado\" e o motivo\n"
    "  4  não foi possível salvar, ou a releitura do arquivo salvo parou\n"
    "  5  o desenho não pôde ser gravado\n";

int ArgumentosErrados(std::ostream& erros, const std::string& motivo)
{
    erros << "quovara-calc: " << motivo << "\n"
          << "Use \"quovara-calc --help\" para ver as opções.\n";
    return ErroDeArgumentos;
}

// Reads the data file as the command "analisa dados" does: the keyword
// messages go to standard error, one per line. Returns the exit status.
int LeArquivo(EstadoEntrada& estado, const std::string& nome, std::ostream& erros)
{
    std::int32_t NumErro = 0;
    try {
        Abrir(estado, nome, NumErro, [&](const std::string& mensagem) { erros << mensagem << "\n"; });
    } catch (const ErroEntradaSaida& e) {
        erros << e.what() << "\n";
        return ErroDeArgumentos;
    }
    if (NumErro != 0) {
        erros << MensagemLeituraInterrompida(NumErro) << "\n";
        return LeituraInterrompida;
    }
    return Concluido;
}

// Reads ENTRADA and saves it as the save command does, the read-back
// reading SAIDA; nothing is written when ENTRADA stops the reader.
int Regrava(EstadoEntrada& estado, const std::string& entrada, const std::string& saida, std::ostream& erros)
{
    const int lido = LeArquivo(estado, entrada, erros);
    if (lido != Concluido) return lido;
    std::string NomeArquivoAtual;
    const auto falha = ExecutaSalvar(estado, NomeArquivoAtual, saida,
                                     [&](const std::string& mensagem) { erros << mensagem << "\n"; });
    if (!falha) return Concluido;
    erros << *falha << "\n";
    return SalvamentoFalhou;
}

// Draws the structure read with the drawing settings, as the main window's
// picture area shows it at shift 0, into "desenho.wmf" in the current
// folder; a failure goes to standard error. Returns the exit status.
int Desenha(const ConfiguracaoDesenho& configuracao, std::ostream& erros)
{
    try {
        DesenhaEGravaEstrutura(configuracao, LarguraFigura, AlturaFigura, 0);
    } catch (const ErroEntradaSaida& e) {
        erros << e.what() << "\n";
        return FalhaNoDesenho;
    } catch (const ErroConversao& e) {
        erros << e.what() << "\n";
        return FalhaNoDesenho;
    }
    return Concluido;
}

// Analyses the structure read as the Calcula command does and prints the
// report's path. A refused or failed analysis: its message on standard
// error, after the line(s) of a fatal condition on standard output; when
// those cannot be written, that failure is the message.
int Analisa(const std::string& nome, std::ostream& saida, std::ostream& erros)
{
    try {
        saida << RotinasCalculo::Calcula(nome) << "\n";
    } catch (const RotinasCalculo::ErroAnalise& e) {
        std::string motivo = e.what();
        try {
            if (!e.SaidaPadrao().empty()) EscreveSaidaPadrao(e.SaidaPadrao());
        } catch (const ErroEntradaSaida& falha) {
            motivo = falha.what();
        }
        erros << "Dados incorretos. Cálculo não efetuado\n" << motivo << "\n";
        return AnaliseFalhou;
    }
    return Concluido;
}

} // namespace

int ExecutaQuovaraCalc(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros)
{
    if (argumentos.size() == 1 && (argumentos[0] == "--help" || argumentos[0] == "-h")) {
        saida << Uso;
        return Concluido;
    }
    if (argumentos.empty()) return ArgumentosErrados(erros, "falta o arquivo de dados.");

    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    if (argumentos[0] == "--verifica") {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--verifica pede um arquivo de dados.");
        return LeArquivo(estado, argumentos[1], erros);
    }
    if (argumentos.size() == 1 && argumentos[0].rfind("-", 0) != 0) {
        const int status = LeArquivo(estado, argumentos[0], erros);
        return status == Concluido ? Analisa(argumentos[0], saida, erros) : status;
    }
    if (argumentos[0] == "--regrava") {
        if (argumentos.size() != 3 || argumentos[2].empty())
            return ArgumentosErrados(erros, "--regrava pede ENTRADA.dat e SAIDA.dat.");
        return Regrava(estado, argumentos[1], argumentos[2], erros);
    }
    if (argumentos[0] == "--desenho") {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--desenho pede um arquivo de dados.");
        // Drawn before it is analysed, as the open command does.
        int status = LeArquivo(estado, argumentos[1], erros);
        if (status == Concluido) status = Desenha(configuracao, erros);
        if (status == Concluido) status = Analisa(argumentos[1], saida, erros);
        return status;
    }
    return ArgumentosErrados(erros, "opção desconhecida: " + argumentos[0]);
}
