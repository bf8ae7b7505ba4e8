#pragma once
// The data file reader: reads one data file into the truss model, puts its
// title line into the drawing settings, and fills the six input tables from
// the model, every load case with its own title, count and rows (a file
// without load cases gives one empty case), case 1 shown.
#include <cstdint>
#include <functional>
#include <string>

#include "entrada/EstadoEntrada.h"

// Shows a message and waits for the user (a header line without its keyword).
using FuncaoAviso = std::function<void(const std::string& mensagem)>;

// What a read fills: the model and the six input tables, as the window
// reads; or the model alone, for a command that only analyses, checks or
// draws it (formatting every number back into a table is a tenth of a
// quick command's work). The titles are read either way.
enum class DestinoLeitura { ModeloETabelas, SoModelo };

// NumErro, before each step, is the step's number; 0 once the whole file is
// read and the tables are filled:
//   1 LerCabecalho, 2 LerCoordenadas, 3 LerIncidencias, 4 LerPropElasticas,
//   5 LerPropSecoes, 6 LerCondicoesContorno, 7 LerCarregamento.
// A value that cannot be read (not a number, a count out of the model's
// capacity, a row number outside 1..capacity, the end of the file where a
// line is due) ends the read with NumErro at its step: the file is closed,
// the tables are left as they were, and the model holds what was read so
// far. So do a file or a line beyond the reader's bounds
// (ArquivoTextoLeitura) and an allocation that fails. Every stop gives
// `motivo`, when asked for, the line that tells where and why
// (ParadaLeitura.h: "linha 12: \"2,1E8\" não é um número real — use ponto
// como separador decimal"; "A linha 2 passa de 65536 caracteres, ...");
// a whole read leaves it empty. A file that cannot be opened, or is not a
// regular file, throws ErroEntradaSaida and changes nothing.
void Abrir(EstadoEntrada& estado, const std::string& NomeArquivo, std::int32_t& NumErro,
           const FuncaoAviso& aviso, std::string* motivo = nullptr,
           DestinoLeitura destino = DestinoLeitura::ModeloETabelas);

// The name of a step: "LerCoordenadas" for 2.
std::string NomeEtapa(std::int32_t NumErro);

// "Leitura interrompida na etapa N (NOME)".
std::string MensagemLeituraInterrompida(std::int32_t NumErro);
