// What the user hands in and reuses after a calculation: the report as a
// PDF document, the same pages printed or previewed, and the results as
// CSV for a spreadsheet. All are made of the results in memory of the
// latest calculation of the structure shown, never of tables that differ
// from what was analysed.
#include <filesystem>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

#include "comandos/DadosRelatorio.h"
#include "comandos/ResultadosCsv.h"
#include "controles/Dialogos.h"
#include "interface/GeraEntrada.h"
#include "interface/GeraEntradaComum.h"
#include "interface/ImpressaoRelatorio.h"
#include "relatorio/DocumentoRelatorio.h"

namespace {

QString Texto(const std::string& utf8) { return QString::fromStdString(utf8); }

// The names among those that a file already holds: a link too, even one to
// nothing, since the file written takes its place all the same.
std::vector<std::string> Existentes(const std::vector<std::string>& nomes)
{
    std::vector<std::string> existentes;
    for (const std::string& nome : nomes) {
        std::error_code erro;
        if (std::filesystem::exists(std::filesystem::symlink_status(nome, erro))) existentes.push_back(nome);
    }
    return existentes;
}

// The question before the files of one file per table replace those
// already there: how many, and the first of them on a line of its own, so
// that the box does not break its name at a hyphen (the folder is the one
// just chosen).
QString PerguntaDeSubstituicao(const std::vector<std::string>& existentes, std::size_t total)
{
    const std::string& primeiro = existentes.front();
    const QString nome = "\"" + NomeNaJanela(primeiro.substr(primeiro.rfind('/') + 1)) + "\"";
    const QString dos = " dos " + QString::number(total);
    if (existentes.size() == 1) return "Já existe 1" + dos + " arquivos a gravar:\n" + nome + "\nSubstituí-lo?";
    const QString quantos = existentes.size() == total ? "os " + QString::number(total)
                                                       : QString::number(existentes.size()) + dos;
    return "Já existem " + quantos + " arquivos a gravar, entre eles:\n" + nome + "\nSubstituí-los?";
}

} // namespace

// After "Salvar", in a group of their own: what is written of the results,
// then what is printed.
void TDadosEstruturaGeral::CriaMenuDocumentos(QMenu* arquivo)
{
    arquivo->addSeparator();
    ExportarRelatorio1 = ItemDeMenu(arquivo, "ExportarRelatorio1", QStringLiteral("Exportar relatório (PDF)…"),
                                    &TDadosEstruturaGeral::ExportarRelatorio1Click);
    ExportarResultados1 = ItemDeMenu(arquivo, "ExportarResultados1", QStringLiteral("Exportar resultados (CSV)…"),
                                     &TDadosEstruturaGeral::ExportarResultados1Click);
    arquivo->addSeparator();
    Imprimir1 = ItemDeMenu(arquivo, "Imprimir1", QStringLiteral("Imprimir…"), &TDadosEstruturaGeral::Imprimir1Click);
    Imprimir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    VisualizarImpressao1 = ItemDeMenu(arquivo, "VisualizarImpressao1", QStringLiteral("Visualizar impressão"),
                                      &TDadosEstruturaGeral::VisualizarImpressao1Click);
    arquivo->addSeparator();
    HabilitaDocumentos(false);
}

void TDadosEstruturaGeral::HabilitaDocumentos(bool habilitados)
{
    for (QAction* acao : {ExportarRelatorio1, ExportarResultados1, Imprimir1, VisualizarImpressao1})
        acao->setEnabled(habilitados);
}

// Right after a calculation that was done: its results, the input it
// analysed (the data file as last read or saved) and the commands that
// make documents of them.
void TDadosEstruturaGeral::GuardaRelatorio(const ResultadoComando& calculo)
{
    relatorio_ = std::make_shared<DadosRelatorio>(
        FotografaRelatorio(estado_, NomeArquivoAtual_.toStdString(), calculo, std::string("Quovara ") + QUOVARA_VERSAO));
    entradaDoRelatorio_ = retrato_;
    HabilitaDocumentos(true);
}

void TDadosEstruturaGeral::EsqueceRelatorio()
{
    relatorio_.reset();
    entradaDoRelatorio_.reset();
    HabilitaDocumentos(false);
}

