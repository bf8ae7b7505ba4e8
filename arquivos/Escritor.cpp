#include "arquivos/Escritor.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "arquivos/Releitura.h"
#include "arquivos/SecoesArquivo.h"
#include "calculo/Modelo.h"
#include "sistema/ArquivoEscrita.h"
#include "texto/Cp1252.h"
#include "texto/Numeros.h"

namespace {

// Where a field of the file comes from, to name it when its text cannot be
// written.
struct Origem {
    enum class Tipo { TituloEstrutura, TituloCarga, Contagem, Celula };
    Tipo tipo;
    Tabela tabela = Tabela::Materiais;
    int coluna = 0;
    int linha = 0;
    int caso = 0;  // the load case, when the structure has more than one
};

// "de cargas do caso 2" when there are several load cases.
std::string NomeDaTabela(const Origem& o)
{
    std::string nome = std::string("de ") + SecaoDe(o.tabela).daTabela;
    if (o.caso > 0) nome += " do caso " + std::to_string(o.caso);
    return nome;
}

std::string Descreve(const EstadoEntrada& estado, const Origem& o)
{
    switch (o.tipo) {
    case Origem::Tipo::TituloEstrutura: return "Título da estrutura";
    case Origem::Tipo::TituloCarga:
        return o.caso > 0 ? "Título do carregamento do caso " + std::to_string(o.caso) : "Título do carregamento";
    case Origem::Tipo::Contagem: return "Quantidade da tabela " + NomeDaTabela(o);
    case Origem::Tipo::Celula: break;
    }
    return "Tabela " + NomeDaTabela(o) + ", linha " + std::to_string(o.linha) + ", coluna " +
           std::to_string(o.coluna) + " (" + estado.Grade(o.tabela).Celula(o.coluna, 0) + ")";
}

// Bytes of a UTF-8 sequence that starts with the byte b: 1 to 4, 0 for a
// byte that cannot start one.
std::size_t ComprimentoUtf8(unsigned char b)
{
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

// The UTF-8 bytes of character `posicao` (from 0) of a text whose earlier
// characters are valid; empty when the bytes there form no character.
std::string CaractereEm(std::string_view texto, std::size_t posicao)
{
    std::size_t i = 0;
    for (std::size_t n = 0; n < posicao && i < texto.size(); ++n)
        i += std::max<std::size_t>(1, ComprimentoUtf8(static_cast<unsigned char>(texto[i])));
    if (i >= texto.size()) return {};
    const std::size_t comprimento = ComprimentoUtf8(static_cast<unsigned char>(texto[i]));
    if (comprimento < 2 || i + comprimento > texto.size()) return {};
    for (std::size_t k = 1; k < comprimento; ++k)
        if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) return {};
    return std::string(texto.substr(i, comprimento));
}

bool Separa(char byte) { return static_cast<unsigned char>(byte) <= ' '; }

// The file's bytes as they are built, field by field, with the first cell
// that runs into the value before it (the reader would take the two as one).
class Gravacao {
public:
    explicit Gravacao(const EstadoEntrada& estado) : estado_(estado) {}

    // A text of the program's own (keywords): always within the code page.
    void Literal(std::string_view utf8) { bytes_ += Utf8ParaCp1252(utf8).value(); }

    // A text of the user, right-aligned in `largura` characters (0: as it is).
    void Campo(std::string_view texto, int largura, const Origem& origem)
    {
        const std::string alinhado = TextoEm(texto, largura);
        std::size_t posicao = 0;
        const auto cp = Utf8ParaCp1252(alinhado, &posicao);
        if (!cp) {
            const std::string c = CaractereEm(alinhado, posicao);
            throw ErroCaractereCp1252(Descreve(estado_, origem) +
                                      (c.empty() ? ": o texto tem bytes que não formam caracteres UTF-8"
                                                 : ": o caractere '" + c + "' não existe no Windows-1252"));
        }
        bytes_ += *cp;
    }

    // A cell of a record line. One that fills its width, after a value that
    // ends without a blank, joins that value in the file.
    void Celula(const TabelaEntrada& grade, const Origem& origem, int largura)
    {
        const std::string& texto = grade.Celula(origem.coluna, origem.linha);
        if (SemValor(texto))
            throw ErroCelulaVazia(LugarDaLinha(origem.tabela, origem.caso, origem.linha) + ": a coluna " +
                                  grade.Celula(origem.coluna, 0) + " está vazia");
        const std::size_t inicio = bytes_.size();
        const bool depoisDeValor = inicio > inicioDaLinha_ && !Separa(bytes_.back());
        Campo(texto, largura, origem);
        if (depoisDeValor && bytes_.size() > inicio && !Separa(bytes_[inicio]) && juncao_.empty())
            juncao_ = Descreve(estado_, origem) + ": o valor '" + texto + "' não deixa branco no campo de " +
                      std::to_string(largura) + " caracteres e se junta no arquivo ao valor anterior";
    }

    void Contagem(Tabela t) { Campo(estado_.Caixa(t).Texto, 5, {Origem::Tipo::Contagem, t}); }

    void FimDeLinha()
    {
        bytes_ += "\r\n";
        inicioDaLinha_ = bytes_.size();
    }

