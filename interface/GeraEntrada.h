#pragma once
// TDadosEstruturaGeral, the main window: the input of one plane truss in six
// tables over four tabs, the drawing tab and the results tab, with the menu
// and the tool bar from which the commands run. The input itself lives in
// the toolkit-free EstadoEntrada; the widgets show it and edit it.
#include <array>
#include <exception>
#include <functional>

#include <QMainWindow>

#include "arquivos/Comandos.h"
#include "arquivos/EstadoEntrada.h"
#include "desenho/ConfiguracaoDesenho.h"

class AreaDesenho;
class Dialogos;
class GradeEntrada;
class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    // The commands, as the menu, the tool bar and the shift spinner run them.
    void Abrir2Click();
    void Salvar1Click();
    void Sair1Click();
    void analisadados1Click();
    void desenhaestrutura1Click();
    void Calcula1Click();
    void Sobre1Click();
    void SpeedButton6Click();
    void UpDown7Click();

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
    void CriaPaginaDesenho(QWidget* pagina);
    void CriaPaginaResultados(QWidget* pagina);
    GradeEntrada* CriaGrade(QWidget* pagina, Tabela t, const QRect& lugar);
    void CriaContagem(QWidget* pagina, Tabela t, int x, int y, int larguraSpinner = 16);
    void LigaEstado();
    void SincronizaContagem(Tabela t);

    void DefineNomeArquivoAtual(const QString& nome);
    // The keyword messages of a read, each in a message box.
    FuncaoAviso AvisoEmMensagem();
    // A command's message, when it was not done, in a message box.
    void MostraResultado(const ResultadoComando& resultado);
    void DesenhaEstrutura();
    void DesenhaSeHouverArquivo();
    // Runs a handler's work; a failure it does not catch (an allocation
    // that fails included) goes to the general error box and the program
    // goes on. Every command of the menu and the tool bar runs under it.
    void Protegido(const std::function<void()>& trabalho);
    void MostraErroGeral(const std::exception& erro);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    ConfiguracaoDesenho& configuracao_;
    Dialogos& dialogos_;
    EstadoEntrada estado_;
    QString NomeArquivoAtual_;
    QString NomePropostoSalvar_ = QStringLiteral("teste");
    QDialog* AboutBox_ = nullptr;
    QDialog* Config_ = nullptr;

    QAction *Abrir2, *Salvar1, *Sair1, *analisadados1, *desenhaestrutura1, *Calcula1, *Sobre1;
    std::array<QToolButton*, 6> SpeedButtons_{};
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 6> TabSheets_{};
    std::array<GradeEntrada*, 6> StringGrids_{};
    std::array<QLineEdit*, 6> CaixasContagem_{};  // Edit2 .. Edit7
    std::array<UpDown*, 6> UpDowns_{};            // UpDown1 .. UpDown6
    QLineEdit* Edit8 = nullptr;
    AreaDesenho* Image1 = nullptr;
    UpDown* UpDown9 = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};
