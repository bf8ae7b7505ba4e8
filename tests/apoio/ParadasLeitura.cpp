/*
 * Builds faulty input files and pairs each with the stop expected when it is read. Every case
 * starts from one valid 20-line example, changes it through a small function on its lines, and is
 * then encoded to bytes, so that a case differs from a readable file only in the fault it names.
 * The expected messages quote line numbers of that example, which ties the table to its exact
 * layout: a line added to or taken from the example moves the numbers in the cases after it.
 */
#include "ParadasLeitura.h"

#include <functional>

#include "ApoioTestes.h"

// Returns a new vector on each call, so a caller may change its copy without touching another
// case. The text is UTF-8 here and carries no line ends; `Arquivo` adds both the encoding and the
// ends.
std::vector<std::string> LinhasDoExemplo()
{
    return {
        "TRELIÇA",                                    // 1
        "Treliça de exemplo",                         // 2
        "COORDENADAS DOS NÓS =     3",                // 3
        "    1              0              0",        // 4
        "    2              4              0",        // 5
        "    3              2              3",        // 6
        "INCIDÊNCIAS DAS BARRAS =     3",             // 7
        "       1       1       2       1       1",   // 8
        "       2       2       3       1       1",   // 9
        "       3       1       3       1       1",   // 10
        "PROPRIEDADES ELÁSTICAS =     1",             // 11
        "         1                 200",             // 12
        "PROPRIEDADES SEÇÕES =     1",                // 13
        "         1               0.001",             // 14
        "CONDIÇÕES DE CONTORNO =     2",              // 15
        "  1   11           0           0",           // 16
        "  2   01           0           0",           // 17
        "CARREGAMENTO =     1",                       // 18
        "----Carregamento ---- = 1",                  // 19
        "         3             10            -20",   // 20
    };
}

namespace {

// The example changed by `muda`, in Windows-1252 with CR LF (or LF alone);
// a line that begins with "\x01" is written as raw bytes.
std::string Arquivo(const std::function<void(std::vector<std::string>&)>& muda, const char* fim = "\r\n")
{
    std::vector<std::string> linhas = LinhasDoExemplo();
    muda(linhas);
    std::string bytes;
    // rfind with position 0 tests only the start of the line. The marker is dropped and the rest
    // kept byte for byte, which lets a case hold what Cp1252 would convert: "Ê" stays as C3 8A
    // instead of becoming CA. The line end follows every line, the last one too.
    for (const auto& l : linhas) bytes += (l.rfind("\x01", 0) == 0 ? l.substr(1) : Cp1252(l)) + fim;
    return bytes;
}

// Line n (from 1) becomes `texto`.
std::function<void(std::vector<std::string>&)> Troca(std::size_t n, std::string texto)
{
    // `n` and `texto` are captured by value because the function runs after this call has
    // returned. `n` must be from 1 to the number of lines; the index is not checked.
    return [n, texto](std::vector<std::string>& l) { l[n - 1] = texto; };
}

// The file ends after line n.
std::function<void(std::vector<std::string>&)> AteALinha(std::size_t n)
{
    // Meant for an `n` below 20: a larger one would make resize add empty lines instead of
    // cutting.
    return [n](std::vector<std::string>& l) { l.resize(n); };
}

} // namespace

