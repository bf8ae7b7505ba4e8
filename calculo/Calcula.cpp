#include "calculo/Calcula.h"

#include "calculo/Analise.h"
#include "calculo/Resultados.h"
#include "calculo/Verificacao.h"
#include "sistema/Caminho.h"
#include "texto/Erros.h"

namespace RotinasCalculo {

std::string NomeRelatorio(const std::string& NomeArquivoAtual)
{
    const auto barra = NomeArquivoAtual.rfind('/');
    const auto inicioDoNome = barra == std::string::npos ? 0 : barra + 1;
    const auto ponto = NomeArquivoAtual.find('.', inicioDoNome + 1);
    return NomeArquivoAtual.substr(0, ponto) + ".sai";
}

namespace {

struct Etapa {
    const char* nome;
    void (*executa)();
};

constexpr Etapa Etapas[] = {
    {"MontaPerfil", MontaPerfil},   {"MontaRigidez", MontaRigidez},     {"MontaCargas", MontaCargas},
    {"AplicaApoios", AplicaApoios}, {"ResolveSistema", ResolveSistema}, {"EsforcosBarras", EsforcosBarras},
};

// The six steps on the open report, on a prepared analysis (the
// floating-point flags cleared); the flags are tested after each step, on
// what it stored.
void ExecutaEtapas()
{
    PreparaAnalise();
    for (const Etapa& etapa : Etapas) {
        etapa.executa();
        VerificaPontoFlutuante(etapa.nome);
    }
}

// Closes the report after a failure, keeping what reached it; a second
// failure on the way is dropped, the first one is what the user hears of.
void FechaAposFalha()
{
    try {
        if (ArquivoSaida) ArquivoSaida->Fecha();
    } catch (const std::exception&) {
    }
    ArquivoSaida.reset();
}

} // namespace

std::string Calcula(const std::string& NomeArquivoAtual)
{
    Resultados.Completos = false;
    if (NomeArquivoAtual.empty()) throw ErroAnalise("Nenhum arquivo de dados aberto");
    const std::string relatorio = NomeRelatorio(NomeArquivoAtual);
    // The report takes its name's place: refused when the data file is
    // read through that name (the same name, or a link on the way to it).
    if (CaminhoPassaPor(NomeArquivoAtual, relatorio))
        throw ErroAnalise("O relatório \"" + relatorio + "\" substituiria o próprio arquivo de dados");
    VerificaDados();
    try {
        ArquivoSaida.reset();
        ArquivoSaida.emplace(relatorio, ArquivoTextoEscrita::Modo::Troca);
        ExecutaEtapas();
        ArquivoSaida->Fecha();
        ArquivoSaida.reset();
        Resultados.Completos = true;
    } catch (const ErroAnalise&) {
        FechaAposFalha();
        throw;
    } catch (const std::exception& e) {
        FechaAposFalha();
        throw ErroAnalise(TextoDaFalha(e));
    }
    return relatorio;
}

} // namespace RotinasCalculo
