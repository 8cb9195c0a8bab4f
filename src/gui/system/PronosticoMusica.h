// The music panel "Musica Midi:" of the forecast window: the pieces of the
// folder midi/, played through a software synthesizer with a General MIDI
// sound font; the volume slider sets the synthesizer's gain.  A machine
// without an audio device shows the list and says that music is not available.
#pragma once

#include <QGroupBox>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class Domande;
struct Programma;

// Why music can or cannot play.
enum class EsitoMidi { Pronto, SenzaFontSonoro, FontSonoroIllegibile, SenzaAudio };
// The panel's notice for an outcome ("" when ready).
QString TestoEsitoMidi(EsitoMidi esito);

// The General MIDI sound fonts where Debian installs them, the system's
// chosen default first.
std::vector<std::filesystem::path> FontiSonoriDiSistema();
// The first of `fonti` that is a file; empty when none is.
std::filesystem::path TrovaFontSonoro(const std::vector<std::filesystem::path>& fonti);

// Our layer over the synthesizer: open a file, play it while the program goes
// on, close it, set the volume.
class LettoreMidi {
public:
    explicit LettoreMidi(std::vector<std::filesystem::path> fonti = FontiSonoriDiSistema());
    ~LettoreMidi();
    LettoreMidi(const LettoreMidi&) = delete;
    LettoreMidi& operator=(const LettoreMidi&) = delete;

    // Starts the synthesizer and its audio output; false without an audio
    // device or without the sound font.
    bool Prepara();
    bool Disponibile() const { return disponibile_; }
    EsitoMidi Esito() const { return esito_; }
    // Stops the piece playing and plays a MIDI file's bytes, handed to the
    // synthesizer in memory (the file itself read by the program's opener,
    // never by the synthesizer); false when they cannot be played.
    bool Suona(std::string_view midi);
    void Chiudi();
    bool InRiproduzione() const;
    // Volume 0..100 of the slider.
    void Volume(int valore);

private:
    struct Dati;
    std::unique_ptr<Dati> d_;
    std::vector<std::filesystem::path> fonti_;
    bool preparato_ = false;
    bool disponibile_ = false;
    EsitoMidi esito_ = EsitoMidi::SenzaAudio;
};

class PronosticoMusica : public QGroupBox {
    Q_OBJECT
public:
    PronosticoMusica(Programma& programma, Domande& domande, QWidget* parent);
    ~PronosticoMusica() override;

    // Fills the list from the folder (the window's load).
    void CaricaElencoMidi();
    // Shown by the forecast window: starts the synthesizer the first time.
    void Prepara();
    // Plays the piece of a row of the list (an empty row: the next one).  A
    // piece whose file does not read (a pipe, a folder, a link to nothing
    // put at its name since the list was read) is told, and nothing plays.
    void SuonaRiga(int riga);
    void ChiudiMidi();
    LettoreMidi& Lettore() { return lettore_; }

signals:
    void Chiudi();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool Suona(int riga, bool& nonLetto);

    Programma& p_;
    Domande& domande_;
    LettoreMidi lettore_;
    QTableWidget* elenco_;
    QSlider* slider_;
    QLineEdit* text1_;
    QLabel* avviso_;
};
