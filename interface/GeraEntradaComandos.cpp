// The commands of the main window: open, save, quit, re-read, draw,
// calculate, settings, About and the redraw on shift, with the current data
// file name and the caption they keep.
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "arquivos/Comandos.h"
#include "controles/Dialogos.h"
#include "controles/UpDown.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/EstruturaAnalisada.h"
#include "interface/AreaDesenho.h"
#include "interface/EdicaoEntrada.h"
#include "interface/ErroGeral.h"
#include "interface/GeraEntrada.h"
#include "interface/GeraEntradaComum.h"
#include "interface/PaginaDiagramas.h"
#include "interface/PintaDesenho.h"
#include "texto/Erros.h"

namespace {

QString Texto(const std::string& utf8) { return QString::fromStdString(utf8); }

const QString SalvarAntesDeCalcular = QStringLiteral("As tabelas foram alteradas. Salvar antes de calcular?");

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
    modelo_.DefineAtual(nome.toStdString());
    AtualizaLegenda();
    Equilibrio_.clear();
}

void TDadosEstruturaGeral::RegistraModelo(const QString& nome, const ResultadoComando& resultado)
{
    modelo_.Registra(nome.toStdString(), resultado);
    if (!modelo_.Confere()) Image1->Limpa();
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
    if (nome) AbreArquivo(*nome);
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
// whether the save succeeds or not; a failure tells what failed.
void TDadosEstruturaGeral::Salvar1Click()
{
    const auto nome = dialogos_.EscolheArquivoParaSalvar(this, NomePropostoSalvar_, recentes_.UltimaPasta());
    if (!nome) return;
    NomePropostoSalvar_ = *nome;
    SalvaEm(*nome);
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

// Draws when a data file is current and the model holds it, on the tab
// "Desenho".
void TDadosEstruturaGeral::desenhaestrutura1Click()
{
    if (NomeArquivoAtual_.isEmpty()) return;
    const std::string recusa = modelo_.Recusa("desenhar");
    if (!recusa.empty()) {
        dialogos_.Mensagem(this, Texto(recusa));
        return;
    }
    MostraResultado(DesenhaNaAba());
}

ResultadoComando TDadosEstruturaGeral::DesenhaNaAba()
{
    PageControl1->setCurrentWidget(TabSheets_[4]);
    return DesenhaEstrutura();
}

// Draws the structure into the picture area, then writes "desenho.wmf";
// the picture is shown even when the file cannot be written.
ResultadoComando TDadosEstruturaGeral::DesenhaEstrutura()
{
    const int largura = Image1->width(), altura = Image1->height();
    const auto mostra = [&](const Desenho& desenho) { Image1->Mostra(PintaDesenho(desenho, largura, altura)); };
    return ExecutaDesenha(configuracao_, largura, altura, UpDown9->Posicao(), mostra, NomeNoSistema(NomeArquivoAtual_));
}

// Calculate: the report is named after the current data file, written by
// the analysis and shown in "Resultados", its diagrams in "Diagramas", while
// the tab "Desenho" stays in front. The analysis reads the model, which
// holds the data file as last read: a model left mixed by a stopped read is
// refused, and tables changed since are saved first if the user wants them
// in the analysis. A failure tells what failed; the results view keeps its
// text, the diagrams are cleared.
void TDadosEstruturaGeral::Calcula1Click()
{
    if (NomeArquivoAtual_.isEmpty()) {
        dialogos_.Mensagem(this, SemArquivoAtual());
        return;
    }
    const std::string recusa = modelo_.Recusa("calcular");
    if (!recusa.empty()) {
        dialogos_.Mensagem(this, Texto(recusa));
        return;
    }
    if (HaAlteracoes()) {
        switch (dialogos_.Pergunta(this, SalvarAntesDeCalcular)) {
        case Resposta::Sim:
            if (!SalvaEm(NomeArquivoAtual_)) return;
            break;
        case Resposta::Nao: break;
        case Resposta::Cancelar: return;
        }
    }
    const ResultadoComando resultado = ExecutaCalcula(NomeNoSistema(NomeArquivoAtual_));
    GuardaVerificacao(resultado);
    MostraResultado(resultado);
    if (!resultado.Concluido()) {
        LimpaDiagramas();
        return;
    }
    RichEdit1->setPlainText(Texto(resultado.Relatorio));
    Diagramas_->Mostra(FotografaAnalise(configuracao_.Titulo), NomeArquivoAtual_);
    PageControl1->setCurrentWidget(TabSheets_[4]);
    MostraAvisos(resultado);
}

void TDadosEstruturaGeral::LimpaDiagramas() { Diagramas_->Limpa(NomeArquivoAtual_); }

void TDadosEstruturaGeral::Sobre1Click()
{
    if (AboutBox_) dialogos_.MostraModal(*AboutBox_);
}

// The settings dialog; however it closes, the structure is drawn again.
void TDadosEstruturaGeral::SpeedButton6Click()
{
    std::string titulo = configuracao_.Titulo;
    if (Config_) dialogos_.MostraModal(*Config_);
    // The structure's title, typed in the dialog, is a change to undo.
    edicao_->Guarda(Alteracao::DoTituloDaEstrutura(std::move(titulo), configuracao_.Titulo));
    AtualizaLegenda();
    Redesenha();
}

// Each click of the shift spinner has moved it by 10; draw at the new shift.
void TDadosEstruturaGeral::UpDown7Click() { Redesenha(); }

// A model that does not hold the current data file is not drawn: the
// picture area stays blank.
void TDadosEstruturaGeral::Redesenha()
{
    if (!modelo_.Confere()) return;
    Protegido([this] { MostraResultado(DesenhaEstrutura()); });
}
