// Installed printers of the tests, in the place of the system's (a test
// machine has none): each prints its jobs into a PDF file of its own with its
// own unprintable margins, so that what it printed can be read back; one can
// take no job (a stopped queue), lose a job at its end, or be removed, and its
// queue can give a reason of its own (the server's state message).
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gui/printing/Stampanti.h"

struct StampanteProva {
    enum Comportamento { Pronta, Ferma, PerdeLavoro };
    QString Nome;
    double MargineMm = 5;
    Comportamento Stato = Pronta;
    std::string File;  // where its jobs go
    int Lavori = 0;    // jobs it took whole
    QString Motivo;    // the queue's own words on its state ("" none)
};

class StampantiProva : public SistemaStampanti {
public:
    // Printers come and go on the test's thread; the printer watch reads their
    // names on a thread of its own, under `elenco_`.
    std::vector<StampanteProva> Stampanti;

    void Aggiungi(StampanteProva s) {
        const std::lock_guard<std::mutex> fermo(elenco_);
        Stampanti.push_back(std::move(s));
    }

    StampanteProva* Trova(const QString& nome) {
        for (StampanteProva& s : Stampanti)
            if (s.Nome == nome) return &s;
        return nullptr;
    }
    const StampanteProva* Trova(const QString& nome) const { return const_cast<StampantiProva*>(this)->Trova(nome); }
    void Rimuovi(const QString& nome) {
        const std::lock_guard<std::mutex> fermo(elenco_);
        std::erase_if(Stampanti, [&](const StampanteProva& s) { return s.Nome == nome; });
    }

    QStringList Installate() const override {
        const std::lock_guard<std::mutex> fermo(elenco_);
        QStringList nomi;
        for (const StampanteProva& s : Stampanti) nomi << s.Nome;
        return nomi;
    }
    QString Predefinita() const override { return Stampanti.empty() ? QString() : Stampanti.front().Nome; }
    std::optional<GuastoStampante> Stato(const QString& nome) const override {
        const StampanteProva* s = Trova(nome);
        if (!s) return GuastoStampante::NonInstallata;
        if (s->Stato == StampanteProva::Ferma) return GuastoStampante::Ferma;
        return std::nullopt;
    }
    void Prepara(QPrinter& stampante, const QString& nome, const QPageSize& carta,
                 QPageLayout::Orientation orientamento) const override {
        const StampanteProva* s = Trova(nome);
        const double m = s ? s->MargineMm : 5;
        stampante.setOutputFormat(QPrinter::PdfFormat);
        if (s) stampante.setOutputFileName(QString::fromStdString(s->File));
        // As a real printer: its unprintable area is the least margin of every page.
        const QMarginsF margini(m, m, m, m);
        stampante.setPageLayout(QPageLayout(carta, orientamento, margini, QPageLayout::Millimeter, margini));
    }
    std::optional<GuastoStampante> FineLavoro(QPrinter&, const QString& nome) const override {
        auto* s = const_cast<StampantiProva*>(this)->Trova(nome);
        if (!s) return GuastoStampante::NonInstallata;
        if (s->Stato == StampanteProva::PerdeLavoro) {
            std::filesystem::remove(s->File);
            return GuastoStampante::NonTerminata;
        }
        ++s->Lavori;
        return std::nullopt;
    }
    QString MotivoCoda(const QString& nome) const override {
        const StampanteProva* s = Trova(nome);
        return s ? s->Motivo : QString();
    }

private:
    mutable std::mutex elenco_;
};

// The test printers in place while it lives; Qt's printers again after.
struct UsaStampantiProva {
    std::shared_ptr<StampantiProva> Sistema = std::make_shared<StampantiProva>();
    UsaStampantiProva() { UsaSistemaStampanti(Sistema); }
    ~UsaStampantiProva() { UsaSistemaStampanti(nullptr); }
    UsaStampantiProva(const UsaStampantiProva&) = delete;
    UsaStampantiProva& operator=(const UsaStampantiProva&) = delete;
    void Aggiungi(const QString& nome, double margineMm, const std::filesystem::path& file) {
        Sistema->Aggiungi({nome, margineMm, StampanteProva::Pronta, file.string(), 0, {}});
    }
};
