#pragma once
// Which data file the truss model holds. A read overwrites the model in
// place: a whole read (or a save, whose read-back is a read) makes it hold
// that file; a read that stops leaves a mixture of that file and the one
// before; a file that cannot be opened or written leaves it as it was. The
// commands that use the model (Calcula and the drawing) ask here whether it
// holds the current data file before they use it.
#include <cstdint>
#include <optional>
#include <string>

#include "comandos/Comandos.h"

class ModeloDoArquivo {
public:
    // The current data file, set before it is read or written.
    void DefineAtual(std::string nome) { atual_ = std::move(nome); }
    const std::string& Atual() const { return atual_; }

    // What reading (ExecutaAbrir) or saving (ExecutaSalvar) the file `nome`
    // left in the model.
    void Registra(const std::string& nome, const ResultadoComando& resultado);

    // A new structure: no current file, the model at zero.
    void Novo();

    // The model filled from the tables of a new structure, not from a file
    // (a standard truss just made, CarregaEntradaNoModelo): the commands may
    // draw it before it has a name. Novo, and a read or a save that changed
    // the model, make it hold something else again.
    void RegistraEntrada() { entrada_ = true; }
    bool ContemEntrada() const { return entrada_; }

    // Whether the model holds the current data file; true too when there is
    // no current file and no read has left a mixture (the model then holds
    // what the program started with).
    bool Confere() const;

    // Whether the read of the current data file stopped part way: the
    // tables then hold a mixture of it and the file before, not its contents.
    bool AtualInterrompido() const { return interrupcao_ && interrupcao_->nome == atual_; }
    // What the user is told of such tables before they are saved.
    std::string AvisoDeMistura() const;

    // Why the model may not be used `paraQue` ("calcular", "desenhar"), as
    // the user is told; empty when Confere().
    std::string Recusa(const std::string& paraQue) const;

private:
    struct Interrupcao {
        std::string nome;
        std::int32_t NumErro;
    };

    std::string atual_;
    std::string lido_;                       // the file the model holds whole
    std::optional<Interrupcao> interrupcao_;  // the read that left a mixture
    bool entrada_ = false;                    // the model holds the tables, not a file
};
