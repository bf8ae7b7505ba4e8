// Open → save → open → save gives two identical files, for every data file
// the reader reads whole: the samples, the fuzz seeds and generated
// structures written in every form the reader accepts. When the read-back
// of the first save is whole, it also shows in the tables exactly what the
// first read showed: a save loses nothing.
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "arquivos/Escritor.h"
#include "calculo/Modelo.h"

using namespace RotinasCalculo;

namespace {

// Everything the window shows of the input, for comparisons.
std::vector<std::string> Quadro(const EstadoEntrada& e)
{
    std::vector<std::string> q{e.Configuracao.Titulo, e.Edit8};
    for (const Tabela t : TodasAsTabelas) {
        q.push_back("caixa " + e.Caixa(t).Texto);
        const TabelaEntrada& g = e.Grade(t);
        for (int l = 0; l < g.NumLinhas(); ++l)
            for (int c = 0; c < g.NumColunas(); ++c) q.push_back(g.Celula(c, l));
    }
    return q;
}

// How a data file fares through open → save → open → save.
enum class Ida {
    NaoLido,  // the original stops the reader: no property to check
    Inteiro,  // the save reads back whole
    Parado,   // the save reports a value wider than its field, or its read-back stops
};

// Opens `origem`, saves twice and compares; the first saved file goes to
// *salvo when the original reads whole.
Ida ConfereIdaEVolta(const std::string& origem, const PastaTemporaria& pasta, std::string* salvo = nullptr)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    const FuncaoAviso ignora = [](const std::string&) {};
    std::int32_t NumErro = 0;
    Abrir(estado, origem, NumErro, ignora);
    if (NumErro != 0) return Ida::NaoLido;
    const auto quadro = Quadro(estado);
    // Each save to a new name, written even when its read-back stops.
    const auto salva = [&](const std::string& nome) {
        std::filesystem::remove(pasta.Caminho(nome));
        try {
            Salvar(estado, pasta.Caminho(nome), ignora);
            return true;
        } catch (const ErroCamposJuntos&) {
            return false;
        } catch (const ErroReleitura&) {
            return false;
        }
    };
    const bool primeiraInteira = salva("a.dat");
    if (primeiraInteira) {
        EXPECT_EQ(Quadro(estado), quadro) << origem;
    }
    const bool segundaInteira = salva("b.dat");
    EXPECT_EQ(primeiraInteira, segundaInteira) << origem;
    const std::string a = LeBytes(pasta.Caminho("a.dat"));
    EXPECT_EQ(a, LeBytes(pasta.Caminho("b.dat"))) << origem;
    if (salvo) *salvo = a;
    return primeiraInteira ? Ida::Inteiro : Ida::Parado;
}

TEST(IdaEVolta, ExemplosESementesDoFuzz)
{
    const struct {
        std::string arquivo;
        Ida esperado;
        bool igualAoOriginal;  // in the program's own layout: back byte for byte
    } casos[] = {
        {Exemplo("trelica-exemplo.dat"), Ida::Inteiro, true},
        {Exemplo("tres-barras.dat"), Ida::Inteiro, true},
        {Exemplo("ponte.dat"), Ida::Inteiro, true},
        // Three load cases, all kept; its records are not in the program's
        // own widths, so it only has to settle.
        {Exemplo("limite.dat"), Ida::Inteiro, false},
        {DadoTeste("barras-sem-palavra-chave.dat"), Ida::Inteiro, false},
        // Its last load, 1.23456789012E014 in the reader's form, would join
        // the 10 before it into another valid number.
        {DadoTeste("carga-larga-no-fim.dat"), Ida::Parado, false},
        {DadoTeste("contagem-com-branco.dat"), Ida::NaoLido, false},
        {DadoTeste("inteiro-enorme.dat"), Ida::NaoLido, false},
        {DadoTeste("real-1e5000.dat"), Ida::NaoLido, false},
        {DadoTeste("roletes-e-no-alinhado.dat"), Ida::Inteiro, true},
        {DadoTeste("truncado.dat"), Ida::NaoLido, false},
        {DadoTeste("virgula-decimal.dat"), Ida::NaoLido, false},
    };
    PastaTemporaria pasta;
    std::vector<std::string> nomes;
    for (const auto& c : casos) {
        std::string salvo;
        EXPECT_EQ(ConfereIdaEVolta(c.arquivo, pasta, &salvo), c.esperado) << c.arquivo;
        if (c.igualAoOriginal) {
            EXPECT_EQ(salvo, LeBytes(c.arquivo)) << c.arquivo;
        }
        nomes.push_back(std::filesystem::path(c.arquivo).filename().string());
    }
    // Every sample and every seed has its row above.
    std::vector<std::string> presentes = ArquivosDaPasta(Exemplo(""));
    const std::vector<std::string> dados = ArquivosDaPasta(DadoTeste(""));
    presentes.insert(presentes.end(), dados.begin(), dados.end());
    std::sort(nomes.begin(), nomes.end());
    std::sort(presentes.begin(), presentes.end());
    EXPECT_EQ(nomes, presentes);
}

