/*
 * Puts into words why a read of the data file stopped, and checks the counts and record numbers
 * that can stop it. ContagemDaLinha and NumeroDoRegistro throw ParadaDeLeitura themselves, while
 * the Motivo functions only return the text of a stop. The names and the limit in a message come
 * from a ParteDoArquivo, built by ParteDe for a section or by ParteCaso for one load case. Lines
 * arrive as raw Windows-1252 bytes and messages are UTF-8, so text of unknown content goes through
 * TextoEncontrado before it is joined to a message.
 */
#include "arquivos/ParadaLeitura.h"

#include "arquivos/Grafia.h"
#include "arquivos/SecoesArquivo.h"
#include "calculo/Modelo.h"
#include "texto/Cp1252.h"
#include "texto/Numeros.h"

namespace {

// Counted in bytes of the file, each one character in Windows-1252, not in bytes of the UTF-8
// result.
constexpr std::size_t MaxCaracteresMostrados = 40;

std::string Linha(std::int64_t numero) { return "linha " + std::to_string(numero) + ": "; }

bool EhBranco(char c) { return c == ' ' || c == '\t'; }

// A count that would be read, were the blanks and tabs around it gone.
std::string DicaDosBrancos(std::string_view texto)
{
    std::string_view meio = texto;
    while (!meio.empty() && EhBranco(meio.front())) meio.remove_prefix(1);
    // SemBrancosIniciais leaves a tab in place, so for " \t12" its result starts with the tab and
    // the flag is set; for " 12" it is not. Since meio is not empty, front() has a character to
    // read.
    const bool tabAntes = !meio.empty() && meio.size() < texto.size() && SemBrancosIniciais(texto).front() == '\t';
    // Measured after the front is trimmed, so the later comparison sees only what was cut from the
    // end.
    const std::size_t antes = meio.size();
    while (!meio.empty() && EhBranco(meio.back())) meio.remove_suffix(1);
    // With the blanks gone "12 a" is still no integer, so the blanks are not the cause and no hint
    // is given.
    if (!TemFormaDeInteiro(meio)) return "";
    if (meio.size() < antes) return " — apague o que vem depois do número (brancos, tabulações)";
    return tabAntes ? " — troque a tabulação antes do número por brancos" : "";
}

// A line of numbers where a header is due.
bool PareceDados(std::string_view linha)
{
    linha = SemBrancosIniciais(linha);
    while (!linha.empty() && linha.front() == '\t') linha.remove_prefix(1);
    return !linha.empty() && (EhDigito(linha.front()) || linha.front() == '-' || linha.front() == '+');
}

// A comma between two digits: a decimal comma.
bool TemVirgulaDecimal(std::string_view t)
{
    // The bounds keep both neighbours inside the text: "2,1E8" matches at i = 1, while "2," and
    // ",5" do not.
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
        if (t[i] == ',' && EhDigito(t[i - 1]) && EhDigito(t[i + 1])) return true;
    return false;
}

// A sign right after a digit: two values with no blank between them (a
// sign after the E of an exponent belongs to it).
bool TemValoresJuntos(std::string_view t)
{
    // "1.5-2.0" matches at the minus, which follows the 5; in "1E-5" the sign follows the E and is
    // passed over.
    for (std::size_t i = 1; i < t.size(); ++i)
        if ((t[i] == '-' || t[i] == '+') && EhDigito(t[i - 1])) return true;
    return false;
}

// The start of a header's first word where a record's number is due: its
// letters up to a blank or an accent, which another encoding may have
// written otherwise ("INCID" of INCIDÊNCIAS).
bool PareceCabecalho(std::string_view t)
{
    for (const SecaoArquivo& secao : SecoesDoArquivo()) {
        const std::string_view cabecalho = secao.cabecalho;
        std::size_t fim = 0;
        // The cast matters where char is signed: an accent's byte would be negative there, pass
        // the test below 0x80 and stay in the word.
        while (fim < cabecalho.size() && cabecalho[fim] != ' ' && static_cast<unsigned char>(cabecalho[fim]) < 0x80)
            ++fim;
        const std::string_view palavra = cabecalho.substr(0, fim);
        // A run shorter than the word compares unequal, because substr stops at its end. The word
        // must not come out empty, or any run would match, so each header has to start with a
        // plain letter.
        if (t.substr(0, palavra.size()) == palavra) return true;
    }
    return false;
}

std::string DicaDeGrafia(std::string_view linha, const ParteDoArquivo& parte)
{
    // A load-case line has no fixed words, hence no key to look for.
    if (parte.Chave.empty()) return "";
    switch (GrafiaDaChave(linha, parte.Chave)) {
    case Grafia::Utf8: return " — o arquivo parece estar em UTF-8: salve-o em Windows-1252 (ANSI)";
    case Grafia::OutraCodificacao:
        return " — o arquivo parece estar em outra codificação: salve-o em Windows-1252 (ANSI)";
    case Grafia::SemAcentos: return " — o cabeçalho perdeu os acentos: escreva-o com eles, em Windows-1252 (ANSI)";
    case Grafia::Exata:
    case Grafia::Ausente: break;
    }
    return "";
}

// A header line with no "=": the whole line stood for its count.
std::string MotivoSemIgual(std::string_view linha, std::int64_t numero, const ParteDoArquivo& parte)
{
    std::string motivo = Linha(numero) + TextoEncontrado(linha) + " não é " + parte.Esperado;
    const std::string grafia = DicaDeGrafia(linha, parte);
    // The spelling hint comes before the guess about data, since it is drawn from the header's own
    // words.
    if (!grafia.empty()) return motivo + grafia;
    if (PareceDados(linha)) motivo += " — parece uma linha de dados: " + parte.Anterior;
    return motivo;
}

// Takes the count as text because it may not fit in 32 bits, as with 99999999999.
std::string AlemDoLimite(std::string_view quantos, const ParteDoArquivo& parte)
{
    return std::string(quantos) + " " + parte.Quantidade + " passam do limite de " + std::to_string(parte.Capacidade);
}

} // namespace

