#include "interface/LinhaComando.h"

#include <algorithm>
#include <functional>

#include "comandos/Comandos.h"
#include "entrada/EstadoEntrada.h"
#include "comandos/Figura.h"
#include "comandos/TrelicaGerada.h"
#include "comandos/ResultadosCsv.h"
#include "calculo/ConfereEstrutura.h"
#include "calculo/Modelo.h"
#include "desenho/DesenhaEstrutura.h"
#include "interface/OpcoesGera.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

namespace {

const char* const Uso =
    "Uso:\n"
    "  quovara-calc ARQUIVO.dat              lê e analisa o arquivo de dados, escreve o relatório\n"
    "                                        (ARQUIVO.sai) e mostra o seu caminho\n"
    "  quovara-calc --verifica ARQUIVO.dat   lê o arquivo de dados e não escreve nada\n"
    "  quovara-calc --confere ARQUIVO.dat    lê o arquivo de dados e mostra o que a verificação da estrutura\n"
    "                                        encontra, uma linha para cada (erro:, aviso:, info:); sai com 3\n"
    "                                        quando há um erro\n"
    "  quovara-calc --regrava ENTRADA.dat SAIDA.dat\n"
    "                                        lê ENTRADA e salva os dados em SAIDA, como o comando Salvar\n"
    "  quovara-calc --desenho ARQUIVO.dat    como ARQUIVO.dat, mas antes grava o desenho da estrutura em\n"
    "                                        desenho.wmf, na pasta atual\n"
    "  quovara-calc --figura VISTA ARQUIVO.dat SAIDA.svg [--caso N]\n"
    "                                        como ARQUIVO.dat, e depois grava em SAIDA.svg a figura da\n"
    "                                        VISTA (estrutura, deformada, esforcos ou cargas) do caso de\n"
    "                                        carga N (1 se omitido)\n"
    "  quovara-calc --gera TIPO --vao L --altura H --paineis N [--carga P] [--banzo superior|inferior]\n"
    "               [--modulo E] [--area A | --areas Abanzo Adiagonal Amontante] SAIDA.dat\n"
    "                                        grava em SAIDA.dat uma treliça padrão, como o comando Salvar,\n"
    "                                        sem analisá-la. TIPO: pratt, howe (N par), warren,\n"
    "                                        warren-montantes, ou as tesouras fink, howe-telhado e\n"
    "                                        pratt-telhado (N painéis em cada água, H a altura da cumeeira).\n"
    "                                        A carga P vai para baixo em cada nó do banzo carregado, fora os\n"
    "                                        apoios. Sem elas: --carga 10, --banzo inferior (superior nas\n"
    "                                        tesouras), --modulo 2.1e8, --area 0.001 (aço em kN e m).\n"
    "                                        Números com ponto ou vírgula decimal (1.5 ou 1,5)\n"
    "  quovara-calc --pdf ARQUIVO.dat SAIDA.pdf\n"
    "                                        como ARQUIVO.dat, e depois grava em SAIDA.pdf o relatório\n"
    "                                        completo em A4: dados, figuras, resultados de cada caso de\n"
    "                                        carga, equilíbrio e verificação\n"
    "  quovara-calc --csv ARQUIVO.dat SAIDA.csv [--separador ';'|','] [--por-tabela]\n"
    "                                        como ARQUIVO.dat, e depois grava em SAIDA.csv os deslocamentos,\n"
    "                                        as reações e os esforços de cada caso com todos os dígitos:\n"
    "                                        separador ';' e vírgula decimal (o padrão), ou ',' e ponto;\n"
    "                                        com --por-tabela, um arquivo por tabela e caso\n"
    "                                        (SAIDA-caso1-deslocamentos.csv, ...)\n"
    "  quovara-calc --version                mostra a versão do programa\n"
    "  quovara-calc --help                   mostra esta ajuda\n"
    "  --                                    termina as opções: o que vem depois é nome de arquivo, mesmo\n"
    "                                        que comece por - (quovara-calc -- -ponte.dat)\n"
    "\n"
    "Códigos de saída:\n"
    "  0  concluído\n"
    "  1  argumentos errados, ou o arquivo de dados não pode ser aberto\n"
    "  2  a leitura parou: \"Leitura interrompida na etapa N (NOME)\"\n"
    "  3  a análise foi recusada ou falhou: \"Dados incorretos. Cálculo não efetuado\" e o motivo\n"
    "  4  não foi possível salvar, ou a releitura do arquivo salvo parou\n"
    "  5  não foi possível gravar o desenho, a figura, o relatório em PDF ou os resultados em CSV\n"
    "  6  analisado, com avisos: a estrutura tem um mecanismo (os avisos vão para a saída de erros)\n"
    "  7  a saída padrão não pôde ser escrita (o caminho do relatório escrito vai para a saída de erros)\n";

// The arguments, with the first "--" taken out: it ends the options, so
// that every argument after it is a name, even one that starts with "-".
class Argumentos {
public:
    explicit Argumentos(const std::vector<std::string>& argumentos) : lista_(argumentos)
    {
        const auto fim = std::find(lista_.begin(), lista_.end(), "--");
        nomesDesde_ = static_cast<std::size_t>(fim - lista_.begin());
        if (fim != lista_.end()) lista_.erase(fim);
    }
    std::size_t size() const { return lista_.size(); }
    bool empty() const { return lista_.empty(); }
    const std::string& operator[](std::size_t i) const { return lista_[i]; }
    // Whether argument i is the option `opcao`; after "--" none is.
    bool Opcao(std::size_t i, const char* opcao) const { return i < nomesDesde_ && lista_[i] == opcao; }
    // Whether argument i stands where an option may, written as one ("-x";
    // "-" alone is a name).
    bool PareceOpcao(std::size_t i) const { return i < nomesDesde_ && lista_[i].size() > 1 && lista_[i][0] == '-'; }

private:
    std::vector<std::string> lista_;
    std::size_t nomesDesde_;
};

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

// Writes `texto` on standard output; one that takes no more (closed, a full
// device) is told on standard error with `falha`: the status says so, and a
// script never takes a lost answer for one given.
int EscreveNaSaida(std::ostream& saida, std::ostream& erros, const std::string& texto, const std::string& falha)
{
    if (saida << texto << std::flush) return Concluido;
    erros << falha << "\n";
    return SaidaPadraoFalhou;
}

// Analyses the structure read as the Calcula command does and prints the
// report's path; a fatal condition has already written its line(s) to
// standard output. A standard output that takes no more (closed, a full
// device) is told on standard error, with the path it could not take. The
// warnings of a calculation done follow on standard error; a mechanism
// among them makes the status "analysed, with warnings".
int Analisa(const std::string& nome, std::ostream& saida, std::ostream& erros, ResultadoComando* calculo = nullptr)
{
    ResultadoComando local;
    ResultadoComando& resultado = calculo ? *calculo : local;
    resultado = ExecutaCalcula(nome, TextoDoRelatorio::NaoLer);
    if (!resultado.Concluido()) return Relata(resultado, erros);
    if (EscreveNaSaida(saida, erros, resultado.NomeRelatorio + "\n",
                       "Não foi possível escrever na saída padrão o caminho do relatório \"" +
                           resultado.NomeRelatorio + "\"") != Concluido)
        return SaidaPadraoFalhou;
    const std::string avisos = resultado.MensagemDosAvisos();
    if (!avisos.empty()) erros << avisos << "\n";
    return resultado.ComMecanismo() ? AnalisadoComAvisos : Concluido;
}

// Reads the data file and prints the findings of the check of the
// structure, one a line, on standard output; an error among them: status 3.
int Confere(EstadoEntrada& estado, const std::string& nome, std::ostream& saida, std::ostream& erros)
{
    const int lido = Relata(ExecutaAbrir(estado, nome, AvisoEm(erros), {}, DestinoLeitura::SoModelo), erros);
    if (lido != Concluido) return lido;
    RotinasCalculo::Constatacoes constatacoes;
    try {
        constatacoes = RotinasCalculo::ConfereEstrutura();
    } catch (const std::exception& e) {  // no memory left for the check
        erros << TextoDaFalha(e) << "\n";
        return AnaliseFalhou;
    }
    std::string linhas;
    for (const RotinasCalculo::Constatacao& c : constatacoes) linhas += LinhaDaConstatacao(c) + "\n";
    if (EscreveNaSaida(saida, erros, linhas, "Não foi possível escrever na saída padrão o que a verificação encontrou") !=
        Concluido)
        return SaidaPadraoFalhou;
    return Contem(constatacoes, RotinasCalculo::Gravidade::Erro) ? AnaliseFalhou : Concluido;
}

// Reads the data file, drawing it first into "desenho.wmf" when asked (as
// the main window's picture area shows it at shift 0), then analyses it.
// The drawing goes through the window's own command, so a failure reads
// the same in both programs; here it ends the run before the analysis.
int LeEAnalisa(EstadoEntrada& estado, const std::string& nome, bool desenha, std::ostream& saida,
               std::ostream& erros)
{
    ResultadoComando gravacao;
    std::function<void()> desenho;
    if (desenha)
        desenho = [&] { gravacao = ExecutaDesenha(estado.Configuracao, LarguraFigura, AlturaFigura, 0, nullptr, nome); };
    int status = Relata(ExecutaAbrir(estado, nome, AvisoEm(erros), desenho, DestinoLeitura::SoModelo), erros);
    if (status == Concluido) status = Relata(gravacao, erros);
    return status == Concluido ? Analisa(nome, saida, erros) : status;
}

// --figura VISTA ARQUIVO.dat SAIDA.svg [--caso N]: reads and analyses as
// ARQUIVO.dat does, then writes the figure. The view and the case are
// checked before anything is written: the case against the file's load
// cases once it is read.
int Figura(EstadoEntrada& estado, const Argumentos& a, std::ostream& saida, std::ostream& erros)
{
    const bool comCaso = a.size() == 6 && a.Opcao(4, "--caso");
    if ((a.size() != 4 && !comCaso) || a[3].empty())
        return ArgumentosErrados(erros, "--figura pede VISTA, ARQUIVO.dat e SAIDA.svg, e talvez --caso N.");
    const auto vista = VistaFiguraDoNome(a[1]);
    if (!vista)
        return ArgumentosErrados(erros, "vista desconhecida: " + a[1] + " (use estrutura, deformada, esforcos ou cargas).");
    std::int32_t caso = 1;
    if (comCaso && (!TextoEhInteiro(a[5], caso) || caso < 1))
        return ArgumentosErrados(erros, "caso de carga inválido: " + a[5] + ".");
    const int lido = Relata(ExecutaAbrir(estado, a[2], AvisoEm(erros), {}, DestinoLeitura::SoModelo), erros);
    if (lido != Concluido) return lido;
    if ((comCaso || *vista != VistaFigura::Estrutura) && caso > RotinasCalculo::NumCasosCarga)
        return ArgumentosErrados(erros, "o arquivo não tem o caso de carga " + std::to_string(caso) + ": tem " +
                                            std::to_string(RotinasCalculo::NumCasosCarga) + ".");
    // A structure analysed with warnings still gets its figure, and keeps
    // its status.
    const int analisado = Analisa(a[2], saida, erros);
    if (analisado != Concluido && analisado != AnalisadoComAvisos) return analisado;
    const int figura = Relata(ExecutaFigura(estado, *vista, caso, a[3], a[2]), erros);
    return figura == Concluido ? analisado : figura;
}

// --gera TIPO ... SAIDA.dat: the truss into the input tables, then saved as
// the save command saves them, read back; nothing else is written.
int Gera(EstadoEntrada& estado, const std::vector<std::string>& a, std::ostream& erros)
{
    const auto pedido = LeOpcoesGera(a);
    if (const std::string* erro = std::get_if<std::string>(&pedido)) return ArgumentosErrados(erros, *erro);
    const PedidoGera& p = std::get<PedidoGera>(pedido);
    PreencheTrelicaGerada(estado, p.Trelica);
    return Relata(ExecutaSalvar(estado, p.Saida, AvisoEm(erros)), erros);
}

// Reads and analyses ARQUIVO.dat as the plain command does, then hands the
// report's data to `grava`, which writes the document; a structure analysed
// with warnings still gets it, and keeps its status.
int AnalisaEGrava(EstadoEntrada& estado, const std::string& nome, std::ostream& saida, std::ostream& erros,
                  const std::function<ResultadoComando(const DadosRelatorio&)>& grava)
{
    // Into the tables too: they hold the title of every load case.
    const int lido = Relata(ExecutaAbrir(estado, nome, AvisoEm(erros)), erros);
    if (lido != Concluido) return lido;
    ResultadoComando calculo;
    const int analisado = Analisa(nome, saida, erros, &calculo);
    if (analisado != Concluido && analisado != AnalisadoComAvisos) return analisado;
    ResultadoComando gravacao;
    try {
        gravacao = grava(FotografaRelatorio(estado, nome, calculo, std::string("Quovara ") + QUOVARA_VERSAO));
    } catch (const std::exception& e) {  // no memory left for the report's data
        gravacao = ComandoFalhou(Desfecho::DesenhoFalhou, "Não foi possível gravar o documento", TextoDaFalha(e));
    }
    const int gravado = Relata(gravacao, erros);
    return gravado == Concluido ? analisado : gravado;
}

// --pdf ARQUIVO.dat SAIDA.pdf
int Pdf(EstadoEntrada& estado, const Argumentos& a, std::ostream& saida, std::ostream& erros,
        const GravaRelatorioPdf& pdf)
{
    if (a.size() != 3 || a[1].empty() || a[2].empty()) return ArgumentosErrados(erros, "--pdf pede ARQUIVO.dat e SAIDA.pdf.");
    return AnalisaEGrava(estado, a[1], saida, erros, [&](const DadosRelatorio& dados) {
        if (pdf) return pdf(dados, a[2], a[1]);
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemPdfNaoGravado, "este programa não escreve documentos em PDF");
    });
}

