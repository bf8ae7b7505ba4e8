// The commands of the main window: open, quit, re-read, draw, settings,
// About and the redraw on shift, with the current data file name and the
// caption they keep.
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "arquivos/Comandos.h"
#include "controles/Dialogos.h"
#include "controles/UpDown.h"
#include "desenho/DesenhaEstrutura.h"
#include "interface/AreaDesenho.h"
#include "interface/ErroGeral.h"
#include "interface/GeraEntrada.h"
#include "interface/PintaDesenho.h"
#include "texto/Erros.h"

namespace {

std::string NomeNoSistema(const QString& nome) { return QFile::encodeName(nome).toStdString(); }

QString Texto(const std::string& utf8) { return QString::fromStdString(utf8); }

const QString SemArquivoAtual = QStringLiteral("Abra ou salve um arquivo de dados primeiro.");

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
    setWindowTitle(nome);
}

FuncaoAviso TDadosEstruturaGeral::AvisoEmMensagem()
{
    return [this](const std::string& mensagem) { dialogos_.Mensagem(this, Texto(mensagem)); };
}

void TDadosEstruturaGeral::MostraResultado(const ResultadoComando& resultado)
{
    if (!resultado.Concluido()) dialogos_.Mensagem(this, Texto(resultado.Mensagem()));
}

// Open: the chosen file becomes the current one (caption included) before it
// is read; a whole read is drawn on the tab "Desenho" and analysed. A file
// that stops the reader is reported and neither drawn nor analysed, since
// the model then mixes it with the previous file.
void TDadosEstruturaGeral::Abrir2Click()
{
    const auto nome = dialogos_.EscolheArquivoParaAbrir(this);
    if (!nome) return;
    DefineNomeArquivoAtual(*nome);
    const ResultadoComando resultado =
        ExecutaAbrir(estado_, NomeNoSistema(*nome), AvisoEmMensagem(), [this] { DesenhaSeHouverArquivo(); });
    MostraResultado(resultado);
    if (resultado.Concluido()) Calcula1Click();
}

// Save: the chosen file becomes the current one and the caption names it,
// whether the save succeeds or not; a failure tells what failed.
void TDadosEstruturaGeral::Salvar1Click()
{
    const auto nome = dialogos_.EscolheArquivoParaSalvar(this, NomePropostoSalvar_);
    if (!nome) return;
    NomePropostoSalvar_ = *nome;
    DefineNomeArquivoAtual(*nome);
    MostraResultado(ExecutaSalvar(estado_, NomeNoSistema(*nome), AvisoEmMensagem()));
}

void TDadosEstruturaGeral::Sair1Click() { close(); }

// Reads the current data file again into the model and the tables; a file
// that cannot be opened goes to the general error box.
void TDadosEstruturaGeral::analisadados1Click()
{
    if (NomeArquivoAtual_.isEmpty()) {
        dialogos_.Mensagem(this, SemArquivoAtual);
        return;
    }
    const ResultadoComando resultado = ExecutaAbrir(estado_, NomeNoSistema(NomeArquivoAtual_), AvisoEmMensagem());
    if (resultado.desfecho == Desfecho::NaoAbriu)
        dialogos_.Erro(this, TextoErroGeral(Texto(resultado.Detalhe)));
    else
        MostraResultado(resultado);
}

void TDadosEstruturaGeral::desenhaestrutura1Click()
{
    Protegido([this] { DesenhaSeHouverArquivo(); });
}

// Draws when a data file is current, on the tab "Desenho"; a failure goes
// to the caller.
void TDadosEstruturaGeral::DesenhaSeHouverArquivo()
{
    if (NomeArquivoAtual_.isEmpty()) return;
    PageControl1->setCurrentWidget(TabSheets_[4]);
    DesenhaEstrutura();
}

// Draws the structure into the picture area, then writes "desenho.wmf";
// the picture is shown even when the file cannot be written.
void TDadosEstruturaGeral::DesenhaEstrutura()
{
    const int largura = Image1->width(), altura = Image1->height();
    DesenhaEGravaEstrutura(configuracao_, largura, altura, UpDown9->Posicao(), [&](const Desenho& desenho) {
        Image1->Mostra(PintaDesenho(desenho, largura, altura));
    });
}

// Calculate: the report is named after the current data file, written by
// the analysis and shown in "Resultados", while the tab "Desenho" stays in
// front. A failure tells what failed; the results view keeps its text.
void TDadosEstruturaGeral::Calcula1Click()
{
    if (NomeArquivoAtual_.isEmpty()) {
        dialogos_.Mensagem(this, SemArquivoAtual);
        return;
    }
    const ResultadoComando resultado = ExecutaCalcula(NomeNoSistema(NomeArquivoAtual_));
    MostraResultado(resultado);
    if (!resultado.Concluido()) return;
    RichEdit1->setPlainText(Texto(resultado.Relatorio));
    PageControl1->setCurrentWidget(TabSheets_[4]);
}

void TDadosEstruturaGeral::Sobre1Click()
{
    if (AboutBox_) dialogos_.MostraModal(*AboutBox_);
}

// The settings dialog; however it closes, the structure is drawn again.
void TDadosEstruturaGeral::SpeedButton6Click()
{
    if (Config_) dialogos_.MostraModal(*Config_);
    Protegido([this] { DesenhaEstrutura(); });
}

// Each click of the shift spinner has moved it by 10; draw at the new shift.
void TDadosEstruturaGeral::UpDown7Click()
{
    Protegido([this] { DesenhaEstrutura(); });
}
