// The commands of the main window: open, quit, re-read, draw, settings,
// About and the redraw on shift, with the current data file name and the
// caption they keep.
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "arquivos/ComandoSalvar.h"
#include "arquivos/Escritor.h"
#include "arquivos/Leitor.h"
#include "calculo/Calcula.h"
#include "desenho/DesenhaEstrutura.h"
#include "interface/AreaDesenho.h"
#include "interface/PintaDesenho.h"
#include "interface/UpDown.h"
#include "texto/ArquivoLeitura.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"
#include "texto/SaidaPadrao.h"
#include "interface/Dialogos.h"
#include "interface/ErroGeral.h"
#include "interface/GeraEntrada.h"

namespace {

std::string NomeNoSistema(const QString& nome) { return QFile::encodeName(nome).toStdString(); }

QString Texto(const std::string& utf8) { return QString::fromStdString(utf8); }

const QString SemArquivoAtual = QStringLiteral("Abra ou salve um arquivo de dados primeiro.");

// The report as the results view shows it: its Windows-1252 lines as text.
QString LeRelatorio(const std::string& nome)
{
    ArquivoTextoLeitura arquivo(nome);
    std::string texto;
    while (!arquivo.FimDeArquivo()) texto += Cp1252ParaUtf8(arquivo.LeLinha()) + "\n";
    arquivo.Fecha();
    return Texto(texto);
}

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
    dialogos_.Erro(this, TextoErroGeral(Texto(erro.what())));
}

void TDadosEstruturaGeral::DefineNomeArquivoAtual(const QString& nome)
{
    NomeArquivoAtual_ = nome;
    setWindowTitle(nome);
}

void TDadosEstruturaGeral::Abrir(const QString& NomeArquivo, std::int32_t& NumErro)
{
    ::Abrir(estado_, NomeNoSistema(NomeArquivo), NumErro,
            [this](const std::string& mensagem) { dialogos_.Mensagem(this, Texto(mensagem)); });
}

// Open: the chosen file becomes the current one (caption included) before it
// is read; a whole read is drawn and analysed. A file that stops the reader
// is reported and neither drawn nor analysed, since the model then mixes it
// with the previous file.
void TDadosEstruturaGeral::Abrir2Click()
{
    const auto nome = dialogos_.EscolheArquivoParaAbrir(this);
    if (!nome) return;
    DefineNomeArquivoAtual(*nome);
    std::int32_t NumErro = 0;
    try {
        Abrir(NomeArquivoAtual_, NumErro);
        if (NumErro != 0) {
            dialogos_.Mensagem(this, Texto(MensagemLeituraInterrompida(NumErro)));
            return;
        }
        DesenhaSeHouverArquivo();
    } catch (const std::exception& erro) {
        dialogos_.Mensagem(this, "Não foi possível abrir\n" + Texto(erro.what()));
        return;
    }
    Calcula1Click();
}

void TDadosEstruturaGeral::Salvar(const QString& NomeArquivo)
{
    ::Salvar(estado_, NomeNoSistema(NomeArquivo), NomeNoSistema(NomeArquivoAtual_),
             [this](const std::string& mensagem) { dialogos_.Mensagem(this, Texto(mensagem)); });
}

// Save: the chosen file becomes the current one and the caption names it,
// whether the save succeeds or not; a failure tells what failed.
void TDadosEstruturaGeral::Salvar1Click()
{
    const auto nome = dialogos_.EscolheArquivoParaSalvar(this, NomePropostoSalvar_);
    if (!nome) return;
    NomePropostoSalvar_ = *nome;
    NomeArquivoAtual_ = *nome;
    std::string atual;
    const auto falha = ExecutaSalvar(estado_, atual, NomeNoSistema(*nome),
                                     [this](const std::string& mensagem) { dialogos_.Mensagem(this, Texto(mensagem)); });
    if (falha) dialogos_.Mensagem(this, Texto(*falha));
    setWindowTitle(*nome);
}

void TDadosEstruturaGeral::Sair1Click() { close(); }

// Reads the current data file again into the model and the tables.
void TDadosEstruturaGeral::analisadados1Click()
{
    if (NomeArquivoAtual_.isEmpty()) {
        dialogos_.Mensagem(this, SemArquivoAtual);
        return;
    }
    Protegido([this] {
        std::int32_t NumErro = 0;
        Abrir(NomeArquivoAtual_, NumErro);
        if (NumErro != 0) dialogos_.Mensagem(this, Texto(MensagemLeituraInterrompida(NumErro)));
    });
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
    try {
        const QString relatorio = LeRelatorio(RotinasCalculo::Calcula(NomeNoSistema(NomeArquivoAtual_)));
        RichEdit1->setPlainText(relatorio);
        PageControl1->setCurrentWidget(TabSheets_[4]);
    } catch (const RotinasCalculo::ErroAnalise& erro) {
        QString motivo = Texto(erro.what());
        try {
            if (!erro.SaidaPadrao().empty()) EscreveSaidaPadrao(erro.SaidaPadrao());
        } catch (const ErroEntradaSaida& falha) {
            motivo = Texto(falha.what());
        }
        dialogos_.Mensagem(this, "Dados incorretos. Cálculo não efetuado\n" + motivo);
    } catch (const std::exception& erro) {
        dialogos_.Mensagem(this, "Dados incorretos. Cálculo não efetuado\n" + Texto(erro.what()));
    }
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
