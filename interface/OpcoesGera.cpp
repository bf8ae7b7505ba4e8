/*
 * Turns the argument list of --gera into a generated truss and a file name, or into one message
 * for the user. The type is resolved first because the wording of later messages depends on it.
 * The remaining arguments are then sorted into options, still as text, and file names. The loaded
 * chord is read before the numbers, since what the panels accept depends on it, and the generator
 * checks the ranges last. The first refusal ends the reading, and nothing is kept between calls.
 */
#include "interface/OpcoesGera.h"

#include <algorithm>
#include <map>
#include <optional>

#include "texto/Numeros.h"

using namespace ModelosTrelica;

namespace {

struct Opcao {
    const char* nome;
    std::size_t valores;  // how many values follow it
    // What it takes, as the messages say it: the generator's own words for
    // a parameter of one value (the panels' range depends on the type and
    // the chord), else these.
    std::optional<Parametro> parametro;
    // Shown only when parametro is empty; the rows that have a parametro leave it blank.
    const char* oQue;
};

// Separa accepts whatever is named here, so a new row also needs code in LeNumeros or LeBanzo that
// reads its value; otherwise the option is taken and has no effect.
const Opcao Opcoes[] = {
    {"--vao", 1, Parametro::Vao, ""},
    {"--altura", 1, Parametro::Altura, ""},
    {"--paineis", 1, Parametro::Paineis, ""},
    {"--carga", 1, Parametro::Carga, ""},
    {"--banzo", 1, std::nullopt, "o banzo carregado, superior ou inferior"},
    {"--modulo", 1, Parametro::Modulo, ""},
    {"--area", 1, std::nullopt, "a área de todas as barras, maior que 0"},
    {"--areas", 3, std::nullopt, "as áreas dos banzos, das diagonais e dos montantes, cada uma maior que 0"},
};

// Returns null for an unknown name. Separa tests for that; LeValor and LeNumeros do not, so the
// names they pass must be in Opcoes.
const Opcao* OpcaoDoNome(std::string_view nome)
{
    const auto o = std::find_if(std::begin(Opcoes), std::end(Opcoes), [nome](const Opcao& o) { return o.nome == nome; });
    return o == std::end(Opcoes) ? nullptr : o;
}

using Erro = std::string;

// What the option takes for a truss of that type loaded on that chord.
std::string OQue(const Opcao& o, TipoTrelica tipo, Banzo banzo)
{
    return o.parametro ? OQueAceita(*o.parametro, tipo, banzo) : o.oQue;
}

// The options as given, their values still text, and the file names.
struct Dadas {
    // std::less<> lets find take a string_view or a literal without building a string. Separa
    // gives each entry exactly as many values as its Opcao asks for, which is why later code
    // indexes them unchecked.
    std::map<std::string, std::vector<std::string>, std::less<>> valores;
    std::vector<std::string> arquivos;