ParteDoArquivo ParteDe(Tabela t)
{
    // The values below fill ParteDoArquivo by position, so their order must follow its fields.
    // Chave receives the whole header, not the section's shorter keyword.
    const SecaoArquivo& secao = SecaoDe(t);
    const std::string forma = std::string("\"") + secao.cabecalho + " = n\"";
    return {"o cabeçalho esperado " + forma, forma, secao.cabecalho, secao.nome, secao.quantidade, secao.item,
            secao.anterior, secao.capacidade};
}

// The advice depends on what precedes the line: for case 1 that is the section's header, for case
// 3 it is the loads of case 2, whose count may be wrong.
ParteDoArquivo ParteCaso(int caso)
{
    const std::string q = std::to_string(caso);
    const std::string forma = "\"título = n\"";
    return {"a linha esperada do caso de carga " + q + ", " + forma,
            "a linha do caso de carga " + q + ", " + forma,
            "",
            "do caso de carga " + q,
            "nós carregados",
            "",
            caso == 1 ? "falta a linha do caso de carga, " + forma + ", antes das cargas?"
                      : "confira a quantidade de nós carregados do caso " + std::to_string(caso - 1),
            RotinasCalculo::MaxNosCarregados};
}

std::string TextoEncontrado(std::string_view bytes)
{
    std::string utf8;
    std::size_t caracteres = 0;
    for (const char byte : bytes) {
        // Tested before a byte is added, so a text of exactly 40 characters is shown whole and one
        // of 41 gets 40 and the ellipsis.
        if (caracteres == MaxCaracteresMostrados) {
            utf8 += "…";
            break;
        }
        const unsigned char b = static_cast<unsigned char>(byte);
        // Control bytes would break the message's line; a tab stays.
        utf8 += b < 0x20 && b != '\t' ? std::string("?") : Cp1252ParaUtf8(std::string_view(&byte, 1));
        ++caracteres;
    }
    return "\"" + utf8 + "\"";
}