// Whether the results in memory are those of the tables shown, ready to be
// used `paraQue` ("exportar o relatório"). The tables may have changed
// since the calculation, or the calculation may have left their changes
// out (answered "Não" to saving first): the document would then contradict
// them, so the user is asked to save and calculate again. The titles and
// the file's name are those of now: a save under another name, or a title
// typed and undone, changes nothing analysed.
bool TDadosEstruturaGeral::RelatorioConfere(const std::string& paraQue)
{
    if (!relatorio_) {
        dialogos_.Mensagem(this, Texto("Calcule a estrutura antes de " + paraQue + "."));
        return false;
    }
    if (!(RetratoEntrada(estado_) == *entradaDoRelatorio_)) {
        const QString pergunta = Texto("As tabelas mudaram desde o último cálculo. Salvar e calcular de novo antes de " +
                                       paraQue + "?");
        if (dialogos_.Pergunta(this, pergunta) != Resposta::Sim) return false;
        if (HaAlteracoes() && !SalvaEm(NomeArquivoAtual_)) return false;
        Calcula1Click();
        if (!relatorio_ || !(RetratoEntrada(estado_) == *entradaDoRelatorio_)) return false;
    }
    relatorio_->NomeArquivo = NomeArquivoAtual_.toStdString();
    relatorio_->Estrutura.Titulo = configuracao_.Titulo;
    for (int lc = 1; lc <= static_cast<int>(relatorio_->TitulosDosCasos.size()) && lc <= estado_.NumCasos(); ++lc)
        relatorio_->TitulosDosCasos[lc - 1] = estado_.TituloDoCaso(lc);
    return true;
}

// Beside the data file: ponte.dat gives ponte.pdf.
QString TDadosEstruturaGeral::NomeAoLado(const QString& extensao) const
{
    const QFileInfo arquivo(NomeArquivoAtual_);
    return arquivo.dir().filePath(arquivo.completeBaseName() + "." + extensao);
}

void TDadosEstruturaGeral::ExportarRelatorio1Click()
{
    if (!RelatorioConfere("exportar o relatório")) return;
    const auto nome = dialogos_.EscolheArquivoParaGravar(this, QStringLiteral("Exportar relatório (PDF)"),
                                                        QStringLiteral("Documento PDF (*.pdf)"), NomeAoLado("pdf"));
    if (!nome) return;
    const QString escolhido = NomeEscolhido(*nome);
    const ResultadoComando resultado =
        ExecutaRelatorioPdf(*relatorio_, NomeNoSistema(escolhido), NomeNoSistema(NomeArquivoAtual_));
    MostraResultado(resultado);
    if (resultado.Concluido()) StatusBar1->showMessage("Relatório gravado em " + escolhido);
}

// One file, or one per table and case; the choices stay for the next time.
// Files already there are replaced once the user says so.
void TDadosEstruturaGeral::ExportarResultados1Click()
{
    if (!RelatorioConfere("exportar os resultados")) return;
    const auto escolha = dialogos_.EscolheArquivoCsv(this, {NomeAoLado("csv"), csvPorTabela_, csvPontoEVirgula_});
    if (!escolha) return;
    csvPorTabela_ = escolha->UmArquivoPorTabela;
    csvPontoEVirgula_ = escolha->PontoEVirgula;
    OpcoesCsv opcoes;
    opcoes.Separador = escolha->PontoEVirgula ? SeparadorCsv::PontoEVirgula : SeparadorCsv::Virgula;
    opcoes.UmArquivoPorTabela = escolha->UmArquivoPorTabela;
    const QString escolhido = NomeEscolhido(escolha->Nome);
    const std::string nome = NomeNoSistema(escolhido);
    // The dialog asked about the one file; the files per table are asked about here.
    const std::vector<std::string> porTabela =
        opcoes.UmArquivoPorTabela ? NomesCsvPorTabela(nome, relatorio_->Estrutura.NumCasos()) : std::vector<std::string>{};
    const std::vector<std::string> existentes = Existentes(porTabela);
    if (!existentes.empty() &&
        dialogos_.Pergunta(this, PerguntaDeSubstituicao(existentes, porTabela.size())) != Resposta::Sim)
        return;
    const ResultadoComando resultado = ExecutaCsv(*relatorio_, opcoes, nome, NomeNoSistema(NomeArquivoAtual_));
    MostraResultado(resultado);
    if (!resultado.Concluido()) return;
    StatusBar1->showMessage(opcoes.UmArquivoPorTabela ? "Resultados gravados em " + QString::number(porTabela.size()) +
                                                            " arquivos ao lado de " + escolhido
                                                      : "Resultados gravados em " + escolhido);
}

void TDadosEstruturaGeral::Imprimir1Click()
{
    if (RelatorioConfere("imprimir")) MostraResultado(Impressao().Imprime(*relatorio_));
}

void TDadosEstruturaGeral::VisualizarImpressao1Click()
{
    if (RelatorioConfere("visualizar a impressão")) Impressao().Visualiza(*relatorio_);
}

ImpressaoRelatorio& TDadosEstruturaGeral::Impressao()
{
    if (!Impressao_) Impressao_ = new ImpressaoRelatorio(dialogos_, this);
    return *Impressao_;
}
