/*
 * Compares two names, the current file and the one last read whole, to tell whether the model may
 * be used; the record of a stopped read overrides that comparison.
 */
#include "comandos/ModeloDoArquivo.h"

// A failure with NumErro zero matches neither branch and changes nothing: with a.dat read whole, a
// b.dat that cannot be opened leaves lido_ at a.dat, so Confere() is false while b.dat is current.
void ModeloDoArquivo::Registra(const std::string& nome, const ResultadoComando& resultado)
{
    // A drawing that failed after the open command's read leaves the read whole.
    if (resultado.Concluido() || resultado.desfecho == Desfecho::DesenhoFalhou) {
        lido_ = nome;
        interrupcao_.reset();
        entrada_ = false;
    } else if (resultado.NumErro != 0) {
        lido_.clear();
        interrupcao_ = Interrupcao{nome, resultado.NumErro};
        entrada_ = false;
    }
}

void ModeloDoArquivo::Novo()
{
    atual_.clear();
    lido_.clear();
    interrupcao_.reset();
    entrada_ = false;
}

bool ModeloDoArquivo::Confere() const
{
    // Tested first because a stopped read clears lido_, which would then equal an empty atual_.
    if (interrupcao_) return false;
    return atual_ == lido_;
}

std::string ModeloDoArquivo::Recusa(const std::string& paraQue) const
{
    if (Confere()) return {};
    if (interrupcao_)
        return "A leitura de " + interrupcao_->nome + " foi interrompida na etapa " +
               std::to_string(interrupcao_->NumErro) + " (" + NomeEtapa(interrupcao_->NumErro) +
               "). Corrija o arquivo ou salve as tabelas antes de " + paraQue + ".";
    return "O arquivo " + atual_ + " não foi lido. Abra-o ou salve as tabelas antes de " + paraQue + ".";
}

std::string ModeloDoArquivo::AvisoDeMistura() const
{
    return "A leitura de " + atual_ +
           " foi interrompida: as tabelas não são o conteúdo desse arquivo. Salvá-las com esse nome substitui o "
           "arquivo.";
}
