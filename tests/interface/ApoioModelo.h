#pragma once
// The tab "Modelo" driven as a person drives it: clicks on the view at the
// pixels of model points, keys to the widget that has the focus, the forms
// answered by typing in them; every click and keystroke counted.
#include <functional>
#include <memory>

#include <QDialog>
#include <QString>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "desenho/EsbocoEstrutura.h"
#include "edicao/ApoioEdicao.h"
#include "interface/ApoioJanela.h"
#include "texto/Real.h"

class VistaModelo;

class AbaModelo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tab shown by a click on it, laid out.
    void MostraAba();
    VistaModelo& Vista();
    EstadoEntrada& Estado() { return p->janela.Estado(); }
    const EsbocoEstrutura& Esboco();
    QString MensagemDaBarra();

    // The view's pixel of a model point.
    QPoint Pixel(Real x, Real y);
    void Clica(Real x, Real y, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    void ClicaNoNo(int no);
    void DuploClique(Real x, Real y);
    void Arrasta(Real x0, Real y0, Real x1, Real y1, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    // A key to the widget that has the focus; a text typed there, key by key.
    void Tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    void Digita(const QString& texto);
    // What the person does in the next form (answered as it shows); a form
    // answered with Return alone by default.
    void NoFormulario(std::function<void(QDialog&)> resposta);
    // In a form: a key to its focused field, a text typed there, a click.
    void TeclaNoFormulario(QDialog& f, int tecla);
    void DigitaNoFormulario(QDialog& f, const QString& texto);
    void ClicaNoFormulario(QDialog& f, const char* nome);

    // Saves through Ctrl+S and the save dialog, the name typed and Return.
    void SalvaComo(const QString& nome);

    std::unique_ptr<ConfiguracoesTemporarias> configuracoes;
    std::unique_ptr<PastaAtualTemporaria> pasta;
    std::unique_ptr<Programa> p;
    int acoes = 0;  // clicks and keystrokes
};

// ForcasPorCoordenadas and ConfereMesmasForcas: edicao/ApoioEdicao.h.