// Each row holds a name, the bytes of the file, a number, the message and a flag. The number
// follows the part being read at the stop: 2 for nodes, 3 for bars, 4 for materials, 5 for
// sections, 6 for restraints, 7 for loads. The flag is true just where a part's header, other than
// the first, is not found in its place; a header that is recognised but has a bad count gives
// false.
std::vector<ParadaDeLeituraEsperada> ParadasDeLeitura()
{
    return {
        {"vírgula decimal", Arquivo(Troca(12, "         1               2,1E8")), 4,
         "linha 12: \"2,1E8\" não é um número real — use ponto como separador decimal", false},
        {"vírgula decimal, fins de linha LF", Arquivo(Troca(12, "         1               2,1E8"), "\n"), 4,
         "linha 12: \"2,1E8\" não é um número real — use ponto como separador decimal", false},
        {"letras num real", Arquivo(Troca(4, "    1              0            abc")), 2,
         "linha 4: \"abc\" não é um número real", false},
        {"181 nós", Arquivo(Troca(3, "COORDENADAS DOS NÓS =   181")), 2, "linha 3: 181 nós passam do limite de 180", false},
        {"501 barras", Arquivo(Troca(7, "INCIDÊNCIAS DAS BARRAS =   501")), 3,
         "linha 7: 501 barras passam do limite de 500", false},
        {"11 materiais", Arquivo(Troca(11, "PROPRIEDADES ELÁSTICAS =    11")), 4,
         "linha 11: 11 materiais passam do limite de 10", false},
        {"6 seções", Arquivo(Troca(13, "PROPRIEDADES SEÇÕES =     6")), 5, "linha 13: 6 seções passam do limite de 5",
         false},
        {"quantidade além de 32 bits", Arquivo(Troca(15, "CONDIÇÕES DE CONTORNO = 99999999999")), 6,
         "linha 15: 99999999999 nós restringidos passam do limite de 50", false},
        {"4 casos", Arquivo(Troca(18, "CARREGAMENTO =     4")), 7, "linha 18: 4 casos de carga passam do limite de 3",
         false},
        {"51 nós carregados", Arquivo(Troca(19, "Carga = 51")), 7, "linha 19: 51 nós carregados passam do limite de 50",
         false},
        {"quantidade negativa", Arquivo(Troca(11, "PROPRIEDADES ELÁSTICAS =    -1")), 4,
         "linha 11: a quantidade de materiais não pode ser negativa: -1", false},
        {"fim antes das barras", Arquivo(AteALinha(6)), 3, "linha 7: fim do arquivo antes das incidências das barras",
         true},
        {"fim no meio dos nós", Arquivo(AteALinha(5)), 2,
         "linha 6: fim do arquivo depois de 2 das 3 linhas das coordenadas dos nós", false},
        {"fim antes do caso 2", Arquivo(Troca(18, "CARREGAMENTO =     2")), 7,
         "linha 21: fim do arquivo antes do caso de carga 2", false},
        {"cabeçalho sem acentos", Arquivo(Troca(3, "COORDENADAS DOS NOS")), 2,
         "linha 3: \"COORDENADAS DOS NOS\" não é o cabeçalho esperado \"COORDENADAS DOS NÓS = n\" — o cabeçalho "
         "perdeu os acentos: escreva-o com eles, em Windows-1252 (ANSI)",
         false},
        {"cabeçalho em UTF-8", Arquivo(Troca(7, "\x01INCID\xC3\x8ANCIAS DAS BARRAS")), 3,
         "linha 7: \"INCIDÃŠNCIAS DAS BARRAS\" não é o cabeçalho esperado \"INCIDÊNCIAS DAS BARRAS = n\" — o arquivo "
         "parece estar em UTF-8: salve-o em Windows-1252 (ANSI)",
         true},
        {"cabeçalho em outra codificação", Arquivo(Troca(13, "\x01PROPRIEDADES SE\x80\xE5" "ES")), 5,
         "linha 13: \"PROPRIEDADES SE€åES\" não é o cabeçalho esperado \"PROPRIEDADES SEÇÕES = n\" — o arquivo parece "
         "estar em outra codificação: salve-o em Windows-1252 (ANSI)",
         true},
        {"branco depois da quantidade", Arquivo(Troca(3, "COORDENADAS DOS NÓS =     3 ")), 2,
         "linha 3: a quantidade de nós \"3 \" não é um número inteiro — apague o que vem depois do número (brancos, "
         "tabulações)",
         false},
        {"tabulação antes da quantidade", Arquivo(Troca(3, "COORDENADAS DOS NÓS =\t3")), 2,
         "linha 3: a quantidade de nós \"\t3\" não é um número inteiro — troque a tabulação antes do número por brancos",
         false},
        {"só brancos depois do igual", Arquivo(Troca(3, "COORDENADAS DOS NÓS =     ")), 2,
         "linha 3: a quantidade de nós \"\" não é um número inteiro", false},
        {"linha em branco no lugar do cabeçalho",
         Arquivo([](std::vector<std::string>& l) { l.insert(l.begin() + 6, ""); }), 3,
         "linha 7: linha em branco onde se espera \"INCIDÊNCIAS DAS BARRAS = n\"", true},
        {"mais linhas de nós que a quantidade", Arquivo(Troca(3, "COORDENADAS DOS NÓS =     2")), 3,
         "linha 6: \"    3              2              3\" não é o cabeçalho esperado \"INCIDÊNCIAS DAS BARRAS = n\" — "
         "parece uma linha de dados: confira a quantidade de nós",
         true},
        {"menos linhas de nós que a quantidade", Arquivo(Troca(3, "COORDENADAS DOS NÓS =     4")), 2,
         "linha 7: \"INCIDÊNCIAS\" não é um número inteiro — parece um cabeçalho: há menos linhas das coordenadas dos "
         "nós do que diz a quantidade",
         false},
        {"nó além do limite", Arquivo(Troca(4, "  181              0              0")), 2,
         "linha 4: nó número 181 passa do limite de 180 nós", false},
        {"barra 0", Arquivo(Troca(8, "       0       1       2       1       1")), 3,
         "linha 8: barra número 0 — a numeração começa em 1", false},
        {"dois valores juntos", Arquivo(Troca(5, "    2-0.000123456789012              0")), 2,
         "linha 5: \"2-0.000123456789012\" não é um número inteiro — faltou um branco entre dois valores?", false},
        {"inteiro além de 32 bits", Arquivo(Troca(10, "       3       1 99999999999999       1       1")), 3,
         "linha 10: \"99999999999999\" passa do maior número inteiro, 2147483647", false},
        {"real além do alcance", Arquivo(Troca(14, "         1              1e5000")), 5,
         "linha 14: \"1e5000\" passa do maior número real aceito", false},
        {"caso sem \"=\"", Arquivo(Troca(19, "Carga")), 7,
         "linha 19: \"Carga\" não é a linha esperada do caso de carga 1, \"título = n\"", false},
        {"texto longo cortado", Arquivo(Troca(3, "COORDENADAS DOS NÓS, TODOS OS QUE A TRELIÇA TEM")), 2,
         "linha 3: \"COORDENADAS DOS NÓS, TODOS OS QUE A TREL…\" não é o cabeçalho esperado \"COORDENADAS DOS NÓS = "
         "n\"",
         false},
    };
}