std::int32_t ContagemDaLinha(std::string_view linha, std::int64_t numero, bool fim, const ParteDoArquivo& parte)
{
    // A last line that holds text is still parsed, even with `fim` set.
    if (fim && linha.empty()) throw ParadaDeLeitura(Linha(numero) + "fim do arquivo antes " + parte.Nome);
    const auto igual = linha.find('=');
    // Only the first "=" splits the line, so "A = 5 = 6" leaves "5 = 6", which is no integer. A
    // line that is just "12" counts as 12.
    const std::string_view texto = SemBrancosIniciais(igual == std::string_view::npos ? linha : linha.substr(igual + 1));
    std::int32_t n = 0;
    const bool cabe = TextoEhInteiro(texto, n);
    // An integer beyond 32 bits is a count beyond any limit.
    if (cabe || TemFormaDeInteiro(texto)) {
        // When the integer does not fit, n says nothing and the sign decides: "-99999999999" is
        // negative, "99999999999" is over the limit.
        if (cabe ? n < 0 : texto.front() == '-')
            throw ParadaDeLeitura(Linha(numero) + "a quantidade de " + parte.Quantidade + " não pode ser negativa: " +
                                  std::string(texto));
        // The plus is dropped only for the message: "+181" is shown as 181.
        if (!cabe || n > parte.Capacidade)
            throw ParadaDeLeitura(Linha(numero) + AlemDoLimite(texto.front() == '+' ? texto.substr(1) : texto, parte));
        return n;
    }
    // Catches a line with no characters at all; one made of blanks goes on to the next stops.
    if (linha.empty()) throw ParadaDeLeitura(Linha(numero) + "linha em branco onde se espera " + parte.Forma);
    if (igual == std::string_view::npos) throw ParadaDeLeitura(MotivoSemIgual(linha, numero, parte));
    // The hint gets the text still untrimmed after "=", because it looks for the tabs and blanks
    // around the number.
    throw ParadaDeLeitura(Linha(numero) + "a quantidade de " + parte.Quantidade + " " + TextoEncontrado(texto) +
                          " não é um número inteiro" + DicaDosBrancos(linha.substr(igual + 1)));
}

// Returns n unchanged, so a caller can check a number and use it in one expression.
std::int32_t NumeroDoRegistro(std::int32_t n, std::int64_t numero, const ParteDoArquivo& parte)
{
    if (n > parte.Capacidade)
        throw ParadaDeLeitura(Linha(numero) + parte.Item + " número " + std::to_string(n) + " passa do limite de " +
                              std::to_string(parte.Capacidade) + " " + parte.Quantidade);
    if (n < 1)
        throw ParadaDeLeitura(Linha(numero) + parte.Item + " número " + std::to_string(n) + " — a numeração começa em 1");
    return n;
}

std::string MotivoFimDosRegistros(std::int64_t numero, int lidos, int total, const ParteDoArquivo& parte)
{
    std::string motivo = Linha(numero) + "fim do arquivo ";
    // Three wordings: 0 of 1 names "da linha", 0 of 5 names "das 5 linhas", and 3 of 5 says
    // "depois de 3 das 5 linhas".
    if (lidos == 0 && total == 1) return motivo + "antes da linha " + parte.Nome;
    if (lidos == 0) return motivo + "antes das " + std::to_string(total) + " linhas " + parte.Nome;
    return motivo + "depois de " + std::to_string(lidos) + " das " + std::to_string(total) + " linhas " + parte.Nome;
}

std::string MotivoDoNumero(std::int64_t numero, std::string_view corrida, bool real, const ParteDoArquivo& parte)
{
    std::string motivo = Linha(numero) + TextoEncontrado(corrida);
    // The run was already refused as a number, so one with the right form can only be out of
    // range. This goes first, as the hints below are about form.
    if (!real && TemFormaDeInteiro(corrida)) return motivo + " passa do maior número inteiro, 2147483647";
    if (real && TemFormaDeReal(corrida)) return motivo + " passa do maior número real aceito";
    motivo += real ? " não é um número real" : " não é um número inteiro";
    // Asked only where a real is due, since a point would not make "2,5" an integer. It wins over
    // the next hint: "2,5-3" is told of the comma.
    if (real && TemVirgulaDecimal(corrida)) return motivo + " — use ponto como separador decimal";
    if (TemValoresJuntos(corrida)) return motivo + " — faltou um branco entre dois valores?";
    // With a count of 5 over 4 rows, the fifth record starts at the next header.
    if (PareceCabecalho(corrida))
        return motivo + " — parece um cabeçalho: há menos linhas " + parte.Nome + " do que diz a quantidade";
    return motivo;
}

std::string MotivoDoSistemaNaLinha(std::int64_t numero, std::string_view mensagem)
{
    std::string motivo = Linha(numero) + std::string(mensagem);
    // "Não foi possível ler" goes on after the colon.
    const std::size_t inicio = Linha(numero).size();
    // Lowers only A to Z, by the fixed distance between the cases in ASCII; an accented capital
    // stays as it is. The size test covers an empty message.
    if (motivo.size() > inicio && motivo[inicio] >= 'A' && motivo[inicio] <= 'Z') motivo[inicio] += 'a' - 'A';
    return motivo;
}
