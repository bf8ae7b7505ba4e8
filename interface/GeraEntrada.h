#pragma once
// TDadosEstruturaGeral, the main window: the menus, the tool bar and the
// commands they run, over the tabs of the input tables, the drawing, the
// results and the diagrams. Each tab is a page of its own, built the first
// time it is shown or asked for; the window reaches a page by name. The
// input itself lives in the toolkit-free EstadoEntrada; the pages show it
// and edit it.
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>

#include "comandos/Comandos.h"
#include "entrada/EstadoEntrada.h"
#include "comandos/ModeloDoArquivo.h"
#include "entrada/RetratoEntrada.h"
#include "calculo/Constatacao.h"
#include "desenho/ConfiguracaoDesenho.h"
#include "interface/ArquivosRecentes.h"
#include "interface/QuadroTabela.h"

class Dialogos;
class EdicaoEntrada;
class ImpressaoRelatorio;
struct DadosRelatorio;
class JanelaManual;
class ListaConstatacoes;
class PaginaApoios;
class PaginaBarras;
class PaginaCarregamento;
class PaginaDesenho;
class PaginaDiagramas;
class PaginaMateriais;
class PaginaModelo;
class PaginaResultados;
class QAction;
class QMenu;
class QStatusBar;
class QTabWidget;
class TAboutBox;
class TConfig;
class TNovoModelo;
namespace ModelosTrelica {
struct TrelicaGerada;
}

class TDadosEstruturaGeral : public QMainWindow {
    Q_OBJECT
public:
    TDadosEstruturaGeral(ConfiguracaoDesenho& configuracao, Dialogos& dialogos, QWidget* pai = nullptr);
    ~TDadosEstruturaGeral() override;

    EstadoEntrada& Estado() { return estado_; }
    const QString& NomeArquivoAtual() const { return NomeArquivoAtual_; }
    // Whether the tables, counts, load cases or titles differ from what was
    // last read or saved (or shown at start).
    bool HaAlteracoes() const;

    // The commands, as the menu, the tool bar and the shift spinner run them.
    void Novo1Click();
    void NovoAPartirDeModelo1Click();
    void Abrir2Click();
    void Salvar1Click();
    void Sair1Click();
    void analisadados1Click();
    void desenhaestrutura1Click();
    void Calcula1Click();
    void Sobre1Click();
    void Manual1Click();
    void SpeedButton6Click();
    void UpDown7Click();
    void VerificarEstrutura1Click();
    void ExportarRelatorio1Click();
    void ExportarResultados1Click();
    void Imprimir1Click();
    void VisualizarImpressao1Click();

    // Abrir's work on a file chosen elsewhere than in its dialog (the
    // command line, the menu "Recentes"): caption, tables, drawing, report
    // and messages as if the file had been chosen in the dialog.
    void AbreArquivo(const QString& nome);
    void setVisible(bool visivel) override;

    // The pages of the tabs, each built the first time it is asked for; the
    // About box and the settings dialog likewise.
    PaginaMateriais& Materiais();
    PaginaBarras& Barras();
    PaginaApoios& Apoios();
    PaginaCarregamento& Carregamento();
    PaginaDesenho& Desenho();
    PaginaResultados& Resultados();
    PaginaDiagramas& Diagramas();
    PaginaModelo& Modelo();
    TAboutBox& AboutBox();
    TConfig& Config();
    TNovoModelo& NovoModelo();
    // The manual's window, once F1 has found the manual.
    JanelaManual* Manual() const { return Manual_; }
    // Where the program's own files (the manual) are looked for: the folder
    // of the program's file, unless another is given here.
    void DefinePastaDoPrograma(const QString& pasta) { pastaDoPrograma_ = pasta; }
    // Every page built, as if each tab had been shown once.
    void ConstroiPaginas();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void FormCreate();
    void CriaMenu();
    // An item at the end of `menu` that runs `comando` as every command of
    // the menu runs (ExecutaComando).
    using Comando = void (TDadosEstruturaGeral::*)();
    QAction* ItemDeMenu(QMenu* menu, const char* nome, const QString& texto, Comando comando);
    QWidget* CriaBarraDeFerramentas(QWidget* area);
    void CriaAbas(QWidget* area);
    QWidget* AdicionaAba(const QString& titulo, std::function<void()> constroi);
    // Puts a page built into its tab's sheet.
    void Acomoda(QWidget* folha, QWidget* pagina);
    void MostraPagina(QWidget& pagina);
    void AbaMostrada(int indice);
    // The pages laid out for the room the tabs have beyond their designed size.
    void AjustaPaginas();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void LigaEstado();
    // The table t's count box, spinner and grid, its page built if need be;
    // and the same only when that page was built.
    QuadroTabela& Quadro(Tabela t);
    QuadroTabela* QuadroConstruido(Tabela t) const;
    // The menu "Arquivo ▸ Recentes", filled each time it opens.
    void PreencheRecentes();
    void AbreRecente(const QString& nome);

