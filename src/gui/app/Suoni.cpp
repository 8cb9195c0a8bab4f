#include "gui/app/Suoni.h"

#include <QSoundEffect>
#include <QUrl>

// The sounds are compiled into the static window library; nothing else refers
// to them, so the linker would drop them unless they are registered here.
static void RegistraSuoni() { Q_INIT_RESOURCE(Suoni); }

SuoniProgramma::SuoniProgramma(QObject* parent) : QObject(parent) { RegistraSuoni(); }

void SuoniProgramma::SuonaFineSviluppo(uint8_t sceltaSuonoFine) {
    if (sceltaSuonoFine == 1) Suona("Notify");
    else if (sceltaSuonoFine == 0) Suona("Ding");
}

void SuoniProgramma::SuonaCestino() { Suona("Recycle"); }

void SuoniProgramma::Suona(const QString& nome) {
    ultimo_ = nome;
    // Each sound lives until it has played; without a device it fails quietly.
    auto* effetto = new QSoundEffect(this);
    effetto->setSource(QUrl("qrc:/suoni/" + nome + ".wav"));
    effetto->setVolume(static_cast<float>(guadagno_));
    connect(effetto, &QSoundEffect::playingChanged, effetto, [effetto] {
        if (!effetto->isPlaying()) effetto->deleteLater();
    });
    connect(effetto, &QSoundEffect::statusChanged, effetto, [effetto] {
        if (effetto->status() == QSoundEffect::Ready) effetto->play();
        if (effetto->status() == QSoundEffect::Error) effetto->deleteLater();
    });
}

bool SuoniProgramma::TrovaVolumeMixer(ControlloVolume& controllo) {
    controllo.Id = 1;
    controllo.Minimo = 0;
    controllo.Massimo = 65535;
    controllo.Valore = static_cast<uint32_t>(guadagno_ * 65535.0 + 0.5);
    esito_ = 0;
    return true;
}

bool SuoniProgramma::ImpostaVolumeMixer(const ControlloVolume& controllo, uint32_t valore) {
    if (controllo.Id != 1) {
        esito_ = ErroreControllo;
        return false;
    }
    if (valore < controllo.Minimo || valore > controllo.Massimo) {
        esito_ = ErroreParametro;
        return false;
    }
    esito_ = 0;
    guadagno_ = static_cast<double>(valore) / 65535.0;
    emit VolumeCambiato(guadagno_);
    return true;
}