// --csv ARQUIVO.dat SAIDA.csv [--separador ';'|','] [--por-tabela], the
// options in any order, each at most once.
int Csv(EstadoEntrada& estado, const Argumentos& a, std::ostream& saida, std::ostream& erros)
{
    const char* const uso = "--csv pede ARQUIVO.dat e SAIDA.csv, e talvez --separador ';' ou ',' e --por-tabela.";
    if (a.size() < 3 || a[2].empty()) return ArgumentosErrados(erros, uso);
    OpcoesCsv opcoes;
    bool separador = false;
    for (std::size_t i = 3; i < a.size(); ++i) {
        if (a.Opcao(i, "--por-tabela") && !opcoes.UmArquivoPorTabela) {
            opcoes.UmArquivoPorTabela = true;
        } else if (a.Opcao(i, "--separador") && !separador && i + 1 < a.size()) {
            separador = true;
            const std::string& valor = a[++i];
            if (valor != ";" && valor != ",")
                return ArgumentosErrados(erros, "separador inválido: " + valor + " (use ';' ou ',').");
            opcoes.Separador = valor == ";" ? SeparadorCsv::PontoEVirgula : SeparadorCsv::Virgula;
        } else {
            return ArgumentosErrados(erros, uso);
        }
    }
    return AnalisaEGrava(estado, a[1], saida, erros,
                         [&](const DadosRelatorio& dados) { return ExecutaCsv(dados, opcoes, a[2], a[1]); });
}

} // namespace