    bool Tem(std::string_view nome) const { return valores.find(nome) != valores.end(); }
};

std::string ListaDeTipos()
{
    std::string lista;
    for (const TipoTrelica t : TodosOsTipos) {
        if (!lista.empty()) lista += t == TipoTrelica::PrattTelhado ? " ou " : ", ";
        lista += IdentificadorDoTipo(t);
    }
    return lista;
}

// The arguments after the type: each option with its values, the rest
// file names ("-" too, and everything after "--"). An option without its
// values is told what it takes on the type's usual chord.
std::variant<Dadas, Erro> Separa(const std::vector<std::string>& a, TipoTrelica tipo)
{
    Dadas d;
    bool soArquivos = false;
    // Positions 0 and 1 hold "--gera" and the type, already used by the caller.
    for (std::size_t i = 2; i < a.size(); ++i) {
        const std::string& arg = a[i];
        if (soArquivos || arg.size() < 2 || arg[0] != '-') {
            d.arquivos.push_back(arg);
            continue;
        }
        if (arg == "--") {
            soArquivos = true;
            continue;
        }
        const Opcao* o = OpcaoDoNome(arg);
        if (!o) return Erro("opção desconhecida para --gera: " + arg + ".");
        if (d.Tem(arg)) return Erro(arg + " dada duas vezes.");
        // i is below a.size(), so the subtraction cannot wrap. With five arguments and "--areas"
        // at position 2, two are left, fewer than three, and the message is given.
        if (a.size() - i - 1 < o->valores)
            return Erro(arg + (o->valores == 1 ? " pede um valor: " : " pede três valores: ") +
                        OQue(*o, tipo, BanzoPadrao(tipo)) + ".");
        // The values are taken without looking at them, so a negative load such as "--carga -5" is
        // not mistaken for an option. Skipping i past them is what keeps "-5" from the dash test
        // above.
        d.valores[arg].assign(a.begin() + static_cast<std::ptrdiff_t>(i + 1),
                              a.begin() + static_cast<std::ptrdiff_t>(i + 1 + o->valores));
        i += o->valores;
    }
    return d;
}

// The option must be present and k below its number of values: the result of find is used
// unchecked.
std::optional<Erro> LeValor(const Dadas& d, const char* nome, std::size_t k, Real& valor, TipoTrelica tipo,
                            Banzo banzo)
{
    return LeReal(nome, d.valores.find(nome)->second[k], OQue(*OpcaoDoNome(nome), tipo, banzo), valor);
}

std::optional<Erro> LeBanzo(const Dadas& d, ParametrosTrelica& p)
{
    const auto dado = d.valores.find("--banzo");
    // Without --banzo the field stays unset, and LeNumeros falls back on the type's usual chord
    // for its messages.
    if (dado == d.valores.end()) return std::nullopt;
    const std::string& texto = dado->second[0];
    if (texto == "superior" || texto == "inferior") {
        p.BanzoCarregado = texto == "superior" ? Banzo::Superior : Banzo::Inferior;
        return std::nullopt;
    }
    return "--banzo: \"" + texto + "\" não é superior nem inferior.";
}

// The numbers of the options; the span, the height and the panels must be
// given.
std::optional<Erro> LeNumeros(const Dadas& d, ParametrosTrelica& p)
{
    // Used for the wording only; p itself is not changed.
    const Banzo banzo = p.BanzoCarregado.value_or(BanzoPadrao(p.Tipo));
    for (const char* nome : {"--vao", "--altura", "--paineis"})
        if (!d.Tem(nome)) return "falta " + std::string(nome) + ": " + OQue(*OpcaoDoNome(nome), p.Tipo, banzo) + ".";
    const std::string& paineis = d.valores.find("--paineis")->second[0];
    if (!TextoEhInteiro(paineis, p.Paineis))
        return "--paineis: \"" + paineis + "\" não é um número inteiro; dê " +
               OQueAceita(Parametro::Paineis, p.Tipo, banzo) + ".";
    if (d.Tem("--area") && d.Tem("--areas")) return Erro("use --area ou --areas, não as duas.");
    // This must come before the table below, which keeps the address of Areas[0]: assign may move
    // the elements and leave that pointer dangling.
    if (d.Tem("--areas")) p.Areas.assign(3, 0);
    const std::pair<const char*, Real*> reais[] = {{"--vao", &p.Vao},     {"--altura", &p.Altura},
                                                   {"--carga", &p.Carga}, {"--modulo", &p.Modulo},
                                                   {"--area", &p.Areas[0]}};
    // An option not given leaves its field as ParametrosTrelica set it.
    for (const auto& [nome, valor] : reais)
        if (d.Tem(nome))
            if (auto erro = LeValor(d, nome, 0, *valor, p.Tipo, banzo)) return erro;
    for (std::size_t k = 0; k < 3 && d.Tem("--areas"); ++k)
        if (auto erro = LeValor(d, "--areas", k, p.Areas[k], p.Tipo, banzo)) return erro;
    return std::nullopt;
}

// The option a refusal of the generator is about.
std::string OpcaoDaRecusa(Parametro sobre, const Dadas& d)
{
    switch (sobre) {
    case Parametro::Vao: return "--vao";
    case Parametro::Altura: return "--altura";
    case Parametro::Paineis: return "--paineis";
    case Parametro::Carga: return "--carga";
    case Parametro::Modulo: return "--modulo";
    // Both options fill the same field, so the one the user typed is named.
    case Parametro::Areas: return d.Tem("--areas") ? "--areas" : "--area";
    }
    return "--gera";
}

std::optional<Erro> LeArquivo(const Dadas& d, std::string& saida)
{
    if (d.arquivos.size() > 1) return "--gera grava um só arquivo de dados, e foram dados " +
                                      std::to_string(d.arquivos.size()) + ".";
    // An empty argument counts as a missing name.
    if (d.arquivos.empty() || d.arquivos[0].empty()) return Erro("falta o arquivo de dados a gravar (SAIDA.dat).");
    saida = d.arquivos[0];
    return std::nullopt;
}

} // namespace

std::variant<PedidoGera, std::string> LeOpcoesGera(const std::vector<std::string>& argumentos)
{
    if (argumentos.size() < 2) return "--gera pede o tipo da treliça: " + ListaDeTipos() + ".";
    ParametrosTrelica p;
    const auto tipo = TipoDoIdentificador(argumentos[1]);
    if (!tipo) return "tipo de treliça desconhecido: " + argumentos[1] + " (use " + ListaDeTipos() + ").";
    p.Tipo = *tipo;
    const auto separadas = Separa(argumentos, p.Tipo);
    if (const Erro* erro = std::get_if<Erro>(&separadas)) return *erro;
    // d refers into separadas, which must therefore live until the last use of d.
    const Dadas& d = std::get<Dadas>(separadas);

    PedidoGera pedido;
    if (auto erro = LeBanzo(d, p)) return *erro;
    if (auto erro = LeNumeros(d, p)) return *erro;
    if (auto erro = LeArquivo(d, pedido.Saida)) return *erro;
    // Until here the values were only read as numbers; a refusal of the generator gets the name of
    // the option put before its text.
    auto gerada = GeraTrelica(p);
    if (const RecusaGeracao* recusa = std::get_if<RecusaGeracao>(&gerada))
        return OpcaoDaRecusa(recusa->Sobre, d) + ": " + recusa->Texto;
    pedido.Trelica = std::move(std::get<TrelicaGerada>(gerada));
    return pedido;
}
