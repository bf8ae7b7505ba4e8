#pragma once
// The main window driven without a person: the dialogs answer from a
// script and every message is recorded; widgets are reached by name.
#include <deque>
#include <functional>
#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include "controles/Dialogos.h"
#include "interface/Programa.h"

class GradeEntrada;

class DialogosDeTeste : public Dialogos {
public:
    std::deque<std::optional<QString>> aAbrir, aSalvar, aExportar;
    std::deque<std::optional<QColor>> cores;
    QStringList mensagens, erros, nomesPropostos, nomesPropostosExportar;
    QList<QColor> coresIniciais;
    std::function<void(QDialog&)> aoMostrar;  // what the "person" does in a modal dialog

    std::optional<QString> EscolheArquivoParaAbrir(QWidget*) override;
    std::optional<QString> EscolheArquivoParaSalvar(QWidget*, const QString& nomeProposto) override;
    std::optional<QString> EscolheArquivoParaExportar(QWidget*, const QString& nomeProposto) override;
    void Mensagem(QWidget*, const QString& texto) override { mensagens << texto; }
    void Erro(QWidget*, const QString& texto) override { erros << texto; }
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
    TAboutBox& about;
    TConfig& config;

    template <typename T>
    T* Filho(const char* nome)
    {
        T* filho = janela.findChild<T*>(nome);
        if (!filho) filho = config.findChild<T*>(nome);
        return filho;
    }
    void Dispara(const char* acao);                    // a menu item
    void Clica(const char* botao);                     // a tool button
    void ClicaSpinner(const char* nome, int sentido);  // an arrow of a spinner
    void Digita(const char* caixa, const QString& texto);  // replaces a box's text by typing
    void DigitaCelula(const char* grade, int linha, int coluna, const QString& texto);
    QString Celula(const char* grade, int linha, int coluna);  // table row and column, as in the file
    int Linhas(const char* grade);                             // data rows shown
    QString AbaAtual();
    QString Resultados();
    QImage Figura();
};

// A file of tests/dados or exemplos copied into the current folder.
QString CopiaParaAqui(const std::string& origem, const QString& nome);
