#include "entrada/RetratoEntrada.h"

namespace {

// The rows in view, column by column, after a mark of their count: tables
// of different sizes never compare equal by a shift of their cells.
void Acrescenta(std::vector<std::string>& textos, const CaixaContagem& caixa, const TabelaEntrada& grade)
{
    textos.push_back(caixa.Texto);
    textos.push_back(std::to_string(grade.NumLinhas()));
    for (int linha = 1; linha < grade.NumLinhas(); ++linha)
        for (int coluna = 0; coluna < grade.NumColunas(); ++coluna) textos.push_back(grade.Celula(coluna, linha));
}

} // namespace

RetratoEntrada::RetratoEntrada(const EstadoEntrada& estado)
{
    textos_.push_back(estado.Configuracao.Titulo);
    for (const Tabela t : TodasAsTabelas)
        if (t != Tabela::Cargas) Acrescenta(textos_, estado.Caixa(t), estado.Grade(t));
    textos_.push_back(std::to_string(estado.NumCasos()));
    for (int caso = 1; caso <= estado.NumCasos(); ++caso) {
        textos_.push_back(estado.TituloDoCaso(caso));
        Acrescenta(textos_, estado.CaixaDoCaso(caso), estado.GradeDoCaso(caso));
    }
}