bool PedeRelatorioPdf(const std::vector<std::string>& lista)
{
    const Argumentos argumentos(lista);
    return argumentos.size() == 3 && argumentos.Opcao(0, "--pdf") && !argumentos[1].empty() && !argumentos[2].empty();
}

int ExecutaQuovaraCalc(const std::vector<std::string>& lista, std::ostream& saida, std::ostream& erros,
                       const GravaRelatorioPdf& pdf)
{
    const Argumentos argumentos(lista);
    if (argumentos.size() == 1 && (argumentos.Opcao(0, "--help") || argumentos.Opcao(0, "-h"))) {
        return EscreveNaSaida(saida, erros, Uso, "Não foi possível escrever a ajuda na saída padrão");
    }
    if (argumentos.size() == 1 && argumentos.Opcao(0, "--version"))
        return EscreveNaSaida(saida, erros, std::string("quovara-calc ") + QUOVARA_VERSAO + "\n",
                              "Não foi possível escrever a versão na saída padrão");
    if (argumentos.empty()) return ArgumentosErrados(erros, "falta o arquivo de dados.");

    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    if (argumentos.Opcao(0, "--verifica")) {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--verifica pede um arquivo de dados.");
        return Relata(ExecutaAbrir(estado, argumentos[1], AvisoEm(erros), {}, DestinoLeitura::SoModelo), erros);
    }
    if (argumentos.Opcao(0, "--confere")) {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--confere pede um arquivo de dados.");
        return Confere(estado, argumentos[1], saida, erros);
    }
    if (argumentos.size() == 1 && !argumentos.PareceOpcao(0))
        return LeEAnalisa(estado, argumentos[0], false, saida, erros);
    if (argumentos.Opcao(0, "--regrava")) {
        if (argumentos.size() != 3 || argumentos[2].empty())
            return ArgumentosErrados(erros, "--regrava pede ENTRADA.dat e SAIDA.dat.");
        return Regrava(estado, argumentos[1], argumentos[2], erros);
    }
    if (argumentos.Opcao(0, "--desenho")) {
        if (argumentos.size() != 2) return ArgumentosErrados(erros, "--desenho pede um arquivo de dados.");
        return LeEAnalisa(estado, argumentos[1], true, saida, erros);
    }
    if (argumentos.Opcao(0, "--figura")) return Figura(estado, argumentos, saida, erros);
    if (argumentos.Opcao(0, "--pdf")) return Pdf(estado, argumentos, saida, erros, pdf);
    if (argumentos.Opcao(0, "--csv")) return Csv(estado, argumentos, saida, erros);
    // --gera reads its own options, "--" included.
    if (argumentos.Opcao(0, "--gera")) return Gera(estado, lista, erros);
    if (!argumentos.PareceOpcao(0))
        return ArgumentosErrados(erros, "só um arquivo de dados pode ser analisado de cada vez (foram dados " +
                                            std::to_string(argumentos.size()) + ").");
    return ArgumentosErrados(erros, "opção desconhecida: " + argumentos[0]);
}
