// The program's sounds and its volume.  The three short sounds are our own
// WAV files, played without waiting; a machine without a sound device goes
// on silently.  The volume is the program's own gain: the sounds play at it
// and the MIDI music of the forecast window follows it (VolumeCambiato).
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class QSoundEffect;

// The volume control as the music panel asks for it.
struct ControlloVolume {
    int32_t Id = 0;  // 1 once found
    uint32_t Minimo = 0;
    uint32_t Massimo = 65535;
    uint32_t Valore = 0;
};

class SuoniProgramma : public QObject {
    Q_OBJECT
public:
    explicit SuoniProgramma(QObject* parent = nullptr);

    // The end-of-development sound: "Notify" when `sceltaSuonoFine` is 1,
    // "Ding" when 0, nothing otherwise.
    void SuonaFineSviluppo(uint8_t sceltaSuonoFine);
    // The sound of files deleted.
    void SuonaCestino();
    // Name of the last sound asked for ("" before any).
    const QString& UltimoSuono() const { return ultimo_; }

    // Fills `controllo` with the program's volume: always found.
    bool TrovaVolumeMixer(ControlloVolume& controllo);
    // Sets the volume to `valore` (Minimo..Massimo of a found control);
    // false, with the reason in EsitoMixer, for a control not found or a
    // value out of range.
    bool ImpostaVolumeMixer(const ControlloVolume& controllo, uint32_t valore);
    int32_t EsitoMixer() const { return esito_; }
    // The gain 0..1 the sounds and the music play at.
    double Guadagno() const { return guadagno_; }

    static constexpr int32_t ErroreParametro = 11;   // a value out of range
    static constexpr int32_t ErroreControllo = 1025; // no such control

signals:
    void VolumeCambiato(double guadagno);

private:
    void Suona(const QString& nome);
    QString ultimo_;
    double guadagno_ = 1.0;
    int32_t esito_ = 0;
};
