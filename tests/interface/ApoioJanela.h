#pragma once
// The main window driven without a person: the dialogs answer from a
// script and every message is recorded; widgets are reached by name.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <QAction>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include "ApoioTestes.h"
#include "controles/Dialogos.h"
#include "desenho/configura.h"
#include "interface/About.h"
#include "interface/Programa.h"

class GradeEntrada;
class QImage;

// Texts as text in the tests' failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

class DialogosDeTeste : public Dialogos {
public:
    std::deque<std::optional<QString>> aAbrir, aSalvar, aExportar;
    std::deque<std::optional<QColor>> cores;
    // The answers to the questions, in order; a question with none left is
    // answered Cancelar, which drops nothing.
    std::deque<Resposta> respostas;
    QStringList mensagens, erros, nomesPropostos, perguntas, nomesPropostosExportar;
    QStringList pastasIniciais;  // where each file dialog started
    QList<QColor> coresIniciais;
    std::function<void(QDialog&)> aoMostrar;  // what the "person" does in a modal dialog
    // The files of the documents (the report's PDF), with the captions and
    // the names proposed; the CSV's choices, with the proposals.
    std::deque<std::optional<QString>> aGravar;
    QStringList titulosGravar, nomesPropostosGravar;
    std::deque<std::optional<EscolhaCsv>> escolhasCsv;
    QList<EscolhaCsv> propostasCsv;

    std::optional<QString> EscolheArquivoParaAbrir(QWidget*, const QString& pasta) override;
    std::optional<QString> EscolheArquivoParaSalvar(QWidget*, const QString& nomeProposto,
                                                    const QString& pasta) override;
    std::optional<QString> EscolheArquivoParaExportar(QWidget*, const QString& nomeProposto) override;
    std::optional<QString> EscolheArquivoParaGravar(QWidget*, const QString& titulo, const QString& filtro,
                                                   const QString& nomeProposto) override;
    std::optional<EscolhaCsv> EscolheArquivoCsv(QWidget*, const EscolhaCsv& proposta) override;
    void Mensagem(QWidget*, const QString& texto) override { mensagens << texto; }
    void Erro(QWidget*, const QString& texto) override { erros << texto; }
    Resposta Pergunta(QWidget*, const QString& texto) override;
    std::optional<QColor> EscolheCor(QWidget*, const QColor& inicial) override;
    void MostraModal(QDialog& dialogo) override;
};

struct ModeloZerado {
    ModeloZerado();
};

// The three windows as the program creates them, over a fresh model.
struct Programa : ModeloZerado {
    Programa();
    DialogosDeTeste dialogos;
    JanelasDoPrograma janelas;
    ConfiguracaoDesenho& configuracao;
    TDadosEstruturaGeral& janela;
    // The About box and the settings dialog, built when first asked for.
    TAboutBox& about();
    TConfig& config();

    // A widget of the main window (its pages built, as a person's clicks on
    // each tab would build them) or of the settings dialog, by name.
    template <typename T>
    T* Filho(const char* nome)
    {
        T* filho = janela.findChild<T*>(nome);
        if (!filho) {
            janela.ConstroiPaginas();
            filho = janela.findChild<T*>(nome);
        }
        if (!filho) filho = config().findChild<T*>(nome);
        return filho;
    }
    void MostraAbaDe(QWidget* componente);             // the tab holding it in front, as a click on the tab
    void Dispara(const char* acao);                    // a menu item
    void Clica(const char* botao);                     // a tool button
    void ClicaSpinner(const char* nome, int sentido);  // an arrow of a spinner
    void Digita(const char* caixa, const QString& texto);  // replaces a box's text by typing
    void DigitaCelula(const char* grade, int linha, int coluna, const QString& texto);
    QString Celula(const char* grade, int linha, int coluna);  // table row and column, as in the file
    int Linhas(const char* grade);                             // data rows shown
    // The menu "Arquivo ▸ Recentes" opened as a person opens it: the paths
    // of its items, the most recent first; then one of them chosen.
    QStringList Recentes();
    void EscolheRecente(int posicao);  // from 1
    QString AbaAtual();
    QString Resultados();
    QImage Figura();
};

// The user's settings (the recent files, the last folder) in a folder of
// their own, empty at first, for as long as the object lives; the windows
// of several Programa objects in that time share them, as runs do.
class ConfiguracoesTemporarias {
public:
    ConfiguracoesTemporarias();
    ~ConfiguracoesTemporarias();
    const std::string& Pasta() const { return pasta_.Caminho(); }

private:
    PastaTemporaria pasta_;
    std::optional<std::string> anterior_;  // the configuration folder before ($XDG_CONFIG_HOME)
};

// A file of tests/dados or exemplos copied into the current folder.
QString CopiaParaAqui(const std::string& origem, const QString& nome);

// The whole path of a name in the current folder.
QString Local(const QString& nome);

// Every pixel of the picture white.
bool EmBranco(const QImage& figura);
