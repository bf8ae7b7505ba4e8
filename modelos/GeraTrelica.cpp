// The parameters checked, the geometry of the type completed with the
// material, the sections, the supports, the loads and the title, and the
// capacities of the model kept.
#include <algorithm>
#include <cmath>

#include "calculo/Analise.h"
#include "calculo/Modelo.h"
#include "modelos/Esqueleto.h"
#include "texto/Numeros.h"

namespace ModelosTrelica {

namespace {

struct DadosDoTipo {
    TipoTrelica tipo;
    const char* identificador;
    const char* nome;    // as a list of types shows it
    const char* titulo;  // in the structure's title and in the sentences
};

const DadosDoTipo Tipos[] = {
    {TipoTrelica::Pratt, "pratt", "Pratt", "treliça Pratt"},
    {TipoTrelica::Howe, "howe", "Howe", "treliça Howe"},
    {TipoTrelica::Warren, "warren", "Warren", "treliça Warren"},
    {TipoTrelica::WarrenMontantes, "warren-montantes", "Warren com montantes", "treliça Warren com montantes"},
    {TipoTrelica::Fink, "fink", "Fink (W)", "tesoura Fink"},
    {TipoTrelica::HoweTelhado, "howe-telhado", "Howe de telhado", "tesoura Howe"},
    {TipoTrelica::PrattTelhado, "pratt-telhado", "Pratt de telhado", "tesoura Pratt"},
};

const DadosDoTipo& Dados(TipoTrelica tipo)
{
    return *std::find_if(std::begin(Tipos), std::end(Tipos), [tipo](const DadosDoTipo& d) { return d.tipo == tipo; });
}

const char* NomeDoBanzo(Banzo banzo) { return banzo == Banzo::Inferior ? "banzo inferior" : "banzo superior"; }

// "6 painéis", or "2 painéis por água" for a roof truss.
std::string Paineis(TipoTrelica tipo, int n)
{
    return std::to_string(n) + " painéis" + (EhTesoura(tipo) ? " por água" : "");
}

Esqueleto Geometria(const ParametrosTrelica& p)
{
    switch (p.Tipo) {
    case TipoTrelica::Warren:
    case TipoTrelica::WarrenMontantes: return Warren(p.Tipo, p.Vao, p.Altura, p.Paineis);
    case TipoTrelica::Fink: return Fink(p.Vao, p.Altura, p.Paineis);
    default: return PrattOuHowe(p.Tipo, p.Vao, p.Altura, p.Paineis);
    }
}

// "Treliça Pratt, vão 12, altura 2, 6 painéis, carga 10 no banzo inferior".
std::string Titulo(const ParametrosTrelica& p, Banzo banzo)
{
    std::string titulo = Dados(p.Tipo).titulo;
    titulo[0] = 'T';  // "treliça", "tesoura": the title begins with a capital
    return titulo + ", vão " + FormatoGeral(p.Vao) + ", altura " + FormatoGeral(p.Altura) + ", " +
           Paineis(p.Tipo, p.Paineis) + ", carga " + FormatoGeral(p.Carga) + " no " + NomeDoBanzo(banzo);
}

// Section of each kind of bar: with one area all share section 1; with
// three, the chords 1, the diagonals 2, the verticals 3.
std::vector<Real> Secoes(std::vector<BarraGerada>& barras, const std::vector<Real>& areas)
{
    if (areas.size() == 1) return areas;
    bool montantes = false;
    for (BarraGerada& b : barras) {
        b.Secao = b.Tipo == Peca::Banzo ? 1 : b.Tipo == Peca::Diagonal ? 2 : 3;
        montantes = montantes || b.Tipo == Peca::Montante;
    }
    return {areas.begin(), areas.begin() + (montantes ? 3 : 2)};
}

// The truss of valid parameters, whatever its size.
TrelicaGerada Completa(const ParametrosTrelica& p, Banzo banzo)
{
    Esqueleto::Numerado g = Geometria(p).Numera();
    TrelicaGerada t;
    t.Titulo = Titulo(p, banzo);
    t.Nos = std::move(g.Nos);
    t.Barras = std::move(g.Barras);
    t.Modulo = p.Modulo;
    t.Areas = Secoes(t.Barras, p.Areas);
    const int ultimo = static_cast<int>(t.Nos.size());
    t.Apoios = {{1, true, true}, {ultimo, false, true}};
    for (int no = 2; no < ultimo; ++no)
        if (g.BanzoDoNo[static_cast<std::size_t>(no - 1)] == banzo) t.Cargas.push_back({no, 0, -p.Carga});
    return t;
}

// What capacity of the model the truss passes, first in this order: "seriam
// 182 nós, e o limite é 180"; empty when it passes none.
std::string LimitePassado(const TrelicaGerada& t)
{
    using namespace RotinasCalculo;
    const auto passa = [](std::size_t quantos, int limite, const char* oQue, const char* onde = "") {
        return "seriam " + std::to_string(quantos) + " " + oQue + ", e o limite é " + std::to_string(limite) + onde;
    };
    if (t.Nos.size() > MaxNos) return passa(t.Nos.size(), MaxNos, "nós");
    if (t.Barras.size() > MaxBarras) return passa(t.Barras.size(), MaxBarras, "barras");
    if (t.Apoios.size() > MaxApoios) return passa(t.Apoios.size(), MaxApoios, "apoios");
    if (t.Cargas.size() > MaxNosCarregados)
        return passa(t.Cargas.size(), MaxNosCarregados, "nós carregados", " por carregamento");
    const int termos = TermosDoPerfil(t);
    if (termos > MaxTermos)
        return "o perfil da matriz de rigidez teria " + std::to_string(termos) + " termos, e o limite é " +
               std::to_string(MaxTermos);
    return {};
}

bool Positivo(Real v) { return std::isfinite(v) && v > 0; }

// "Vão -3 não aceito: o vão deve ser maior que 0."
RecusaGeracao NaoAceito(Parametro sobre, const char* nome, Real valor, const char* naoAceito, const char* faixa)
{
    return {sobre, std::string(nome) + " " + FormatoGeral(valor) + " " + naoAceito + ": " + faixa};
}

// Whether n panels make a truss within the model's capacities: every type
// has more nodes than panels, and no truss of more nodes than the model
// holds is built to be counted.
bool CabeNoModelo(ParametrosTrelica p, Banzo banzo)
{
    if (p.Paineis >= RotinasCalculo::MaxNos) return false;
    p.Areas = {AreaPadrao};
    return LimitePassado(Completa(p, banzo)).empty();
}

// "Número de painéis 7 não aceito: a treliça Pratt carregada no banzo
// inferior aceita de 2 a 50 painéis, em número par."
std::optional<RecusaGeracao> RecusaDosPaineis(const ParametrosTrelica& p, Banzo banzo)
{
    const int n = p.Paineis;
    const bool par = p.Tipo == TipoTrelica::Pratt || p.Tipo == TipoTrelica::Howe;
    if (n >= 2 && (!par || n % 2 == 0) && CabeNoModelo(p, banzo)) return std::nullopt;
    const FaixaPaineis f = FaixaDePaineis(p.Tipo, banzo);
    std::string texto = "Número de painéis " + std::to_string(n) + " não aceito: a " + Dados(p.Tipo).titulo +
                        " carregada no " + NomeDoBanzo(banzo) + " aceita de " + std::to_string(f.Minimo) + " a " +
                        Paineis(p.Tipo, f.Maximo) + (f.Passo == 2 ? ", em número par" : "");
    if (n > f.Maximo) texto += "; " + f.AcimaDoMaximo;
    return RecusaGeracao{Parametro::Paineis, texto + "."};
}

std::optional<RecusaGeracao> Recusa(const ParametrosTrelica& p, Banzo banzo)
{
    if (!Positivo(p.Vao)) return NaoAceito(Parametro::Vao, "Vão", p.Vao, "não aceito", "o vão deve ser maior que 0.");
    if (!Positivo(p.Altura))
        return NaoAceito(Parametro::Altura, "Altura", p.Altura, "não aceita", "a altura deve ser maior que 0.");
    if (auto paineis = RecusaDosPaineis(p, banzo)) return paineis;
    if (!std::isfinite(p.Carga))
        return NaoAceito(Parametro::Carga, "Carga", p.Carga, "não aceita", "a carga deve ser um número finito.");
    if (!Positivo(p.Modulo))
        return NaoAceito(Parametro::Modulo, "Módulo de elasticidade", p.Modulo, "não aceito",
                         "o módulo deve ser maior que 0.");
    if (p.Areas.size() != 1 && p.Areas.size() != 3)
        return RecusaGeracao{Parametro::Areas, "São " + std::to_string(p.Areas.size()) +
                                                   " áreas: dê uma área para todas as barras, ou três (banzos, "
                                                   "diagonais, montantes)."};
    for (const Real a : p.Areas)
        if (!Positivo(a)) return NaoAceito(Parametro::Areas, "Área", a, "não aceita", "cada área deve ser maior que 0.");
    return std::nullopt;
}

} // namespace

std::string NomeDoTipo(TipoTrelica tipo) { return Dados(tipo).nome; }

std::string IdentificadorDoTipo(TipoTrelica tipo) { return Dados(tipo).identificador; }

std::optional<TipoTrelica> TipoDoIdentificador(std::string_view identificador)
{
    for (const DadosDoTipo& d : Tipos)
        if (identificador == d.identificador) return d.tipo;
    return std::nullopt;
}

bool EhTesoura(TipoTrelica tipo)
{
    return tipo == TipoTrelica::Fink || tipo == TipoTrelica::HoweTelhado || tipo == TipoTrelica::PrattTelhado;
}

Banzo BanzoPadrao(TipoTrelica tipo) { return EhTesoura(tipo) ? Banzo::Superior : Banzo::Inferior; }

// The sizes grow with n, so the first n that passes a capacity ends the
// range; a truss of span and height 1 has the counts of any other.
FaixaPaineis FaixaDePaineis(TipoTrelica tipo, Banzo banzo)
{
    FaixaPaineis f;
    f.Passo = tipo == TipoTrelica::Pratt || tipo == TipoTrelica::Howe ? 2 : 1;
    ParametrosTrelica p;
    p.Tipo = tipo;
    p.Vao = p.Altura = 1;
    for (p.Paineis = f.Minimo; CabeNoModelo(p, banzo); p.Paineis += f.Passo) f.Maximo = p.Paineis;
    f.AcimaDoMaximo = "com " + Paineis(tipo, p.Paineis) + " " + LimitePassado(Completa(p, banzo));
    return f;
}

std::string OQueAceita(Parametro sobre, TipoTrelica tipo, Banzo banzo)
{
    switch (sobre) {
    case Parametro::Vao: return "o vão, maior que 0";
    case Parametro::Altura: return "a altura, maior que 0";
    case Parametro::Carga: return "a carga em cada nó, um número (positivo para baixo)";
    case Parametro::Modulo: return "o módulo de elasticidade, maior que 0";
    case Parametro::Areas: return "a área, maior que 0";
    case Parametro::Paineis: break;
    }
    const FaixaPaineis f = FaixaDePaineis(tipo, banzo);
    return std::string("o número de painéis") + (EhTesoura(tipo) ? " por água" : "") + ", de " +
           std::to_string(f.Minimo) + " a " + std::to_string(f.Maximo) + (f.Passo == 2 ? ", em número par" : "");
}

std::optional<std::string> LeReal(std::string_view nome, const std::string& dado, std::string_view oQue, Real& valor)
{
    std::string texto = dado;
    TrocaVirgulaDecimal(texto);
    if (TextoEhReal(texto, valor)) return std::nullopt;
    return std::string(nome) + ": \"" + dado + "\" não é um número; dê " + std::string(oQue) + ".";
}

std::variant<TrelicaGerada, RecusaGeracao> GeraTrelica(const ParametrosTrelica& parametros)
{
    const Banzo banzo = parametros.BanzoCarregado.value_or(BanzoPadrao(parametros.Tipo));
    if (auto recusa = Recusa(parametros, banzo)) return *recusa;
    return Completa(parametros, banzo);
}

// menor[v]: the lowest node that shares a bar with node v (v itself
// included), 0 for a node no bar touches. The column of equation
// q = 2(v - 1) + k then reaches up to p = 2(menor[v] - 1) + 1: its height
// is q - p + 1, and 0 for an untouched node.
int TermosDoPerfil(const TrelicaGerada& trelica)
{
    std::vector<int> menor(trelica.Nos.size() + 1, 0);
    for (const BarraGerada& b : trelica.Barras) {
        const int p = std::min(b.NoInicial, b.NoFinal);
        for (const int v : {b.NoInicial, b.NoFinal}) {
            int& m = menor[static_cast<std::size_t>(v)];
            m = m == 0 ? p : std::min(m, p);
        }
    }
    int termos = 0;
    for (std::size_t v = 1; v < menor.size(); ++v) {
        if (menor[v] == 0) continue;
        const int p = 2 * (menor[v] - 1) + 1;
        for (int k = 1; k <= 2; ++k) termos += 2 * (static_cast<int>(v) - 1) + k - p + 1;
    }
    return termos;
}

} // namespace ModelosTrelica
