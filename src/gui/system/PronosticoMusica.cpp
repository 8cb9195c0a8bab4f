/*
 * Lists the pieces of the midi folder and plays one at a time through FluidSynth. A click or a key
 * in the list reaches SuonaRiga, which stops the current piece, reads the file into memory under a
 * size cap and hands the bytes to LettoreMidi. LettoreMidi owns the synthesizer objects, and its
 * Prepara must have succeeded before Suona can play. When it fails, the list still works and the
 * panel shows the reason.
 */
#include "gui/system/PronosticoMusica.h"
#include "gui/app/GrigliaFissa.h"

#include <fluidsynth.h>

#include <cerrno>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/program/Programma.h"
#include "core/system/ElencoMidi.h"

namespace {

// Rounded to the nearest pixel: 2500 twips give 2507 / 15 = 167.
constexpr int Px(int twip) { return (twip + 7) / 15; }

// The slider's volume as the synthesizer's gain: 50 is the gain 1.
float Guadagno(int valore) { return static_cast<float>(valore) / 50.0f; }

// The size cap of a piece: far above any MIDI file, far below what would
// hold the window while it is read.
constexpr size_t MassimoMidi = size_t{16} << 20;  // 16 MiB

}  // namespace

std::vector<std::filesystem::path> FontiSonoriDiSistema() {
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
            "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
            "/usr/share/soundfonts/default.sf2"};
}

