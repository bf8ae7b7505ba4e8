#pragma once
// The work of the commands that read, save and analyse, without any window.
// The main window runs them after its dialogs and shows their results;
// quovara-calc runs them from its arguments and turns their outcomes into
// its exit statuses. Each returns one result holding the outcome and the
// whole message the user is shown, so both programs say the same.
#include <cstdint>
#include <functional>
#include <string>

#include "entrada/EstadoEntrada.h"
#include "arquivos/Leitor.h"
#include "desenho/RegistroDesenho.h"
#include "calculo/Constatacao.h"

enum class Desfecho {
    Concluido,
    NaoAbriu,             // the data file could not be opened
    LeituraInterrompida,  // the reader stopped at a step (NumErro)
    DesenhoFalhou,        // the drawing failed, or its file could not be written
    NaoSalvou,            // the save failed, or its read-back stopped
    CalculoFalhou,        // the analysis was refused or failed
};

struct ResultadoComando {
    Desfecho desfecho = Desfecho::Concluido;
    // The message: a title line ("Não foi possível abrir") and a detail
    // line with what failed; both empty when the command was done.
    std::string Titulo;
    std::string Detalhe;
    std::int32_t NumErro = 0;   // the reader's step, when it (or a save's read-back) stopped
    std::string NomeRelatorio;  // Calcula: the report written
    std::string Relatorio;      // Calcula: its text (UTF-8, LF), when asked for
    // Calcula: what the check of the structure found before the analysis,
    // and the equilibrium of each load case once the analysis is done.
    RotinasCalculo::Constatacoes Constatacoes;
    RotinasCalculo::Constatacoes Equilibrio;

    bool Concluido() const { return desfecho == Desfecho::Concluido; }
    // The title, then the detail on a line of its own when there is one.
    std::string Mensagem() const;
    // The warnings of a calculation done, those of the check first, then
    // those of the equilibrium, and how many they are.
    RotinasCalculo::Constatacoes Avisos() const;
    int NumeroDeAvisos() const;
    // A calculation done with warnings: "Cálculo efetuado com avisos" and
    // one line "aviso: ..." for each; empty when there is none.
    std::string MensagemDosAvisos() const;
    // Whether the check found a mechanism.
    bool ComMecanismo() const;
};

// A command that failed: its outcome and the message's two lines.
ResultadoComando ComandoFalhou(Desfecho desfecho, std::string titulo, std::string detalhe);

inline constexpr const char* MensagemNaoFoiPossivelAbrir = "Não foi possível abrir";
inline constexpr const char* MensagemNaoFoiPossivelSalvar = "Não foi possível salvar";
inline constexpr const char* MensagemCalculoNaoEfetuado = "Dados incorretos. Cálculo não efetuado";
inline constexpr const char* MensagemCalculoComAvisos = "Cálculo efetuado com avisos";

// Reads the data file into the model and the input state (the keyword
// messages going to `aviso`), then, after a whole read, runs `desenha`
// when given. A file that cannot be opened: NaoAbriu, "Não foi possível
// abrir" and the system's reason (or "não é um arquivo comum"); a read
// that stops: LeituraInterrompida, "Leitura interrompida na etapa N
// (NOME)", with what stopped it as the detail when the reader tells (a
// line or a file beyond its bounds, no memory); a failure of `desenha`:
// DesenhoFalhou, "Não foi possível abrir" and the drawing's message.
//
// No command lets an exception out: an allocation that fails is one more
// failure of the command, told as MensagemSemMemoria.
ResultadoComando ExecutaAbrir(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso,
                              const std::function<void()>& desenha = {},
                              DestinoLeitura destino = DestinoLeitura::ModeloETabelas);

// Saves the input state as the data file NomeArquivo (the new current data
// file), reading the new file back before it takes the name (Salvar). A
// failure: NaoSalvou, "Não foi possível salvar" and what failed — the
// system's reason naming the file, the cell or box that Windows-1252
// cannot hold, an empty cell, a cell that runs into the value before it, a
// read-back that gives another value than the tables (the first one, with
// both values), or "Leitura interrompida na etapa N (NOME)"; when the file
// was kept, a line saying so. NumErro is the step at which the read-back
// stopped.
ResultadoComando ExecutaSalvar(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso);

// The drawing as the window makes it: records the structure held in the
// model, hands the picture to `mostra`, then writes "desenho.wmf" in the
// current folder. A file that cannot be written does not undo the picture:
// DesenhoFalhou, "Não foi possível gravar desenho.wmf: " and the system's
// reason; so too, with "substituiria o próprio arquivo de dados", when the
// data file `NomeArquivoDados` is read through that name. A scale that is
// no number throws ErroConversao, as DesenhaEstrutura does, before anything
// is shown or written.
ResultadoComando ExecutaDesenha(const ConfiguracaoDesenho& configuracao, int largura, int altura,
                                int DeslocamentoHorizontal, const std::function<void(const Desenho&)>& mostra,
                                const std::string& NomeArquivoDados);

// A new structure: the input state back to what the program shows at start
// and the model back to zero, as before the first read.
void ExecutaNovo(EstadoEntrada& estado);

enum class TextoDoRelatorio { Ler, NaoLer };

// Checks the structure (ConfereEstrutura), then analyses the model and
// writes the report named after the current data file; with
// TextoDoRelatorio::Ler the result also holds the report's text as the
// results view shows it. An error of the check refuses the analysis as the
// analysis's own refusals do; its warnings let it go ahead. A fatal
// condition of the analysis writes its line(s) to standard output first;
// when that condition, or a floating-point error of the solution (a
// division by zero, an overflow), meets a structure in which the check,
// then made whole, finds mechanisms, the detail names their nodes and
// directions. A failure: CalculoFalhou, "Dados incorretos. Cálculo não
// efetuado" and the reason. Done: the equilibrium of each load case.
ResultadoComando ExecutaCalcula(const std::string& NomeArquivoAtual,
                                TextoDoRelatorio texto = TextoDoRelatorio::Ler);
