/*
 * Holds the fixed description of the file's six sections and looks it up by table. SecoesDoArquivo
 * owns the one array, SecaoDe searches it and LarguraNoArquivo searches the fields of the section
 * found. The array's order is the file's order, so a new entry must go in at its place.
 */
#include "arquivos/SecoesArquivo.h"

#include <stdexcept>

#include "calculo/Modelo.h"

using namespace RotinasCalculo;

const std::array<SecaoArquivo, 6>& SecoesDoArquivo()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. Entries are filled by position, in the order of SecaoArquivo's fields.
    static const std::array<SecaoArquivo, 6> secoes{{
        {Tabela::Nos, "COORDENADAS DOS NÓS", "", "", "das coordenadas dos nós", "nós", "nó",
         "falta a linha do título (linha 2)?", MaxNos, {{NumeroDaLinha, 5}, {1, 15}, {2, 15}}, "Nós", "nós"},
        {Tabela::Barras, "INCIDÊNCIAS DAS BARRAS", "INCIDÊNCIAS", "Erro nas incidências das barras ",
         "das incidências das barras", "barras", "barra", "confira a quantidade de nós", MaxBarras,
         {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}}, "Barras", "barras"},
        {Tabela::Materiais, "PROPRIEDADES ELÁSTICAS", "ELÁSTICAS", "Erro nas propriedades elásticas ",
         "das propriedades elásticas", "materiais", "material", "confira a quantidade de barras", MaxMateriais,
         {{0, 10}, {1, 20}}, "Materiais", "materiais"},
        {Tabela::Secoes, "PROPRIEDADES SEÇÕES", "SEÇÕES", "Erro nas propriedades da seção ",
         "das propriedades das seções", "seções", "seção", "confira a quantidade de materiais", MaxSecoes,
         {{0, 10}, {1, 20}}, "Seções", "seções"},
        {Tabela::Apoios, "CONDIÇÕES DE CONTORNO", "CONDIÇÕES", "Erro nas condições de contorno ",
         "das condições de contorno", "nós restringidos", "", "confira a quantidade de seções", MaxApoios,
         {{1, 3}, {2, 5}, {3, 12}, {4, 12}}, "Apoios", "apoios"},
        {Tabela::Cargas, "CARREGAMENTO", "CARREGAMENTO", "Erro no carregamento ", "do carregamento",
         "casos de carga", "", "confira a quantidade de nós restringidos", MaxCasosCarga, {{1, 10}, {2, 15}, {3, 15}},
         "Carregamento", "cargas"},
    }};
    return secoes;
}

const SecaoArquivo& SecaoDe(Tabela t)
{
    for (const SecaoArquivo& s : SecoesDoArquivo())
        if (s.tabela == t) return s;
    // Reached only by a Tabela value that has no entry above.
    throw std::invalid_argument("tabela desconhecida");
}

int LarguraNoArquivo(Tabela t, int coluna)
{
    // For nodes, column 1 gives 15 and column 0 gives 0, because the row number is listed under
    // NumeroDaLinha (-1).
    for (const CampoRegistro& c : SecaoDe(t).campos)
        if (c.coluna == coluna) return c.largura;
    return 0;
}
