// The commands of the main window: open, save, quit, re-read, draw,
// calculate, settings, About, the manual and the redraw on shift, with the
// current data file name and the caption they keep.
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "comandos/Comandos.h"
#include "controles/Dialogos.h"
#include "controles/UpDown.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/EstruturaAnalisada.h"
#include "interface/AreaDesenho.h"
#include "interface/EdicaoEntrada.h"
#include "interface/ErroGeral.h"
#include "interface/GeraEntrada.h"
#include "interface/GeraEntradaComum.h"
#include "interface/Manual.h"
#include "interface/PaginaDesenho.h"
#include "interface/PaginaDiagramas.h"
#include "interface/PaginaResultados.h"
#include "desenho/configura.h"
#include "interface/About.h"
#include "desenho/PintaDesenho.h"
#include "texto/Erros.h"

namespace {

QString Texto(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

void TDadosEstruturaGeral::Protegido(const std::function<void()>& trabalho)
{
    try {
        trabalho();
    } catch (const std::exception& erro) {
        MostraErroGeral(erro);
    } catch (...) {
        dialogos_.Erro(this, TextoErroGeral("Erro desconhecido"));
    }
}

void TDadosEstruturaGeral::MostraErroGeral(const std::exception& erro)
{
    dialogos_.Erro(this, TextoErroGeral(Texto(TextoDaFalha(erro))));
}

void TDadosEstruturaGeral::DefineNomeArquivoAtual(const QString& nome)
{
    NomeArquivoAtual_ = nome;
    modelo_.DefineAtual(NomeNoSistema(nome));
    AtualizaLegenda();
    Equilibrio_.clear();
}

void TDadosEstruturaGeral::RegistraModelo(const QString& nome, const ResultadoComando& resultado)
{
    modelo_.Registra(NomeNoSistema(nome), resultado);
    if (!modelo_.Confere()) LimpaDesenho();
    AtualizaVerificacao();
}

FuncaoAviso TDadosEstruturaGeral::AvisoEmMensagem()
{
    return [this](const std::string& mensagem) { dialogos_.Mensagem(this, Texto(mensagem)); };
}

void TDadosEstruturaGeral::MostraResultado(const ResultadoComando& resultado)
{
    if (!resultado.Concluido()) dialogos_.Mensagem(this, Texto(resultado.Mensagem()));
}

// Open: once the unsaved input is saved or let go, the chosen file becomes
// the current one (caption included) before it is read; a whole read is
// drawn on the tab "Desenho" and analysed. A file that stops the reader is
// reported and neither drawn nor analysed, since the model then mixes it
// with the previous file; what the stopped read put into the titles is no
// change of the user's.
void TDadosEstruturaGeral::Abrir2Click()
{
    if (!PodeDescartarAlteracoes()) return;
    const auto nome = dialogos_.EscolheArquivoParaAbrir(this, recentes_.UltimaPasta());
    if (nome) AbreArquivo(NomeEscolhido(*nome));
}

// Abrir's work once the file is chosen (also for a recent file and the file
// named on the command line, guarded here as the menu guards its commands).
// A file that could be opened goes to the top of the recent files.
void TDadosEstruturaGeral::AbreArquivo(const QString& nome)
{
    Protegido([&] {
        DefineNomeArquivoAtual(nome);
        LimpaDiagramas();
        ResultadoComando desenho;
        const ResultadoComando resultado = ExecutaAbrir(estado_, NomeNoSistema(nome), AvisoEmMensagem(),
                                                        [this, &desenho] { desenho = DesenhaNaAba(); });
        RegistraLeitura(nome, resultado);
        if (resultado.desfecho != Desfecho::NaoAbriu) recentes_.Lembra(nome);
        MostraResultado(resultado);
        if (!resultado.Concluido()) return;
        MostraResultado(desenho);
        Calcula1Click();
    });
}

// What a read leaves: the model's file, and, when the file was read at all,
// the tables as the new state with nothing to undo and no change to save.
void TDadosEstruturaGeral::RegistraLeitura(const QString& nome, const ResultadoComando& resultado)
{
    RegistraModelo(nome, resultado);
    if (resultado.desfecho == Desfecho::NaoAbriu) return;
    edicao_->Esquece();
    GuardaRetrato();
}

// Save: the chosen file becomes the current one and the caption names it,
// whether the save succeeds or not; a failure tells what failed. After a
// read that stopped, the tables are not that file's contents: the user is
// told so before the dialog proposes its name.
void TDadosEstruturaGeral::Salvar1Click()
{
    if (modelo_.AtualInterrompido()) dialogos_.Mensagem(this, Texto(modelo_.AvisoDeMistura()));
    SalvaComDialogo();
}

// The save dialog, proposing the current data file's name ("teste" for a
// new structure), then the save. False when the user cancels or the save
// fails.
bool TDadosEstruturaGeral::SalvaComDialogo()
{
    const QString proposto = NomeArquivoAtual_.isEmpty() ? QStringLiteral("teste") : NomeArquivoAtual_;
    const auto nome = dialogos_.EscolheArquivoParaSalvar(this, proposto, recentes_.UltimaPasta());
    return nome && SalvaEm(NomeEscolhido(*nome));
}

void TDadosEstruturaGeral::Sair1Click() { close(); }

// Reads the current data file again into the model and the tables; a file
// that cannot be opened goes to the general error box.
void TDadosEstruturaGeral::analisadados1Click()
{
    if (NomeArquivoAtual_.isEmpty()) {
        dialogos_.Mensagem(this, SemArquivoAtual());
        return;
    }
    if (!PodeDescartarAlteracoes()) return;
    Equilibrio_.clear();
    LimpaDiagramas();
    const ResultadoComando resultado = ExecutaAbrir(estado_, NomeNoSistema(NomeArquivoAtual_), AvisoEmMensagem());
    RegistraLeitura(NomeArquivoAtual_, resultado);
    if (resultado.desfecho == Desfecho::NaoAbriu)
        dialogos_.Erro(this, TextoErroGeral(Texto(resultado.Detalhe)));
    else
        MostraResultado(resultado);
}

// Draws when a data file is current and the model holds it, or when the
// model holds a new structure made from a standard truss, on the tab
// "Desenho"; a new structure of nothing but typing is not drawn.
void TDadosEstruturaGeral::desenhaestrutura1Click()
{
    if (!ModeloDoArquivoAtual("desenhar", SemArquivo::Para)) return;
    MostraResultado(DesenhaNaAba());
}

bool TDadosEstruturaGeral::ModeloConfere(const std::string& paraQue)
{
    const std::string recusa = modelo_.Recusa(paraQue);
    if (recusa.empty()) return true;
    dialogos_.Mensagem(this, Texto(recusa));
    return false;
}

bool TDadosEstruturaGeral::ModeloDoArquivoAtual(const std::string& paraQue, SemArquivo semArquivo)
{
    if (NomeArquivoAtual_.isEmpty()) {
        // A standard truss made in the window is in the model before it has
        // a name; a structure of nothing but typing is not.
        if (semArquivo == SemArquivo::Para ? !modelo_.ContemEntrada() : !SalvaComDialogo()) return false;
    }
    return ModeloConfere(paraQue);
}

ResultadoComando TDadosEstruturaGeral::DesenhaNaAba()
{
    MostraPagina(Desenho());
    return DesenhaEstrutura();
}

// Draws the structure into the picture area, then writes "desenho.wmf";
// the picture is shown even when the file cannot be written.
ResultadoComando TDadosEstruturaGeral::DesenhaEstrutura()
{
    AreaDesenho& area = Desenho().Area();
    const int largura = area.width(), altura = area.height();
    const auto mostra = [&](const ::Desenho& desenho) {
        area.Mostra(PintaDesenho(desenho, largura, altura));
        desenhoDoModelo_ = true;
    };
    return ExecutaDesenha(configuracao_, largura, altura, Desenho().Deslocamento().Posicao(), mostra,
                          NomeNoSistema(NomeArquivoAtual_));
}

// Calculate: the report is named after the current data file, written by
// the analysis and shown in "Resultados", its diagrams in "Diagramas", while
// the tab "Desenho" stays in front, showing the structure analysed; the
// report's document and the CSV may then be made of it. The
// analysis reads the model, which holds the data file as last read: a new
// structure is saved first, a model left mixed by a stopped read is
// refused, and tables changed since are saved first if the user wants them
// in the analysis. A failure tells what failed; the results view keeps its
// text, the diagrams are cleared.
void TDadosEstruturaGeral::Calcula1Click()
{
    if (!ModeloPronto("calcular")) return;
    const ResultadoComando resultado = ExecutaCalcula(NomeNoSistema(NomeArquivoAtual_));
    GuardaVerificacao(resultado);
    MostraResultado(resultado);
    if (!resultado.Concluido()) {
        LimpaDiagramas();
        return;
    }
    Resultados().Texto().setPlainText(Texto(resultado.Relatorio));
    GuardaRelatorio(resultado);
    Diagramas().Mostra(FotografaAnalise(configuracao_.Titulo), NomeArquivoAtual_);
    MostraPagina(Desenho());
    if (!desenhoDoModelo_) MostraResultado(DesenhaEstrutura());
    MostraAvisos(resultado);
}

// Whether the model holds the tables the user sees, ready to be used
// `paraQue` ("calcular", "verificar"): a new structure is saved first
// (through the save dialog); a model that does not hold the current data
// file is refused with the reason; changed tables are saved first when the
// user wants them used. False when the command should stop.
bool TDadosEstruturaGeral::ModeloPronto(const std::string& paraQue)
{
    if (!ModeloDoArquivoAtual(paraQue, SemArquivo::Salva)) return false;
    if (!HaAlteracoes()) return true;
    const QString pergunta = Texto("As tabelas foram alteradas. Salvar antes de " + paraQue + "?");
    switch (dialogos_.Pergunta(this, pergunta)) {
    case Resposta::Sim: return SalvaEm(NomeArquivoAtual_);
    case Resposta::Nao: return true;
    case Resposta::Cancelar: return false;
    }
    return false;
}

void TDadosEstruturaGeral::LimpaDiagramas()
{
    if (diagramas_) diagramas_->Limpa(NomeArquivoAtual_);
    EsqueceRelatorio();
}

void TDadosEstruturaGeral::LimpaDesenho()
{
    if (desenho_) desenho_->Area().Limpa();
    desenhoDoModelo_ = false;
}

void TDadosEstruturaGeral::Sobre1Click()
{
    dialogos_.MostraModal(AboutBox());
}

// The manual in its window, read the first time it is shown, so that the
// start reads nothing for it; a manual that cannot be read is told, and
// looked for again the next time.
void TDadosEstruturaGeral::Manual1Click()
{
    if (!Manual_) {
        const QStringList locais = LocaisDoManual(pastaDoPrograma_ ? *pastaDoPrograma_ : PastaDoPrograma());
        ManualLido manual;
        try {
            manual = LeManual(locais);
        } catch (const std::exception& erro) {
            dialogos_.Mensagem(this, QString::fromUtf8(MensagemManualNaoAbriu) + "\n" + Texto(TextoDaFalha(erro)));
            return;
        }
        Manual_ = new JanelaManual(this);
        Manual_->Mostra(manual);
    }
    Manual_->show();
    Manual_->raise();
    Manual_->activateWindow();
}

// The settings dialog; however it closes, the structure is drawn again.
void TDadosEstruturaGeral::SpeedButton6Click()
{
    std::string titulo = configuracao_.Titulo;
    dialogos_.MostraModal(Config());
    // The structure's title, typed in the dialog, is a change to undo.
    edicao_->Guarda(Alteracao::DoTituloDaEstrutura(std::move(titulo), configuracao_.Titulo));
    AtualizaLegenda();
    Redesenha();
}

// Each click of the shift spinner has moved it by 10; draw at the new shift.
void TDadosEstruturaGeral::UpDown7Click() { Redesenha(); }

// A model that does not hold the current data file is not drawn: the
// picture area stays blank, and the user is told why, as Desenhar tells it.
void TDadosEstruturaGeral::Redesenha()
{
    Protegido([this] {
        if (ModeloConfere("desenhar")) MostraResultado(DesenhaEstrutura());
    });
}
