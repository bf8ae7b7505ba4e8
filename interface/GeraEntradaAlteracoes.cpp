// What the user typed and has not saved: the input as last read or saved is
// kept as a picture of its texts; the caption marks a difference with a
// leading "*", and nothing that would drop the input (closing the window,
// opening a file, Novo, re-reading) does so without asking first.
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "controles/Dialogos.h"
#include "controles/UpDown.h"
#include "interface/AreaDesenho.h"
#include "interface/PaginaBarras.h"
#include "interface/PaginaDesenho.h"
#include "interface/PaginaModelo.h"
#include "interface/PaginaResultados.h"
#include "interface/EdicaoEntrada.h"
#include "interface/GeraEntrada.h"
#include "interface/GeraEntradaComum.h"

void TDadosEstruturaGeral::GuardaRetrato()
{
    retrato_.emplace(estado_);
    AtualizaLegenda();
}

bool TDadosEstruturaGeral::HaAlteracoes() const { return retrato_ && !(*retrato_ == RetratoEntrada(estado_)); }

void TDadosEstruturaGeral::AtualizaLegenda()
{
    legendaAgendada_ = false;
    // Every change of the input comes through here: the drawing of the
    // tab "Modelo" follows it.
    if (paginaModelo_) paginaModelo_->EntradaMudou();
    QString nome = NomeArquivoAtual_.isEmpty() ? TituloAplicacao : NomeArquivoAtual_;
    if (modelo_.AtualInterrompido()) nome += QStringLiteral(" — leitura interrompida");
    setWindowTitle(HaAlteracoes() ? "*" + nome : nome);
}

// Edits come key by key, and a read fills thousands of cells: the caption
// is brought up to date once they are all done.
void TDadosEstruturaGeral::AgendaLegenda()
{
    if (legendaAgendada_) return;
    legendaAgendada_ = true;
    QTimer::singleShot(0, this, &TDadosEstruturaGeral::AtualizaLegenda);
}

// The tables go to the current data file only when they are its contents
// as changed by the user: a new structure, or one whose read stopped part
// way (a mixture of that file and the one before), goes through the save
// dialog.
bool TDadosEstruturaGeral::PodeDescartarAlteracoes()
{
    if (!HaAlteracoes()) return true;
    const bool interrompido = modelo_.AtualInterrompido();
    const QString pergunta = interrompido ? "Salvar as tabelas? " + QString::fromStdString(modelo_.AvisoDeMistura())
                             : NomeArquivoAtual_.isEmpty()
                                 ? QStringLiteral("Salvar as alterações em estrutura sem nome?")
                                 : "Salvar as alterações em " + NomeArquivoAtual_ + "?";
    switch (dialogos_.Pergunta(this, pergunta)) {
    case Resposta::Sim:
        if (NomeArquivoAtual_.isEmpty() || interrompido) return SalvaComDialogo();
        return SalvaEm(NomeArquivoAtual_);
    case Resposta::Nao: return true;
    case Resposta::Cancelar: return false;
    }
    return false;
}

bool TDadosEstruturaGeral::SalvaEm(const QString& nome)
{
    DefineNomeArquivoAtual(nome);
    // The read-back replaces the model: the picture no longer shows it.
    desenhoDoModelo_ = false;
    const ResultadoComando resultado = ExecutaSalvar(estado_, NomeNoSistema(nome), AvisoEmMensagem());
    RegistraModelo(nome, resultado);
    if (resultado.Concluido()) GuardaRetrato();
    // The file, when there is one (its read-back may have failed), goes to
    // the top of the recent files.
    if (EhArquivoComum(nome)) recentes_.Lembra(nome);
    MostraResultado(resultado);
    return resultado.Concluido();
}

// Closing the window (Sair, the title bar's close box) ends the program,
// once the unsaved input is saved or let go.
void TDadosEstruturaGeral::closeEvent(QCloseEvent* evento)
{
    bool pode = false;
    Protegido([&] {
        ConcluiEdicoes();
        pode = PodeDescartarAlteracoes();
    });
    if (!pode) {
        evento->ignore();
        return;
    }
    // Kept only when it changed: closing writes nothing otherwise.
    const QByteArray geometria = saveGeometry();
    if (geometria != geometriaInicial_) recentes_.GuardaGeometriaDaJanela(geometria);
    evento->accept();
}

// Novo: a new structure, as the program shows it at start: the tables,
// counts and titles, no current data file, the caption "Quovara", a blank
// drawing at shift 0, no results and no diagrams.
void TDadosEstruturaGeral::Novo1Click()
{
    if (!PodeDescartarAlteracoes()) return;
    ExecutaNovo(estado_);
    edicao_->Esquece();
    modelo_.Novo();
    NomeArquivoAtual_.clear();
    Equilibrio_.clear();
    AtualizaVerificacao();
    LimpaDesenho();
    if (desenho_) desenho_->Deslocamento().DefinePosicao(0);
    if (resultados_) resultados_->Texto().clear();
    LimpaDiagramas();
    MostraPagina(Barras());
    GuardaRetrato();
}
