// "Arquivo ▸ Novo a partir de modelo…": a standard truss made from a few
// dimensions takes the place of the input, as a new structure with no name
// (Salvar asks for one, Calcular saves it first), drawn on the tab
// "Desenho". The whole of it is one step of "Editar ▸ Desfazer", which puts
// back the tables and the file they were, with the model of that file and
// its drawing.
#include <memory>

#include <QPlainTextEdit>
#include <QUndoCommand>

#include "calculo/Modelo.h"
#include "comandos/ModeloDaEntrada.h"
#include "comandos/TrelicaGerada.h"
#include "controles/Dialogos.h"
#include "controles/UpDown.h"
#include "interface/EdicaoEntrada.h"
#include "interface/GeraEntrada.h"
#include "interface/NovoModelo.h"
#include "interface/PaginaDesenho.h"
#include "interface/PaginaModelo.h"
#include "interface/PaginaResultados.h"

// What names the structure the tables hold, beside the tables themselves:
// the current data file (the caption), which file the model holds (or
// that it holds the tables) and the model itself, the input as last read
// or saved (the "*"), and whether the tab "Desenho" showed the model.
struct TDadosEstruturaGeral::Documento {
    QString nome;
    ModeloDoArquivo modelo;
    RotinasCalculo::CopiaDoModelo conteudo;
    std::optional<RetratoEntrada> retrato;
    bool desenhado = false;
};

namespace {

// A change of the window already made when it is pushed, undone and done
// again by the functions given.
class ComandoDaJanela : public QUndoCommand {
public:
    ComandoDaJanela(std::function<void()> desfaz, std::function<void()> refaz)
        : desfaz_(std::move(desfaz)), refaz_(std::move(refaz))
    {
    }
    void undo() override { desfaz_(); }
    void redo() override
    {
        if (feito_) {
            feito_ = false;
            return;
        }
        refaz_();
    }

private:
    std::function<void()> desfaz_, refaz_;
    bool feito_ = true;
};

} // namespace

TNovoModelo& TDadosEstruturaGeral::NovoModelo()
{
    if (!NovoModelo_) {
        NovoModelo_ = new TNovoModelo(this);
        NovoModelo_->DefineConfirmacao([this] { return PodeDescartarAlteracoes(); });
    }
    return *NovoModelo_;
}

// The dialog; its OK asks about the unsaved input before it closes.
void TDadosEstruturaGeral::NovoAPartirDeModelo1Click()
{
    TNovoModelo& dialogo = NovoModelo();
    dialogo.setResult(QDialog::Rejected);
    dialogos_.MostraModal(dialogo);
    if (dialogo.result() == QDialog::Accepted && dialogo.Trelica()) PoeTrelica(*dialogo.Trelica());
}

TDadosEstruturaGeral::Documento TDadosEstruturaGeral::DocumentoAtual() const
{
    return {NomeArquivoAtual_, modelo_, {}, retrato_, desenhoDoModelo_};
}

// The caption, the model and what stands on the tabs of results back to a
// document kept; its drawing is made again once the step of the undo stack
// is over (RedesenhaDocumento), the model being then whole.
void TDadosEstruturaGeral::RestauraDocumento(const Documento& documento)
{
    NomeArquivoAtual_ = documento.nome;
    modelo_ = documento.modelo;
    documento.conteudo.Restaura();
    retrato_ = documento.retrato;
    ApagaResultados();
    redesenho_ = documento.desenhado;
    AgendaLegenda();
}

void TDadosEstruturaGeral::RedesenhaDocumento()
{
    if (!redesenho_) return;
    const bool desenha = *redesenho_;
    redesenho_.reset();
    LimpaDesenho();
    if (paginaModelo_) paginaModelo_->EntradaSubstituida();
    if (desenha) MostraResultado(DesenhaEstrutura());
}

// No results, no diagrams, no equilibrium: they were another structure's.
void TDadosEstruturaGeral::ApagaResultados()
{
    Equilibrio_.clear();
    AtualizaVerificacao();
    if (resultados_) resultados_->Texto().clear();
    LimpaDiagramas();
}

// The work of one step to undo: the truss into the tables as Novo and then
// typing would leave them, and into the model as the file that saving them
// would write; the file name and the input last saved those of a new
// structure. `modelo` tells whether the model took the truss.
void TDadosEstruturaGeral::PreencheTrelica(const ModelosTrelica::TrelicaGerada& trelica,
                                           std::shared_ptr<const Documento> antes, ResultadoComando& modelo)
{
    edicao_->Agrupa("Novo a partir de modelo", [&] {
        FotoEntrada entrada = FotografaEntrada(estado_);
        estado_.Reinicia();
        const RetratoEntrada novo(estado_);
        PreencheTrelicaGerada(estado_, trelica);
        edicao_->Guarda(Alteracao::DaEntrada(std::move(entrada), estado_));
        NomeArquivoAtual_.clear();
        modelo_.Novo();
        modelo = CarregaEntradaNoModelo(estado_);
        if (modelo.Concluido()) modelo_.RegistraEntrada();
        retrato_ = novo;
        ApagaResultados();
        auto depois = std::make_shared<Documento>(DocumentoAtual());
        depois->desenhado = modelo.Concluido();
        edicao_->Empilha(new ComandoDaJanela([this, antes] { RestauraDocumento(*antes); },
                                             [this, depois] { RestauraDocumento(*depois); }));
    });
}

// The truss made, drawn at shift 0 on the tab "Desenho", and shown on the
// tab "Modelo".
void TDadosEstruturaGeral::PoeTrelica(const ModelosTrelica::TrelicaGerada& trelica)
{
    const auto antes = std::make_shared<const Documento>(DocumentoAtual());
    ResultadoComando modelo;
    try {
        PreencheTrelica(trelica, antes, modelo);
    } catch (...) {
        // Agrupa took the tables back: the rest goes back with them.
        RestauraDocumento(*antes);
        RedesenhaDocumento();
        throw;
    }
    AtualizaLegenda();
    LimpaDesenho();
    Desenho().Deslocamento().DefinePosicao(0);
    MostraPagina(Desenho());
    MostraResultado(modelo.Concluido() ? DesenhaEstrutura() : modelo);
    // The tab "Modelo" shows the new truss whole, as for a file read.
    MostraPagina(Modelo());
    Modelo().EntradaSubstituida();
}