    // The menu "Editar": undo and redo every change of the input
    // (GeraEntradaEdicao.cpp).
    void CriaMenuEditar();
    void Desfaz();
    void Refaz();
    // Closes a cell's edit under way, keeping what was typed, and settles a
    // count box left with a count not finished: whatever a command then
    // reads, saves, analyses or drops is what the user sees.
    void ConcluiEdicoes();
    // A command of the menu or the tool bar: the edits under way settled,
    // the status bar's last word cleared, then the command, guarded.
    void ExecutaComando(const std::function<void()>& comando);

    // The unsaved changes: the input as last read or saved, and the caption
    // that marks a difference with a leading "*".
    void GuardaRetrato();
    void AtualizaLegenda();
    void AgendaLegenda();
    // Before the input is dropped (closing, opening, Novo, re-reading): when
    // there are changes, asks whether to save them; Sim saves. False when
    // the user cancels or the save fails: the input stays.
    bool PodeDescartarAlteracoes();
    QString PerguntaDeDescarte() const;
    // Saves into `nome`, which becomes the current data file; tells a failure.
    bool SalvaEm(const QString& nome);
    bool SalvaComDialogo();
    // Whether the model holds the current data file, else tells why it may
    // not be used `paraQue`.
    bool ModeloConfere(const std::string& paraQue);
    // The guard of the commands that use the model as last read (Calcula,
    // Verificar estrutura, desenha estrutura): there is a current data file
    // and the model holds it. Without a file, a new structure is saved
    // through the save dialog first (SemArquivo::Salva) or the command
    // stops quietly (SemArquivo::Para) unless the model holds a standard
    // truss made in the window.
    enum class SemArquivo { Salva, Para };
    bool ModeloDoArquivoAtual(const std::string& paraQue, SemArquivo semArquivo);
    // The guard, then changed tables saved first if the user wants them
    // used (Calcula, Verificar estrutura).
    bool ModeloPronto(const std::string& paraQue);

    void DefineNomeArquivoAtual(const QString& nome);
    // What a read or a save left in the model; the picture is cleared when
    // the model no longer holds the current data file.
    void RegistraModelo(const QString& nome, const ResultadoComando& resultado);
    void RegistraLeitura(const QString& nome, const ResultadoComando& resultado);
    // The tab "Diagramas" back to its hint, and no report's document nor
    // CSV to make: called wherever the results stop being those of the
    // structure shown (a new file opened or read
    // again, Novo, a stopped read, a calculation that failed).
    void LimpaDiagramas();
    void LimpaDesenho();
    // The keyword messages of a read, each in a message box.
    FuncaoAviso AvisoEmMensagem();
    // A command's message, when it was not done, in a message box.
    void MostraResultado(const ResultadoComando& resultado);
    // Draws the model on the tab "Desenho"; a bad scale throws.
    ResultadoComando DesenhaNaAba();
    ResultadoComando DesenhaEstrutura();
    // The redraws of the settings dialog and the shift spinner.
    void Redesenha();
    // Runs a handler's work; a failure it does not catch (an allocation
    // that fails included) goes to the general error box and the program
    // goes on. Every command of the menu and the tool bar runs under it.
    void Protegido(const std::function<void()>& trabalho);
    void MostraErroGeral(const std::exception& erro);

    ConfiguracaoDesenho& configuracao_;
    Dialogos& dialogos_;
    EstadoEntrada estado_;
    ModeloDoArquivo modelo_;
    std::optional<RetratoEntrada> retrato_;
    bool legendaAgendada_ = false;
    bool posicaoConferida_ = false;
    bool geometriaRestaurada_ = false;  // where the user left it last time
    QByteArray geometriaInicial_;       // as read at start
    bool desenhoDoModelo_ = false;  // the tab "Desenho" shows the model as last read or saved
    QString NomeArquivoAtual_;
    ArquivosRecentes recentes_;

