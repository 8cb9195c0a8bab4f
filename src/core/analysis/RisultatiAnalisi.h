// The results of the analysis charts of the developed system that outlive
// their windows: reopening a chart shows them at once.  They belong to the
// developed columns, so every development run and every drop of the
// developed result or of the system empties them; they are never saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A row of the distribution of wins: its kind tells the window how to draw
// it (a separator is coloured and has no text).
enum class TipoRigaDistribuzione : uint8_t { Separatore, Classe, SenzaVincita, DiFare };
struct RigaDistribuzione {
    TipoRigaDistribuzione Tipo = TipoRigaDistribuzione::Classe;
    std::array<std::string, 7> Celle;
    bool operator==(const RigaDistribuzione&) const = default;
};

struct BarraGraficoVincite {
    std::string Didascalia;  // the share as the label shows it
    double Alto = 0;         // top of the bar, mm below the top of the chart
    double Altezza = 0;      // height, mm
};

struct RisultatiAnalisi {
    // The last finished win chart (bars 0..5 points); empty when none.
    std::array<BarraGraficoVincite, 6> UltimoGraficoVincite;
    // The table of the last complete distribution of wins (k = 1..5).
    std::vector<RigaDistribuzione> UltimaDistribuzione;
    // How many final columns hold each number 1..50 after the last complete count.
    std::array<int32_t, 51> DistribuzioneNumeri{};

    bool GraficoSalvato() const {
        for (const BarraGraficoVincite& b : UltimoGraficoVincite)
            if (b.Alto > 0) return true;
        return false;
    }
    bool NumeriSalvati() const {
        for (int n = 1; n <= 50; ++n)
            if (DistribuzioneNumeri[static_cast<size_t>(n)] > 0) return true;
        return false;
    }
    void Azzera() { *this = RisultatiAnalisi{}; }

    // A chart or count that ran to its end keeps its result for the next opening.
    void GraficoVinciteCompleto(const std::array<BarraGraficoVincite, 6>& barre) { UltimoGraficoVincite = barre; }
    void DistribuzioneCompleta(const std::vector<RigaDistribuzione>& tabella) { UltimaDistribuzione = tabella; }
    void DistribuzioneNumeriCompleta(const std::array<int32_t, 51>& conteggi) { DistribuzioneNumeri = conteggi; }
};