std::filesystem::path TrovaFontSonoro(const std::vector<std::filesystem::path>& fonti) {
    for (const auto& f : fonti) {
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

QString TestoEsitoMidi(EsitoMidi esito) {
    switch (esito) {
    case EsitoMidi::Pronto: return {};
    case EsitoMidi::SenzaFontSonoro: return "Musica non disponibile: manca il font sonoro.";
    case EsitoMidi::FontSonoroIllegibile: return "Musica non disponibile: il font sonoro non si legge.";
    // Falls to the return after the switch, which also gives a value outside the enumeration a
    // text.
    case EsitoMidi::SenzaAudio: break;
    }
    return "Musica non disponibile: nessun dispositivo audio.";
}

// Raw FluidSynth handles, null until Prepara creates them and freed by LettoreMidi. The volume
// lives here too, so that it can be set before there is a synthesizer.
struct LettoreMidi::Dati {
    fluid_settings_t* impostazioni = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    int volume = 10;
};

LettoreMidi::LettoreMidi(std::vector<std::filesystem::path> fonti)
    : d_(std::make_unique<Dati>()), fonti_(std::move(fonti)) {}

// Users go before what they use: player, audio driver, synthesizer, settings. The driver draws its
// sound from the synthesizer, so it must be gone before the synthesizer is freed.
LettoreMidi::~LettoreMidi() {
    Chiudi();
    if (d_->driver) delete_fluid_audio_driver(d_->driver);
    if (d_->synth) delete_fluid_synth(d_->synth);
    if (d_->impostazioni) delete_fluid_settings(d_->impostazioni);
}

bool LettoreMidi::Prepara() {
    if (preparato_) return disponibile_;
    // Set before the work, so a failure is remembered as well: later calls return the first result
    // and do not try again.
    preparato_ = true;
    // The synthesizer reports nothing on the terminal: the panel says it.
    for (int livello : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(livello, nullptr, nullptr);
    const std::filesystem::path font = TrovaFontSonoro(fonti_);
    if (font.empty()) {
        esito_ = EsitoMidi::SenzaFontSonoro;
        return false;
    }
    // The outcome for the three early returns below. Whatever was created before a failure stays
    // in d_ for the destructor to free.
    esito_ = EsitoMidi::SenzaAudio;
    d_->impostazioni = new_fluid_settings();
    if (!d_->impostazioni) return false;
    d_->synth = new_fluid_synth(d_->impostazioni);
    if (!d_->synth) return false;
    d_->driver = new_fluid_audio_driver(d_->impostazioni, d_->synth);
    if (!d_->driver) return false;
    if (fluid_synth_sfload(d_->synth, font.c_str(), 1) == FLUID_FAILED) {
        esito_ = EsitoMidi::FontSonoroIllegibile;
        return false;
    }
    // Applies a volume chosen before the synthesizer existed; the initial 10 is a gain of 0.2.
    fluid_synth_set_gain(d_->synth, Guadagno(d_->volume));
    esito_ = EsitoMidi::Pronto;
    disponibile_ = true;
    return true;
}

// The piece playing stops first, even when the new one then turns out to be unplayable.
bool LettoreMidi::Suona(std::string_view midi) {
    Chiudi();
    if (!disponibile_ || midi.empty()) return false;
    d_->player = new_fluid_player(d_->synth);
    if (!d_->player) return false;
    // The player keeps a copy of the bytes.
    if (fluid_player_add_mem(d_->player, midi.data(), midi.size()) == FLUID_FAILED ||
        fluid_player_play(d_->player) == FLUID_FAILED) {
        Chiudi();
        return false;
    }
    return true;
}

// May be called at any time; without a player it does nothing. The stop is a request, so the join
// waits for the player to finish before it is deleted.
void LettoreMidi::Chiudi() {
    if (!d_->player) return;
    fluid_player_stop(d_->player);
    fluid_player_join(d_->player);
    delete_fluid_player(d_->player);
    d_->player = nullptr;
    // Notes still sounding stop with the piece.
    if (d_->synth) fluid_synth_system_reset(d_->synth);
}

// A piece that ends by itself leaves its player in place, so the pointer alone does not tell; the
// status does.
bool LettoreMidi::InRiproduzione() const {
    return d_->player && fluid_player_get_status(d_->player) == FLUID_PLAYER_PLAYING;
}

void LettoreMidi::Volume(int valore) {
    // Kept even without a synthesizer, for Prepara to apply.
    d_->volume = valore;
    if (d_->synth) fluid_synth_set_gain(d_->synth, Guadagno(valore));
}

PronosticoMusica::PronosticoMusica(Programma& programma, Domande& domande, QWidget* parent)
    : QGroupBox("Musica Midi:", parent), p_(programma), domande_(domande) {
    setObjectName("Frame3");
    elenco_ = new QTableWidget(0, 1, this);
    elenco_->setObjectName("MSFGestioneS");
    AspettoGriglia aspetto = AspettoFisso(true);
    aspetto.BarraOrizzontale = false;
    PreparaGrigliaFissa(elenco_, Px(2500), 0, aspetto);
    elenco_->setGeometry(8, 18, Px(2500) + 20, 58);
    elenco_->setMouseTracking(true);
    // The current row follows the pointer, so a key press plays the row under the mouse.
    connect(elenco_, &QTableWidget::cellEntered, this, [this](int r, int c) { elenco_->setCurrentCell(r, c); });
    connect(elenco_, &QTableWidget::cellClicked, this, [this](int r, int) { SuonaRiga(r); });
    elenco_->installEventFilter(this);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("Slider1");
    slider_->setRange(0, 100);
    slider_->setSingleStep(10);
    slider_->setPageStep(10);
    slider_->setGeometry(206, 22, 180, 22);
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setGeometry(392, 20, 44, 24);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        text1_->setText(QString::number(v));
        lettore_.Volume(v);
    });
    slider_->installEventFilter(this);
    // The first value is set without running the handler above, so the text is written by hand.
    // Slider, text and LettoreMidi's own starting volume must all agree on 10.
    slider_->blockSignals(true);
    slider_->setValue(10);
    slider_->blockSignals(false);
    text1_->setText("10");

    auto* chiudi = new QPushButton("Chiudi Midi", this);
    chiudi->setObjectName("CloseMid");
    chiudi->setGeometry(442, 18, 80, 28);
    connect(chiudi, &QPushButton::clicked, this, &PronosticoMusica::Chiudi);

    avviso_ = new QLabel(this);
    avviso_->setObjectName("LabMusica");
    avviso_->setGeometry(206, 50, 316, 22);
    avviso_->setStyleSheet("color: rgb(192,0,0);");
    CaricaElencoMidi();
}

PronosticoMusica::~PronosticoMusica() { lettore_.Chiudi(); }

void PronosticoMusica::CaricaElencoMidi() {
    const ElencoMidi e = LeggiElencoMidi(p_.Percorso("midi"));
    elenco_->clear();
    // One row more than FileTotali. Rows past the end of Nomi get an empty cell, which Suona
    // recognises by its empty text.
    elenco_->setRowCount(e.FileTotali + 1);
    for (int r = 0; r <= e.FileTotali; ++r) {
        QTableWidgetItem* it =
            CellaCentrata(elenco_, r, 0, r < static_cast<int>(e.Nomi.size()) ? QString::fromStdString(e.Nomi[r]) : QString());
        if (r <= e.FileTotali - 2)
            it->setBackground(r % 2 ? QColor(255, 192, 192) : QColor(255, 224, 192));
        elenco_->setRowHeight(r, Px(225));
    }
    if (elenco_->rowCount() > 0) elenco_->setCurrentCell(0, 0);
}

void PronosticoMusica::Prepara() {
    if (!lettore_.Prepara()) avviso_->setText(TestoEsitoMidi(lettore_.Esito()));
}

// False means that nothing plays; nonLetto becomes true only when the file could not be read,
// which has then already been reported.
bool PronosticoMusica::Suona(int riga, bool& nonLetto) {
    if (riga < 0 || riga >= elenco_->rowCount() || !elenco_->item(riga, 0)) return false;
    const QString nome = elenco_->item(riga, 0)->text();
    if (nome.isEmpty()) return false;
    const std::filesystem::path file = PercorsoMidi(p_.Cartella, nome.toStdString());
    std::string midi;
    // Cleared so that an older error is not given as the reason; a failed read that leaves it at 0
    // is reported as EIO.
    errno = 0;
    if (!LeggiByteFile(file, midi, MassimoMidi)) {
        nonLetto = true;
        AvvisoErrore(
            domande_, "Musica Midi",
            MessaggioFileNonLetto(std::filesystem::path("midi") / file.filename(), MotivoErrore(errno ? errno : EIO)));
        return false;
    }
    return lettore_.Suona(midi);
}

// When row 3 gives nothing to play, row 4 is tried, and no further. After a read failure the next
// row is not tried, so the user is not told of one piece while another starts.
void PronosticoMusica::SuonaRiga(int riga) {
    ChiudiMidi();
    bool nonLetto = false;
    if (!Suona(riga, nonLetto) && !nonLetto) Suona(riga + 1, nonLetto);
}

void PronosticoMusica::ChiudiMidi() { lettore_.Chiudi(); }

bool PronosticoMusica::eventFilter(QObject* o, QEvent* e) {
    if (o == slider_ && e->type() == QEvent::KeyPress) {
        // The keypad's + and - move the volume by a step, as the arrows do.
        auto* k = static_cast<QKeyEvent*>(e);
        // Without the keypad modifier the key goes on to the slider. setValue keeps within the
        // range: 95 plus a step gives 100.
        if (k->modifiers() & Qt::KeypadModifier) {
            if (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus) {
                slider_->setValue(slider_->value() + (k->key() == Qt::Key_Plus ? 10 : -10));
                return true;
            }
        }
    }
    if (o == elenco_ && e->type() == QEvent::KeyPress) {
        SuonaRiga(elenco_->currentRow());
        // Not consumed: the table still handles the key after the piece has started.
        return false;
    }
    return QGroupBox::eventFilter(o, e);
}