    QAction *Novo1, *Abrir2, *Salvar1, *Sair1, *analisadados1, *desenhaestrutura1, *Calcula1, *Sobre1, *Manual1;
    QAction *Desfazer1 = nullptr, *Refazer1 = nullptr;
    EdicaoEntrada* edicao_ = nullptr;
    std::optional<ContextoEntrada> contexto_;
    QMenu* Recentes1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // A tab: its sheet (TabSheet1 ..) and what builds its page.
    struct Aba {
        QWidget* folha;
        std::function<void()> constroi;
    };
    std::vector<Aba> abas_;
    QWidget *folhaMateriais_ = nullptr, *folhaBarras_ = nullptr, *folhaApoios_ = nullptr,
            *folhaCarregamento_ = nullptr, *folhaDesenho_ = nullptr, *folhaResultados_ = nullptr,
            *folhaDiagramas_ = nullptr, *folhaModelo_ = nullptr;
    PaginaMateriais* materiais_ = nullptr;
    PaginaBarras* barras_ = nullptr;
    PaginaApoios* apoios_ = nullptr;
    PaginaCarregamento* carregamento_ = nullptr;
    PaginaDesenho* desenho_ = nullptr;
    PaginaResultados* resultados_ = nullptr;
    PaginaDiagramas* diagramas_ = nullptr;
    PaginaModelo* paginaModelo_ = nullptr;
    TAboutBox* AboutBox_ = nullptr;
    TConfig* Config_ = nullptr;
    JanelaManual* Manual_ = nullptr;  // created when the manual is first shown
    std::optional<QString> pastaDoPrograma_;

    // A standard truss in place of the input, and the document it replaced
    // kept for Desfazer (GeraEntradaModelo.cpp).
    struct Documento;
    Documento DocumentoAtual() const;
    void RestauraDocumento(const Documento& documento);
    // The drawing of the document Desfazer or Refazer put back.
    void RedesenhaDocumento();
    void ApagaResultados();
    void PreencheTrelica(const ModelosTrelica::TrelicaGerada& trelica, std::shared_ptr<const Documento> antes,
                         ResultadoComando& modelo);
    void PoeTrelica(const ModelosTrelica::TrelicaGerada& trelica);
    QAction* NovoAPartirDeModelo1 = nullptr;
    TNovoModelo* NovoModelo_ = nullptr;
    std::optional<bool> redesenho_;  // whether to draw the document put back, or clear the drawing

    // The check of the structure (GeraEntradaVerificacao.cpp).
    void MostraItem(const RotinasCalculo::ItemDoModelo& item);
    void GuardaVerificacao(const ResultadoComando& resultado);
    RotinasCalculo::Constatacoes ConstatacoesDoModelo() const;
    void AtualizaVerificacao();
    void MostraAvisos(const ResultadoComando& resultado);
    void AbreVerificacao(const RotinasCalculo::Constatacoes& lista);
    QRect AreaDasTabelas() const;
    QAction* VerificarEstrutura1 = nullptr;
    ListaConstatacoes* Verificacao_ = nullptr;  // created at its first use
    RotinasCalculo::Constatacoes Equilibrio_;   // of the latest calculation of the current file

    // The report's document and the results as CSV, of the latest
    // calculation of the structure shown (GeraEntradaDocumentos.cpp).
    void CriaMenuDocumentos(QMenu* arquivo);
    void GuardaRelatorio(const ResultadoComando& calculo);
    void EsqueceRelatorio();
    // The four commands that make documents of the results, which only
    // results in memory enable.
    void HabilitaDocumentos(bool habilitados);
    bool RelatorioConfere(const std::string& paraQue);
    QString NomeAoLado(const QString& extensao) const;
    ImpressaoRelatorio& Impressao();
    QAction *ExportarRelatorio1 = nullptr, *ExportarResultados1 = nullptr, *Imprimir1 = nullptr,
            *VisualizarImpressao1 = nullptr;
    std::shared_ptr<DadosRelatorio> relatorio_;
    std::optional<RetratoEntrada> entradaDoRelatorio_;  // the input analysed
    bool csvPorTabela_ = false, csvPontoEVirgula_ = true;  // as last chosen
    ImpressaoRelatorio* Impressao_ = nullptr;            // created at its first use
};
