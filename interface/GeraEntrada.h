#pragma once
// TDadosEstruturaGeral, the main window: the input of one plane truss in six
// tables over four tabs, the drawing tab and the results tab, with the menu
// and the tool bar from which the commands run. The input itself lives in
// the toolkit-free EstadoEntrada; the widgets show it and edit it.
#include <array>
#include <exception>
#include <functional>
#include <optional>

#include <QMainWindow>

#include "arquivos/Comandos.h"
#include "arquivos/EstadoEntrada.h"
#include "arquivos/ModeloDoArquivo.h"
#include "arquivos/RetratoEntrada.h"
#include "calculo/Constatacao.h"
#include "desenho/ConfiguracaoDesenho.h"
#include "interface/ArquivosRecentes.h"

class AreaDesenho;
class Dialogos;
class EdicaoEntrada;
class GradeEntrada;
class ListaConstatacoes;
class PaginaDiagramas;
class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class UpDown;

class TDadosEstruturaGeral : public QMainWindow {
    Q_OBJECT
public:
    TDadosEstruturaGeral(ConfiguracaoDesenho& configuracao, Dialogos& dialogos, QWidget* pai = nullptr);
    ~TDadosEstruturaGeral() override;

    // The About box and the drawing settings dialog, created after the window.
    void DefineJanelasAuxiliares(QDialog* aboutBox, QDialog* config);

    EstadoEntrada& Estado() { return estado_; }
    const QString& NomeArquivoAtual() const { return NomeArquivoAtual_; }
    // Whether the tables, counts, load cases or titles differ from what was
    // last read or saved (or shown at start).
    bool HaAlteracoes() const;

    // The commands, as the menu, the tool bar and the shift spinner run them.
    void Novo1Click();
    void Abrir2Click();
    void Salvar1Click();
    void Sair1Click();
    void analisadados1Click();
    void desenhaestrutura1Click();
    void Calcula1Click();
    void Sobre1Click();
    void SpeedButton6Click();
    void UpDown7Click();
    void VerificarEstrutura1Click();

    // Abrir's work on a file chosen elsewhere than in its dialog (the
    // command line, the menu "Recentes"): caption, tables, drawing, report
    // and messages as if the file had been chosen in the dialog.
    void AbreArquivo(const QString& nome);
    void setVisible(bool visivel) override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;


private:
    void FormCreate();
    void CriaMenu();
    void CriaBarraDeFerramentas(QWidget* area);
    void CriaPaginas(QWidget* area);
    QWidget* AdicionaPagina(const QString& titulo);
    void CriaPaginaMateriais(QWidget* pagina);
    void CriaPaginaBarras(QWidget* pagina);
    void CriaPaginaApoios(QWidget* pagina);
    void CriaPaginaCarregamento(QWidget* pagina);
    void CriaSeletorDeCasos(QWidget* pagina);
    void CriaPaginaDesenho(QWidget* pagina);
    void CriaPaginaResultados(QWidget* pagina);
    void CriaPaginaDiagramas(QWidget* pagina);
    GradeEntrada* CriaGrade(QWidget* pagina, Tabela t, const QRect& lugar);
    void CriaContagem(QWidget* pagina, Tabela t, int x, int y, int larguraSpinner = 16);
    void LigaEstado();
    void SincronizaContagem(Tabela t);
    // The menu "Arquivo ▸ Recentes", filled each time it opens.
    void PreencheRecentes();
    void AbreRecente(const QString& nome);

    void SincronizaCasos();

    // The menu "Editar": undo and redo every change of the input
    // (GeraEntradaEdicao.cpp).
    void CriaMenuEditar();
    void Desfaz();
    void Refaz();
    // Closes a cell's edit under way, keeping what was typed, and settles a
    // count box left with a count not finished: whatever a command then
    // reads, saves, analyses or drops is what the user sees.
    void ConcluiEdicoes();
    // A count box's text as typed: a count applies at once; any other text
    // waits until the box is left, which then tells what it holds and goes
    // back to the count.
    void ContagemDigitada(Tabela t, const QString& texto);
    void ConcluiContagem(Tabela t);
    // A command of the menu or the tool bar: the edits under way settled,
    // the status bar's last word cleared, then the command, guarded.
    void ExecutaComando(const std::function<void()>& comando);
    // Whether the event asks a text box for its own undo or redo, which the
    // menu "Editar" does for the whole input.
    static bool PedeDesfazer(QEvent* evento);

    // The unsaved changes: the input as last read or saved, and the caption
    // that marks a difference with a leading "*".
    void GuardaRetrato();
    void AtualizaLegenda();
    void AgendaLegenda();
    // Before the input is dropped (closing, opening, Novo, re-reading): when
    // there are changes, asks whether to save them; Sim saves. False when
    // the user cancels or the save fails: the input stays.
    bool PodeDescartarAlteracoes();
    // Saves into `nome`, which becomes the current data file; tells a failure.
    bool SalvaEm(const QString& nome);
    bool SalvaComDialogo();
    // Whether the model holds the current data file, else tells why it may
    // not be used `paraQue`; and, for Calcula and Verificar, the same once
    // a new structure or changed tables are saved if the user wants.
    bool ModeloConfere(const std::string& paraQue);
    bool ModeloPronto(const std::string& paraQue);

    void DefineNomeArquivoAtual(const QString& nome);
    // What a read or a save left in the model; the picture is cleared when
    // the model no longer holds the current data file.
    void RegistraModelo(const QString& nome, const ResultadoComando& resultado);
    void RegistraLeitura(const QString& nome, const ResultadoComando& resultado);
    // The tab "Diagramas" back to its hint: called wherever the results
    // stop being those of the structure shown (a new file opened or read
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
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    ConfiguracaoDesenho& configuracao_;
    Dialogos& dialogos_;
    EstadoEntrada estado_;
    ModeloDoArquivo modelo_;
    std::optional<RetratoEntrada> retrato_;
    bool legendaAgendada_ = false;
    bool posicaoConferida_ = false;
    QString NomeArquivoAtual_;
    bool desenhoDoModelo_ = false;  // the tab "Desenho" shows the model as last read or saved
    ArquivosRecentes recentes_;
    QDialog* AboutBox_ = nullptr;
    QDialog* Config_ = nullptr;

    QAction *Novo1, *Abrir2, *Salvar1, *Sair1, *analisadados1, *desenhaestrutura1, *Calcula1, *Sobre1;
    QAction *Desfazer1 = nullptr, *Refazer1 = nullptr;
    EdicaoEntrada* edicao_ = nullptr;
    QMenu* Recentes1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 7> TabSheets_{};  // TabSheet7: "Diagramas"
    std::array<GradeEntrada*, 6> StringGrids_{};
    std::array<QLineEdit*, 6> CaixasContagem_{};  // Edit2 .. Edit7
    std::array<UpDown*, 6> UpDowns_{};            // UpDown1 .. UpDown6
    QLineEdit* Edit8 = nullptr;
    QComboBox* CasoCarga = nullptr;  // the load case shown: "Caso 1 de 3"
    QPushButton* NovoCaso = nullptr;
    QPushButton* RemoveCaso = nullptr;
    AreaDesenho* Image1 = nullptr;
    UpDown* UpDown9 = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    PaginaDiagramas* Diagramas_ = nullptr;
    QStatusBar* StatusBar1 = nullptr;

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
};
