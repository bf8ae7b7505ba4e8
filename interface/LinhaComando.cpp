#include "interface/LinhaComando.h"

#include <functional>

#include "arquivos/Comandos.h"
#include "arquivos/EstadoEntrada.h"
#include "desenho/DesenhaEstrutura.h"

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
    "  5  o desenho não pôde ser gravado\n"
    "  7  a saída padrão não pôde ser escrita (o caminho do relatório escrito vai para a saída de erros)\n";

int ArgumentosErrados(std::ostream& erros, const std::string& motivo)
{
    erros << "quovara-calc: " << motivo << "\n"
          << "Use \"quovara-calc --help\" para ver as opções.\n";
    return ErroDeArgumentos;
}

// The exit status of a command's outcome.
int Status(Desfecho desfecho)
{
    switch (desfecho) {
    case Desfecho::Concluido: return Concluido;
    case Desfecho::NaoAbriu: return ErroDeArgumentos;
    case Desfecho::LeituraInterrompida: return LeituraInterrompida;
    case Desfecho::DesenhoFalhou: return FalhaNoDesenho;
    case Desfecho::NaoSalvou: return SalvamentoFalhou;
    case Desfecho::CalculoFalhou: return AnaliseFalhou;
    }
    return ErroDeArgumentos;
}

// A command's message on standard error, as the window shows it; the
// exit status of its outcome.
int Relata(const ResultadoComando& resultado, std::ostream& erros)
{
    if (!resultado.Concluido()) erros << resultado.Mensagem() << "\n";
    return Status(resultado.desfecho);
}

// The keyword messages of a read, one per line on standard error.
FuncaoAviso AvisoEm(std::ostream& erros)
{
    return [&erros](const std::string& mensagem) { erros << mensagem << "\n"; };
}

// Reads ENTRADA and saves it as the save command does, the read-back
// reading SAIDA; nothing is written when ENTRADA stops the reader.
int Regrava(EstadoEntrada& estado, const std::string& entrada, const std::string& saida, std::ostream& erros)
{
    const int lido = Relata(ExecutaAbrir(estado, entrada, AvisoEm(erros)), erros);
    if (lido != Concluido) return lido;
    return Relata(ExecutaSalvar(estado, saida, AvisoEm(erros)), erros);
}

// Analyses the structure read as the Calcula command does and prints the
// report's path; a fatal condition has already written its line(s) to
// standard output. A standard output that takes no more (closed, a full
// device) is told on standard error, with the path it could not take.
int Analisa(const std::string& nome, std::ostream& saida, std::ostream& erros)
{
    const ResultadoComando resultado = ExecutaCalcula(nome, TextoDoRelatorio::NaoLer);
    if (!resultado.Concluido()) return Relata(resultado, erros);
    if (!(saida << resultado.NomeRelatorio << "\n" << std::flush)) {
        erros << "Não foi possível escrever na saída padrão o caminho do relatório \"" << resultado.NomeRelatorio
              << "\"\n";
        return SaidaPadraoFalhou;
    }
    return Concluido;
}

// Reads the data file, drawing it first into "desenho.wmf" when asked (as
// the main window's picture area shows it at shift 0), then analyses it.
int LeEAnalisa(EstadoEntrada& estado, const std::string& nome, bool desenha, std::ostream& saida,
               std::ostream& erros)
{
    std::function<void()> desenho;
    if (desenha)
        desenho = [&estado] { DesenhaEGravaEstrutura(estado.Configuracao, LarguraFigura, AlturaFigura, 0); };
    const int status = Relata(ExecutaAbrir(estado, nome, AvisoEm(erros), desenho), erros);
    return status == Concluido ? Analisa(nome, saida, erros) : status;
}

} // namespace

int ExecutaQuovaraCalc(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros)
{
    if (argumentos.size() == 1 && (argumentos[0] == "--help" || argumentos[0] == "-h")) {
        if (saida << Uso << std::flush) return Concluido;
        erros << "Não foi possível escrever a ajuda na saída padrão\n";
        return SaidaPadraoFalhou;
    }
    if (argumentos.empty()) return ArgumentosErrados(erros, "falta o arquivo de dados.");

    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    if (argumentos[0] == "--verifica") {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--verifica pede um arquivo de dados.");
        return Relata(ExecutaAbrir(estado, argumentos[1], AvisoEm(erros)), erros);
    }
    if (argumentos.size() == 1 && argumentos[0].rfind("-", 0) != 0)
        return LeEAnalisa(estado, argumentos[0], false, saida, erros);
    if (argumentos[0] == "--regrava") {
        if (argumentos.size() != 3 || argumentos[2].empty())
            return ArgumentosErrados(erros, "--regrava pede ENTRADA.dat e SAIDA.dat.");
        return Regrava(estado, argumentos[1], argumentos[2], erros);
    }
    if (argumentos[0] == "--desenho") {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--desenho pede um arquivo de dados.");
        return LeEAnalisa(estado, argumentos[1], true, saida, erros);
    }
    return ArgumentosErrados(erros, "opção desconhecida: " + argumentos[0]);
}