// A random structure as a data file written by hand or by another program:
// LF or CR LF, blanks and tabs anywhere between fields, records out of
// order or spread over lines, text after a record, blank lines between
// records, every form of number, titles with any Windows-1252 character.
class GeradorArquivo {
public:
    explicit GeradorArquivo(unsigned semente) : sorte_(semente) {}

    std::string Gera()
    {
        fimDeLinha_ = Chance(0.5) ? "\r\n" : "\n";
        std::string f = Linha(Chance(0.9) ? "TRELIÇA" : Titulo()) + Linha(Titulo());
        const int nos = Quantidade(20, MaxNos);
        f += Cabecalho("COORDENADAS DOS NÓS", nos);
        for (const int n : Ordem(nos)) f += Registro({std::to_string(n), Real(), Real()});
        const int barras = Quantidade(30, MaxBarras);
        f += Cabecalho(Chance(0.05) ? "BARRAS" : "INCIDÊNCIAS DAS BARRAS", barras);
        for (const int b : Ordem(barras))
            f += Registro({std::to_string(b), Inteiro(nos), Inteiro(nos), Inteiro(MaxSecoes), Inteiro(MaxMateriais)});
        const int materiais = Quantidade(MaxMateriais, MaxMateriais);
        f += Cabecalho("PROPRIEDADES ELÁSTICAS", materiais);
        for (const int m : Ordem(materiais)) f += Registro({std::to_string(m), Real()});
        const int secoes = Quantidade(MaxSecoes, MaxSecoes);
        f += Cabecalho("PROPRIEDADES SEÇÕES", secoes);
        for (const int s : Ordem(secoes)) f += Registro({std::to_string(s), Real()});
        const int apoios = Quantidade(10, MaxApoios);
        f += Cabecalho("CONDIÇÕES DE CONTORNO", apoios);
        static const char* const Codigos[] = {"11", "10", "01", "00", "1", "0", "111", "-3"};
        for (int i = 1; i <= apoios; ++i) f += Registro({Inteiro(nos), Codigos[Entre(0, 7)], Real(), Real()});
        const int casos = Entre(0, MaxCasosCarga);
        f += Cabecalho("CARREGAMENTO", casos);
        for (int q = 1; q <= casos; ++q) {
            const int cargas = Quantidade(8, MaxNosCarregados);
            f += Linha(Titulo() + (Chance(0.5) ? " = " : "=") + std::string(Entre(0, 2), ' ') + std::to_string(cargas));
            for (int j = 1; j <= cargas; ++j) f += Registro({Inteiro(nos), Real(), Real()});
        }
        if (Chance(0.1)) f += "resto ignorado";
        if (Chance(0.1) && f.size() > 4) f.resize(f.size() - Entre(1, 4));  // ends inside the last record
        return f;
    }

private:
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(sorte_); }
    std::string Linha(const std::string& utf8) { return Cp1252(utf8) + fimDeLinha_; }

    int Quantidade(int usual, int capacidade) { return Chance(0.1) ? Entre(0, capacidade) : Entre(0, usual); }

    std::string Cabecalho(const std::string& chave, int n)
    {
        return Linha(chave + " =" + std::string(Entre(0, 6), ' ') + std::to_string(n));
    }

    // 1..n, shuffled now and then.
    std::vector<int> Ordem(int n)
    {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i) v[i] = i + 1;
        if (Chance(0.3)) std::shuffle(v.begin(), v.end(), sorte_);
        return v;
    }

    std::string Registro(const std::vector<std::string>& campos)
    {
        std::string r = Chance(0.05) ? fimDeLinha_ : "";
        for (const auto& c : campos) {
            if (Chance(0.03)) r += fimDeLinha_;
            r += std::string(Entre(0, 3), ' ') + (Chance(0.1) ? "\t" : " ") + c;
        }
        if (Chance(0.05)) r += "  sobra 1,5";
        return r + fimDeLinha_;
    }

    std::string Inteiro(int maximo)
    {
        if (Chance(0.02)) return Chance(0.9) ? "-4" : "2147483647";
        std::string r = Chance(0.1) ? "+" : "";
        r += std::to_string(Entre(1, std::max(1, maximo)));
        return r;
    }

    std::string Real()
    {
        // Now and then a value whose reader's form is wider than some field:
        // 3.14159265359, 9.99999999996E-4941, -0.000123456789012, -5.12345E-025.
        static const char* const Largos[] = {"3.14159265358979323846", "1e-4940", "-1.23456789012e-4", "-5.12345e-25"};
        if (Chance(0.005)) return Largos[Entre(0, 3)];
        static const char* const Formas[] = {"0", "-0", "7.", ".5", "+4", "2.1E012", "1.5e-5", "1e20", "-1e-300",
                                             "1e-4900", "0.0001", "999999999999.5", "12345678901"};
        switch (Entre(0, 3)) {
        case 0: return Formas[Entre(0, 12)];
        case 1: return std::to_string(Entre(-1000, 1000));
        case 2: return std::to_string(Entre(-99999, 99999)) + "." + std::to_string(Entre(0, 999));
        default: return std::to_string(Entre(1, 9)) + "." + std::to_string(Entre(0, 99)) + (Chance(0.5) ? "E" : "e") +
                        std::to_string(Entre(-30, 30));
        }
    }

    // Any text without "=", a line end or the end-of-file byte 1A.
    std::string Titulo()
    {
        static const char* const Pedacos[] = {"Ponte", " ", "  ", "ção", "€", "Ÿ", "\xC2\x81", "\t", "-", "é", "ÿ", "2"};
        std::string t;
        for (int i = Entre(0, 6); i > 0; --i) t += Pedacos[Entre(0, 11)];
        return t;
    }

    std::mt19937 sorte_;
    std::string fimDeLinha_;
};

TEST(IdaEVolta, EstruturasGeradas)
{
    PastaTemporaria pasta;
    std::map<Ida, int> totais;
    for (unsigned semente = 1; semente <= 300; ++semente) {
        GravaBytes(pasta.Caminho("original.dat"), GeradorArquivo(semente).Gera());
        ++totais[ConfereIdaEVolta(pasta.Caminho("original.dat"), pasta)];
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "semente " << semente;
            break;
        }
    }
    // Most of them read whole and read back whole; some values grow wider
    // than their fields in the reader's form and stop the read-back.
    RecordProperty("inteiros", totais[Ida::Inteiro]);
    RecordProperty("parados", totais[Ida::Parado]);
    RecordProperty("naoLidos", totais[Ida::NaoLido]);
    EXPECT_GT(totais[Ida::Inteiro], 100);
    EXPECT_GT(totais[Ida::Parado], 10);
    EXPECT_LT(totais[Ida::NaoLido], 50);
}

} // namespace