    const std::string& Bytes() const { return bytes_; }
    const std::string& Juncao() const { return juncao_; }

private:
    const EstadoEntrada& estado_;
    std::string bytes_;
    std::size_t inicioDaLinha_ = 0;
    std::string juncao_;  // empty: no cell joins another
};

// Rows 1 .. row count − 1 of the table, each a line of its fields.
void Registros(Gravacao& g, const TabelaEntrada& grade, Origem origem, const std::vector<CampoRegistro>& campos)
{
    for (int i = 1; i < grade.NumLinhas(); ++i) {
        origem.linha = i;
        for (const CampoRegistro& c : campos) {
            origem.coluna = c.coluna;
            if (c.coluna == NumeroDaLinha)
                g.Literal(InteiroEm(i, c.largura));
            else
                g.Celula(grade, origem, c.largura);
        }
        g.FimDeLinha();
    }
}

// The loads: the number of load cases, then each case's line (its title,
// " = ", its count, with no widths) and its rows.
void Carregamento(Gravacao& g, const EstadoEntrada& estado)
{
    const SecaoArquivo& cargas = SecaoDe(Tabela::Cargas);
    const int casos = estado.NumCasos();
    g.Literal(std::string(cargas.cabecalho) + " = " + InteiroEm(casos, 5));
    g.FimDeLinha();
    for (int q = 1; q <= casos; ++q) {
        // One case is named as the loads table alone, as it always was.
        const int caso = casos > 1 ? q : 0;
        g.Campo(estado.TituloDoCaso(q), 0, {Origem::Tipo::TituloCarga, Tabela::Cargas, 0, 0, caso});
        g.Literal(" = ");
        g.Campo(estado.CaixaDoCaso(q).Texto, 0, {Origem::Tipo::Contagem, Tabela::Cargas, 0, 0, caso});
        g.FimDeLinha();
        Registros(g, estado.GradeDoCaso(q), {Origem::Tipo::Celula, Tabela::Cargas, 0, 0, caso}, cargas.campos);
    }
}

// The whole file, in the order of its sections.
void Grava(Gravacao& g, const EstadoEntrada& estado)
{
    g.Literal("TRELIÇA");
    g.FimDeLinha();
    g.Campo(estado.Configuracao.Titulo, 0, {Origem::Tipo::TituloEstrutura});
    g.FimDeLinha();
    for (const SecaoArquivo& s : SecoesDoArquivo()) {
        if (s.tabela == Tabela::Cargas) continue;
        g.Literal(std::string(s.cabecalho) + " = ");
        g.Contagem(s.tabela);
        g.FimDeLinha();
        Registros(g, estado.Grade(s.tabela), {Origem::Tipo::Celula, s.tabela}, s.campos);
    }
    Carregamento(g, estado);
}

} // namespace

namespace {

// The line that tells the user a file of that name was kept.
std::string ArquivoMantido(const std::string& nome) { return "\nO arquivo \"" + nome + "\" ficou como estava."; }

std::string MensagemReleitura(std::int32_t numErro, const std::string& motivo, const std::string& mantido)
{
    std::string mensagem = MensagemLeituraInterrompida(numErro);
    if (!motivo.empty()) mensagem += "\n" + motivo;
    if (!mantido.empty()) mensagem += ArquivoMantido(mantido);
    return mensagem;
}

// A whole read-back that gives another value than the one typed: the file
// does not hold the input. The input and the model go back to what they
// were, so that nothing shows or analyses the values read; a file of that
// name is kept, a new name is written.
void ConfereReleitura(ArquivoTextoEscrita& arquivo, const EntradaGuardada& digitada,
                      const RotinasCalculo::CopiaDoModelo& modelo, EstadoEntrada& estado, const std::string& nome)
{
    const std::string diferenca = digitada.PrimeiraDiferenca(estado);
    if (diferenca.empty()) return;
    digitada.Restaura(estado);
    modelo.Restaura();
    if (arquivo.SubstituiArquivo()) throw ErroReleituraDiferente(diferenca + ArquivoMantido(nome));
    arquivo.PoeNoLugar();
    throw ErroReleituraDiferente(diferenca);
}

} // namespace

ErroReleitura::ErroReleitura(std::int32_t numErro, const std::string& motivo, const std::string& mantido)
    : std::runtime_error(MensagemReleitura(numErro, motivo, mantido)), NumErro(numErro)
{
}

std::string TextoArquivoDados(const EstadoEntrada& estado)
{
    Gravacao g(estado);
    Grava(g, estado);
    return g.Bytes();
}

void Salvar(EstadoEntrada& estado, const std::string& NomeArquivo, const FuncaoAviso& aviso)
{
    if (NomeArquivo.empty()) return;
    Gravacao g(estado);
    Grava(g, estado);
    ArquivoTextoEscrita arquivo(NomeArquivo, ArquivoTextoEscrita::Modo::Substituicao);
    arquivo.Escreve(g.Bytes());
    arquivo.Conclui();
    // A file whose record lines join two values does not hold the tables:
    // reading it back would put other values, or shifted ones, into them.
    // It never replaces a file of that name, which may be the user's only
    // readable copy; under a new name it is written as the format says.
    if (!g.Juncao().empty()) {
        if (arquivo.SubstituiArquivo())
            throw ErroCamposJuntos(g.Juncao() + ArquivoMantido(NomeArquivo));
        arquivo.PoeNoLugar();
        throw ErroCamposJuntos(g.Juncao());
    }

    // Read back before it takes the name: a file that stops the reader, or
    // that reads as another structure, never replaces one that could be read.
    const EntradaGuardada digitada(estado);
    const RotinasCalculo::CopiaDoModelo modelo;
    std::int32_t n = 0;
    std::string motivo;
    Abrir(estado, arquivo.NomeDoNovo(), n, aviso, &motivo);
    if (n != 0 && arquivo.SubstituiArquivo()) throw ErroReleitura(n, motivo, NomeArquivo);
    if (n == 0) ConfereReleitura(arquivo, digitada, modelo, estado, NomeArquivo);
    arquivo.PoeNoLugar();
    if (n != 0) throw ErroReleitura(n, motivo, "");
}
