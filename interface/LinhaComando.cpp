#include "interface/LinhaComando.h"

#include "arquivos/EstadoEntrada.h"
#include "arquivos/Leitor.h"
#include "calculo/Calcula.h"
#include "texto/Erros.h"

namespace {

const char* const Uso =
    "Uso:\n"
    "  quovara-calc ARQUIVO.dat              lê e analisa o arquivo de dados, escreve o relatório\n"
    "                                        (ARQUIVO.sai) e mostra o seu caminho\n"
    "  quovara-calc --verifica ARQUIVO.dat   lê o arquivo de dados e não escreve nada\n"
    "  quovara-calc --help                   mostra esta ajuda\n"
    "\n"
    "Códigos de saída:\n"
    "  0  concluído\n"
    "  1  argumentos errados, ou o arquivo de dados não pode ser aberto\n"
    "  2  a leitura parou: \"Leitura interrompida na etapa N (NOME)\"\n"
    "  3  a análise foi recusada ou falhou: \"Dados incorretos. Cálculo não efetuado\" e o motivo\n";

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

// Reads the data file, analyses it as the Calcula command does and prints
// the report's path. A refused or failed analysis: its message on standard
// error; a fatal condition has already written its line(s) to standard output.
int Analisa(EstadoEntrada& estado, const std::string& nome, std::ostream& saida, std::ostream& erros)
{
    const int leitura = LeArquivo(estado, nome, erros);
    if (leitura != Concluido) return leitura;
    try {
        saida << RotinasCalculo::Calcula(nome) << "\n";
    } catch (const RotinasCalculo::ErroAnalise& e) {
        erros << "Dados incorretos. Cálculo não efetuado\n" << e.what() << "\n";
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
    if (argumentos.size() == 1 && argumentos[0].rfind("-", 0) != 0) return Analisa(estado, argumentos[0], saida, erros);
    return ArgumentosErrados(erros, "opção desconhecida: " + argumentos[0]);
}
