/*
 * Shows the coupon of the played system as a decorated page, with its numbers, costs, picture,
 * personal text and advertising lines, and prints it by capturing the window itself. The
 * constructor builds the widgets, reads the played coupon, then the picture category and the
 * colours, and writes each into the widgets, in an order the later steps rely on. Two records hold
 * what the user can change: `immagini_`, the pictures and texts of the category in use, and
 * `colori_`, the colours and advertising lines. Both go to disk through "Chiudi", and the pictures
 * also when the category changes. While a print is in progress the window refuses to close.
 */
#include "gui/printing/InposCedolina.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include "core/program/ProcedureProgramma.h"
#include "core/app/Impostazioni.h"
#include "core/app/Produttore.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/ticketoffice/Quote.h"
#include "core/ticketoffice/TestoCedolina.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/TestoIntero.h"
#include "gui/printing/StampaCattura.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/TavolozzaColori.h"
#include "gui/app/Disegni.h"
#include "gui/app/FiguraFile.h"

namespace {

// The constructor and done() must use the same slot, or the position saved at closing is not the
// one taken up at the next opening.
constexpr int SlotPosizione = 103;

// Positions in this window are written in twips, 15 to a pixel: Tw(120, 0, 11265, 6825) gives a
// rectangle at 8, 0 of 751 by 455 pixels.
QRect Tw(int x, int y, int w, int h) { return {DaTwip(x), DaTwip(y), DaTwip(w), DaTwip(h)}; }

QFont Carattere(const char* nome, double punti, bool grassetto) {
    QFont f(nome);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

// Changes one role in a copy of the widget's own palette, so colours set earlier for other roles
// survive. A text colour is set for Text as well, because a QLineEdit draws its contents with that
// role while a QLabel uses WindowText. A Window colour shows on a child only if it fills its own
// background.
void Colore(QWidget* w, QPalette::ColorRole ruolo, int32_t colore) {
    QPalette pal = w->palette();
    pal.setColor(ruolo, ColoreQt(colore));
    if (ruolo == QPalette::WindowText) pal.setColor(QPalette::Text, ColoreQt(colore));
    w->setPalette(pal);
}

}  // namespace

// Costruisci comes first because every later step writes into its widgets. LeggiCedolinaGiocata
// must precede PreparaCaselleNumeri and ScriviDatiCedolina, which show what it read, and
// ApplicaColori comes after the number boxes are prepared because it paints over their first
// colours.
InposCedolina::InposCedolina(Programma& p, Domande& d, QWidget* genitore) : QDialog(genitore), p_(p), d_(d) {
    setObjectName("InposCedolina");
    setWindowTitle("Anteprima Cedolina:");
    Costruisci();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // While this is true a pick in the picture list does not replace ImmagineScelta;
    // ScegliImmagineIniziale sets it back to false.
    daFile_ = true;
    LeggiCedolinaGiocata();
    // The category in use and its pictures.
    categoria_ = LeggiCartellaImmagini(p_.Cartella);
    // setCurrentIndex does not emit `activated`, so selecting the stored category here does not
    // run CambiaCategoriaImmagini. A name missing from the list leaves it with nothing selected.
    if (!categoria_.empty())
        for (int i = 0; i < list3_->count(); ++i)
            if (list3_->itemText(i).toStdString() == categoria_) list3_->setCurrentIndex(i);
    LeggiImmaginiCategoria();
    ElencaImmagini();
    MostraImmagine();
    PreparaCaselleNumeri();
    ScriviDatiCedolina();
    ScegliImmagineIniziale();
    colori_ = LeggiImpostazioniCedolina(p_.Cartella);
    for (int i = 0; i < 3; ++i) pubblicita_[i]->setText(QString::fromStdString(colori_.Pubblicita[i]));
    ApplicaColori();
    SelezionaStampante(p_, d_, StampanteRicordata::Cedolina);
}

InposCedolina::~InposCedolina() {
    // A window destroyed while shown loses the focus afterwards, when its
    // members are gone: the personal text must not be stored then.
    QObject::disconnect(scritta_, nullptr, this, nullptr);
}

// Creates the widgets once, with fixed places; their parents own them, so the members are plain
// pointers. Among siblings a widget created later lies above an earlier one, so the order of
// creation matters where places overlap, as with `labCondCosto_` and `quote_`.
void InposCedolina::Costruisci() {
    setFixedSize(DaTwip(11415), DaTwip(7845));
    setAutoFillBackground(true);
    Colore(this, QPalette::Window, 0xFFFFFF);
    schedina_ = Figlio(new QFrame(this), "FramSchedinaX", Tw(120, 0, 11265, 6825));
    schedina_->setAutoFillBackground(true);
    Colore(schedina_, QPalette::Window, 0xFFFFFF);

    for (int i = 0; i < 2; ++i) {
        linea_[i] = Figlio(new QLabel(schedina_), QString("Image1_%1").arg(i), i ? Tw(1680, 75, 2355, 255) : Tw(1080, 6315, 8250, 315));
        linea_[i]->setScaledContents(true);
        linea_[i]->setPixmap(FiguraDaFile(p_.Percorso(i ? "nebu/Na_line2.gif" : "nebu/Na_line20.gif")));
    }
    scritta_ = Figlio(new QLineEdit(schedina_), "TexScritta", Tw(240, 480, 5055, 510));
    scritta_->setFont(Carattere("Arial", 18, true));
    scritta_->setAlignment(Qt::AlignCenter);
    scritta_->setMaxLength(LunghezzaScrittaImmagine);
    // The text belongs to the picture on view, so it is stored under `indice_`, filled with blanks
    // to the fixed length. It is stored when the field loses the focus or Enter is pressed, not at
    // each key.
    connect(scritta_, &QLineEdit::editingFinished, this, [this] {
        std::string t = Rifila(scritta_->text().toStdString());
        t.resize(LunghezzaScrittaImmagine, ' ');
        immagini_.Scritte[indice_] = t;
    });

    labCondCosto_ = Figlio(new QLabel(schedina_), "LabCondCostoX", Tw(6720, 600, 2340 + 1500, 1095));
    labCondCosto_->setFont(Carattere("Times New Roman", 32, true));
    quote_ = Figlio(new QFrame(schedina_), "Frame4X", Tw(5520, 0, 5655, 2100));
    quote_->setAutoFillBackground(true);
    Colore(quote_, QPalette::Window, 0xFFFFFF);
    labQSana_ = Figlio(new QLabel(quote_), "LabQSanaX", Tw(1320, 0, 1500, 285));
    labQSana_->setFont(Carattere("Arial", 12, true));
    labQuot_ = Figlio(new QLabel("Quota:", quote_), "LabQuotX", Tw(1180, 340, 1335, 480));
    labQuot_->setFont(Carattere("Arial", 20.25, true));
    labQuota1_ = Figlio(new QLabel("1", quote_), "LabQuota1X", Tw(3000, 0, 285, 630));
    labQuota1_->setFont(Carattere("Times New Roman", 27.75, true));
    lineaQuota_ = Figlio(new QFrame(quote_), "Line1X", Tw(2520, 590, 1440, 30));
    lineaQuota_->setAutoFillBackground(true);
    labQuota2_ = Figlio(new QLabel(quote_), "LabQuota2X", Tw(2865, 600, 1100, 630));
    labQuota2_->setFont(Carattere("Times New Roman", 27.75, true));
    labCosto_ = Figlio(new QLabel(quote_), "LabCostoX", Tw(1560, 950, 4000, 1095));
    labCosto_->setFont(Carattere("Times New Roman", 32, true));

    auto* frame1x = Figlio(new QGroupBox("Numeri in Gioco:", schedina_), "Frame1X", Tw(360, 1100, 4440, 3870));
    frame1x->setFont(Carattere("Arial", 9.75, true));
    frame1x->setStyleSheet("QGroupBox { color: #008000; }");
    const int tops[] = {230, 500, 760, 1030, 1310};
    for (int n = 1; n <= 50; ++n) {
        // Five rows of ten: number 37 has row 3 and column 6, so it stands at x = 120 + 420 * 6 =
        // 2640, y = 1030. Element 0 of `numeri_` gets no label.
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        numeri_[n] = Figlio(new QLabel(QString::number(n), frame1x), QString("LabSqadraProX_%1").arg(n),
                            Tw(120 + 420 * c, tops[r], 430, 280));
        numeri_[n]->setAlignment(Qt::AlignCenter);
        numeri_[n]->setFont(Carattere("Arial", 9.75, true));
        numeri_[n]->setAutoFillBackground(true);
    }
    // Tall enough for the descenders of its last line (the commas of the EuroNumeri).
    auto* frame2x = Figlio(new QFrame(frame1x), "Frame2X", Tw(80, 2445, 4250, 1400));
    // `condiz_` is filled only at these indices, and at 0 further down, so a loop over the labels
    // must name the indices instead of counting through the array.
    const int righe[] = {1, 2, 3, 7, 10};
    const int alti[] = {10, 270, 530, 775, 1080};
    for (int i = 0; i < 5; ++i) {
        condiz_[righe[i]] = Figlio(new QLabel(frame2x), QString("LabCondizX_%1").arg(righe[i]), Tw(120, alti[i], 4100, 285));
        condiz_[righe[i]]->setFont(Carattere("Arial", 12, true));
    }
    // The size is only a start: MostraImmagine gives the label its real place, and the scaled
    // contents stretch the picture to it.
    immagine_ = Figlio(new QLabel(schedina_), "ImagCheVoglio", Tw(8000, 2160, 10, 10));
    immagine_->setScaledContents(true);
    auto* riquadro = Figlio(new QFrame(schedina_), "Shape1_1", Tw(550, 5380, 3885, 840));
    riquadro->setFrameShape(QFrame::Box);
    // The lines start at 5400, 5660 and 5920 twips; the last ends at 6160, inside the box that
    // ends at 6220.
    for (int i = 0; i < 3; ++i) {
        pubblicita_[i] = Figlio(new QLineEdit(schedina_), QString("TextPublicita_%1").arg(i), Tw(570, 5400 + 260 * i, 3855, 240));
        pubblicita_[i]->setFrame(false);
        pubblicita_[i]->setAlignment(Qt::AlignCenter);
        pubblicita_[i]->setFont(Carattere("Arial", 9.75, false));
    }
    pubblicita_[0]->setText("Spazio Pubblicitario:");
    condiz_[0] = Figlio(new QLabel(schedina_), "LabCondizX_0", Tw(4560, 5000, 2200, 210));
    condiz_[0]->setFont(Carattere("Arial", 8.25, false));
    vimerondo_ = Figlio(new QLabel("Quintastella", schedina_), "LabVimerondo", Tw(4455, 5850, 2800, 480));
    vimerondo_->setFont(Carattere("Arial", 20.25, true));
    auto* convalida = Figlio(new QFrame(schedina_), "Shape1_0", Tw(7320, 5270, 3630, 1335));
    convalida->setFrameShape(QFrame::Box);
    Figlio(new QLabel("Convalida:", schedina_), "LabConvalida", Tw(7360, 5280, 795, 210))->setFont(Carattere("Arial", 8.25, false));

    // Outside the coupon.
    stampa_ = Figlio(new QPushButton(this), "StampaSinglSistemi", Tw(7800, 7200, 1095, 555));
    stampa_->setIcon(IconaAnteprimaStampa());
    stampa_->setToolTip("  Anteprima di Stampa  ");
    connect(stampa_, &QPushButton::clicked, this, [this] { StampaCedolinaDecorata(true); });
    const char* titoli[] = {"Chiudi", "Annulla", "Chiudi", "Cambia Colori"};
    const QRect posti[] = {Tw(10200, 7200, 1095, 555), Tw(9000, 7200, 1095, 555), {}, Tw(8640, 6900, 1275, 300)};
    // Index 2 is left out because that button lies inside the colour panel and is created with it
    // below.
    for (int i : {0, 1, 3}) chiudi_[i] = Figlio(new QPushButton(titoli[i], this), QString("ComChiudi_%1").arg(i), posti[i]);
    connect(chiudi_[0], &QPushButton::clicked, this, [this] { Chiudi(); });
    // "Annulla" skips both saves, so colours and picture choices not yet written are dropped. A
    // category left earlier has already been saved, and done() still keeps the window's position.
    connect(chiudi_[1], &QPushButton::clicked, this, [this] { reject(); });
    connect(chiudi_[3], &QPushButton::clicked, this, [this] { pannello_->setVisible(!pannello_->isVisible()); });

    // Wider than its first design (3015, the options 2775): the first option shows whole.
    frame3_ = Figlio(new QGroupBox("Disegno sulla cedolina:", this), "Frame3", Tw(4080, 6960, 3255, 735));
    const char* opzioni[] = {"Cambia disegno in ogni Cedolina.", "Disegno sempre uguale."};
    for (int i = 0; i < 2; ++i) {
        opzione_[i] = Figlio(new QRadioButton(opzioni[i], frame3_), QString("OptionDis_%1").arg(i), Tw(120, 200 + 240 * i, 3015, 240));
        // `clicked` comes from the user alone, so the setChecked calls made after reading a file
        // do not write back into OpzioneDisegno.
        connect(opzione_[i], &QRadioButton::clicked, this, [this, i] { immagini_.OpzioneDisegno = i; });
    }
    combFoto_ = Figlio(new QComboBox(this), "CombFoto", Tw(8400, 5280, 675, 315));
    // `activated` too is emitted only for a pick by the user; code that calls setCurrentIndex must
    // set `indice_` and call MostraImmagine itself.
    connect(combFoto_, &QComboBox::activated, this, [this](int i) {
        indice_ = i;
        if (!daFile_) immagini_.ImmagineScelta = i;
        MostraImmagine();
    });
    list3_ = Figlio(new QComboBox(this), "List3", Tw(9070, 5280, 1800, 315));
    for (const char* c : CategorieImmagini) list3_->addItem(c);
    list3_->setCurrentIndex(-1);
    connect(list3_, &QComboBox::activated, this, [this](int i) { CambiaCategoriaImmagini(i); });

    // The colour panel opens between the cost of one share and the picture
    // lists, over the picture alone, so that every text it colours stays in
    // view: "Scritta Personale:" and the palette take a little more room than
    // their first design (3315 x 3420 at 8040, 3240), the panel's "Chiudi"
    // stands under the palette.
    pannello_ = Figlio(new QGroupBox("Nuovi Colori:", this), "Frame1", Tw(7995, 2055, 3405, 3210));
    pannello_->setAutoFillBackground(true);
    const char* elementi[] = {"Numeri",       "Casella Numero:", "Scritta Personale:", "Dati Ricevitoria:",
                              "Dati Sistema:", "Costo:",          "Quota numeri",       "Quota Linea:",
                              "Quota Scritta:", "Quota Totale:",  "Vimerondo:",         "Scritta Pubblic."};
    for (int k = 0; k < 12; ++k) {
        optColora_[k] = Figlio(new QRadioButton(elementi[k], pannello_), QString("OptColora_%1").arg(k),
                               Tw(60, 240 + 240 * k, 1740, 240));
        // `elemento_` only remembers which text is to be coloured; the colour changes when a cell
        // of the palette is chosen, in ApplicaColore.
        connect(optColora_[k], &QRadioButton::clicked, this, [this, k] { elemento_ = k; });
    }
    auto* tavolozza = new TavolozzaColori(PaletteCedolina, DaTwip(300) - 1, DaTwip(340) - 1, false, pannello_);
    palette_ = Figlio(tavolozza, "MSFlexColore", Tw(1800, 240, 1545, 2670));
    connect(tavolozza, &TavolozzaColori::Scelto, this, [this](int r, int c, int32_t) { ApplicaColore(r, c); });
    chiudi_[2] = Figlio(new QPushButton("Chiudi", pannello_), "ComChiudi_2", Tw(1800, 2925, 735, 270));
    connect(chiudi_[2], &QPushButton::clicked, this, [this] { pannello_->hide(); });
    pannello_->hide();
}

// Without a readable coupon the members keep their initial values and the window still opens.
void InposCedolina::LeggiCedolinaGiocata() {
    const auto t = LeggiTestoCedolina(p_.Cartella);
    if (!t) return;
    stati_ = t->Stati;
    descrizione_ = t->Descrizione;
    costo_ = t->Costo;
    inGioco_ = static_cast<int>(t->Numeri[0]);
    colonne_ = static_cast<int>(t->Numeri[1]);
    fisse_ = static_cast<int>(t->Numeri[2]);
    const int64_t numero = t->Numeri[5];
    // A coupon number of 0 means the system's own name is shown; a number such as 12 gives "N12".
    nomeCedolina_ = numero == 0 ? p_.Sistema.NomeSistema : "N" + std::to_string(numero);
}

// Boxes of numbers not in play get "--" on white, the others their number on a background that
// depends on their state. The "--" boxes also take the dialog's palette again, which removes a
// text colour set on them before.
void InposCedolina::PreparaCaselleNumeri() {
    for (int n = 1; n <= 50; ++n) {
        QLabel* l = numeri_[n];
        if (stati_[n] <= 0) {
            l->setText("--");
            l->setPalette(palette());
            Colore(l, QPalette::Window, 0xFFFFFF);
        } else {
            l->setText(QString::number(n));
            Colore(l, QPalette::Window, stati_[n] == NumeroCapogioco ? 0x00FFFF : 0xA2A2A2);
        }
    }
}

void InposCedolina::ScriviDatiCedolina() {
    // The cost is worked out from the coupon's columns before its text is read from `p_.Sistema`
    // on the next line.
    CalcolaCostoSistema(p_, colonne_);
    const std::string costo = p_.Sistema.CostoSistemaTesto;
    labCondCosto_->setText(QString::fromStdString("€ " + costo));
    const int64_t importo = ImportoCostoSistema(costo);
    const int quote = p_.CopieStampa;
    // The shares block needs a cost above zero and at least two shares. With CopieStampa at 4 it
    // shows "1" over "4", the cost of one share in `labCosto_` and the whole cost in `labQSana_`.
    if (importo > 0 && quote > 1) {
        labQuota2_->setText(" " + QString::number(quote));
        labCosto_->setText(QString::fromStdString("€ " + TestoQuotaCedolina(importo, quote)));
        labQSana_->setText(labCondCosto_->text());
        // The constructor runs before the window is on screen, when isVisible() is false even
        // after show(). The test below therefore asks isHidden(), which already tells whether the
        // block was hidden on purpose.
        quote_->show();
    } else {
        // These four options colour only labels of the shares block, so without the block they
        // would change nothing on view.
        for (int k : {6, 7, 8, 9}) optColora_[k]->setEnabled(false);
        quote_->hide();
    }
    // The total cost lies under the shares block: it shows only without it.
    labCondCosto_->setVisible(quote_->isHidden());
    condiz_[0]->setText(QString::fromStdString("QUV-Marbelon " + TestoVersione()));
    auto trim = [](const std::string& s) { return QString::fromStdString(s).trimmed(); };
    condiz_[1]->setText(trim(descrizione_));
    condiz_[2]->setText(trim(" " + std::to_string(inGioco_) + " Numeri Con " + std::to_string(fisse_) + " Fisse"));
    condiz_[3]->setText(trim("Colonne            =  " + std::to_string(colonne_)));
    condiz_[7]->setText(trim("Nome Sistema = " + nomeCedolina_));
    std::string euro;
    int qualcuno = 0;
    ElencaEuroNumeri(p_, euro, qualcuno);
    condiz_[10]->setText(trim("Euronumeri      =" + euro));
    // Every figure and every EuroNumero whole on the coupon: a long list takes
    // the system frame's room below its line, a large amount a smaller type.
    QRect stanza = condiz_[10]->geometry();
    // The bottom edge of a QRect is its last row inside, hence the minus one.
    stanza.setBottom(condiz_[10]->parentWidget()->height() - 1);
    TestoIntero(condiz_[10], Carattere("Arial", 12, true), stanza, true);
    for (QLabel* l : {labCondCosto_, labCosto_, labQSana_, labQuota2_}) TestoIntero(l, l->font(), l->geometry());
}

// Repaints the coupon from the whole of `colori_`, so it can be called again after any single
// change.
void InposCedolina::ApplicaColori() {
    const auto& c = colori_.Colori;
    // Only boxes in state NumeroInGioco take the chosen colours; the "--" boxes and those of
    // NumeroCapogioco keep what PreparaCaselleNumeri gave them.
    for (int n = 1; n <= 50; ++n)
        if (stati_[n] == NumeroInGioco) {
            Colore(numeri_[n], QPalette::WindowText, c[0]);
            Colore(numeri_[n], QPalette::Window, c[1]);
        }
    Colore(condiz_[0], QPalette::WindowText, c[2]);
    for (int i : {1, 2, 3, 7, 10}) Colore(condiz_[i], QPalette::WindowText, c[3]);
    Colore(labCosto_, QPalette::WindowText, c[4]);
    Colore(labCondCosto_, QPalette::WindowText, c[4]);
    Colore(labQuota1_, QPalette::WindowText, c[5]);
    Colore(labQuota2_, QPalette::WindowText, c[6]);
    Colore(lineaQuota_, QPalette::Window, c[7]);
    Colore(labQuot_, QPalette::WindowText, c[8]);
    Colore(labQSana_, QPalette::WindowText, c[9]);
    Colore(vimerondo_, QPalette::WindowText, c[10]);
    Colore(scritta_, QPalette::WindowText, c[11]);
    for (QLineEdit* t : pubblicita_) Colore(t, QPalette::WindowText, c[12]);
}

// Turns a palette cell into the new colour of the element chosen in the panel. The order of the
// options is not the order of the colours: option 2, "Scritta Personale:", goes to colour 11,
// while option 3 goes to colour 2.
void InposCedolina::ApplicaColore(int riga, int colonna) {
    if (riga < 0 || riga > 7 || colonna < 0 || colonna > 4) return;
    const int32_t v = PaletteCedolina[riga][colonna];
    auto& c = colori_.Colori;
    switch (elemento_) {
    case 0: c[0] = v; break;
    case 1: c[1] = v; break;
    case 2: c[11] = v; break;
    case 3: c[2] = v; break;
    case 4: c[3] = v; break;
    case 5: c[4] = v; break;
    // One option drives two colours: the "1" above the line and the number of shares below it.
    case 6: c[5] = c[6] = v; break;
    case 7: c[7] = v; break;
    case 8: c[8] = v; break;
    case 9: c[9] = v; break;
    case 10: c[10] = v; break;
    case 11: c[12] = v; break;
    default: return;
    }
    ApplicaColori();
}

// Saves a copy of `colori_` completed with the advertising lines as they stand in their fields.
// False means the write failed and its notice has been shown, which makes Chiudi leave the window
// open.
bool InposCedolina::SalvaColoriCedolina() {
    ImpostazioniCedolina s = colori_;
    // The search starts at element 1 because the numbers run from 1 and element 0 stands for none.
    s.NessunNumeroInGioco = std::find(stati_.begin() + 1, stati_.end(), NumeroInGioco) == stati_.end();
    for (int i = 0; i < 3; ++i) s.Pubblicita[i] = pubblicita_[i]->text().toStdString();
    try {
        SalvaImpostazioniCedolina(p_.Cartella, s);
    } catch (const ErroreScrittura& e) {
        d_.Avviso(NuovoErrore("Errore:", {"", "Colori della cedolina non salvati:", e.what(), ""}));
        return false;
    }
    return true;
}

// The path is built from `categoria_`, which must be set before the call. An option other than 0
// or 1 in the file leaves the buttons as they are, and ScegliImmagineIniziale then turns it into
// 0.
void InposCedolina::LeggiImmaginiCategoria() {
    LeggiFileImmagini(p_.Percorso(CartellaCategoria(categoria_) + "cartac.txt"), immagini_);
    if (immagini_.OpzioneDisegno == 0 || immagini_.OpzioneDisegno == 1) opzione_[immagini_.OpzioneDisegno]->setChecked(true);
}

void InposCedolina::ElencaImmagini() {
    combFoto_->clear();
    const auto nomi = ElencaImmaginiInFile(p_.Percorso(CartellaCategoria(categoria_)), immagini_);
    for (size_t i = 0; i < nomi.size(); ++i) combFoto_->addItem(QString::number(i));
    // An empty category still gets one entry, so the list is never empty after this call and index
    // 0 can be selected and drawn.
    if (nomi.empty()) combFoto_->addItem("0");
    indice_ = 0;
    combFoto_->setCurrentIndex(0);
}

void InposCedolina::MostraImmagine() {
    // Hidden first, so a position without a picture name shows its text alone and not the previous
    // picture.
    immagine_->hide();
    scritta_->setText(QString::fromStdString(Rifila(immagini_.Scritte[indice_])));
    const std::string nome = Rifila(immagini_.Nomi[indice_]);
    if (nome.empty()) return;
    const QPixmap figura = FiguraDaFile(p_.Percorso(CartellaCategoria(categoria_) + nome));
    if (figura.isNull()) {
        immagine_->setVisible(!immagine_->pixmap().isNull());  // the picture shown before stays
        return;
    }
    // The fitting works in twips: 15 to a pixel.
    const ImmagineAdattata a = AdattaImmagine(ATwip(figura.height()), ATwip(figura.width()));
    if (!a.Mostrabile) return;
    immagine_->setPixmap(figura);
    // The picture is centred on x = 8000 with its top fixed: a width of 3000 twips puts it from
    // 6500 to 9500.
    immagine_->setGeometry(Tw(8000 - a.Larghezza / 2, 2160, a.Larghezza, a.Altezza));
    immagine_->show();
}

// Decides which picture is shown first: with option 1 the one stored in the file, with option 0
// one drawn at random. It must follow ElencaImmagini, since the number of entries limits both
// choices.
void InposCedolina::ScegliImmagineIniziale() {
    if (immagini_.OpzioneDisegno != 0 && immagini_.OpzioneDisegno != 1) immagini_.OpzioneDisegno = 0;
    opzione_[immagini_.OpzioneDisegno]->setChecked(true);
    daFile_ = false;
    const int voci = combFoto_->count();
    if (immagini_.OpzioneDisegno == 1) {
        if (immagini_.ImmagineScelta >= 0 && immagini_.ImmagineScelta < voci) {
            indice_ = immagini_.ImmagineScelta;
        } else {
            // A stored choice beyond the list, such as 7 with five entries, falls back to 0.
            // Nothing needs redrawing, because ElencaImmagini has set `indice_` to 0 and the
            // caller has already shown that picture.
            immagini_.ImmagineScelta = 0;
            return;
        }
    } else {
        immagini_.ImmagineScelta = ImmagineACaso(voci);
        indice_ = immagini_.ImmagineScelta;
    }
    combFoto_->setCurrentIndex(indice_);
    MostraImmagine();
}

void InposCedolina::CambiaCategoriaImmagini(int voce) {
    if (voce < 0) return;
    // With no category in use the lists on view belong to none: nothing is
    // saved over the chosen category's file before it is read.
    if (!categoria_.empty() && !SalvaImmaginiCategoria()) return;
    // The record is emptied before the new file is read, so no name or text of the former category
    // can carry over. `categoria_` changes only now because the save above builds its path from
    // the old name.
    immagini_ = FileImmagini();
    categoria_ = list3_->itemText(voce).toStdString();
    daFile_ = true;
    LeggiImmaginiCategoria();
    ElencaImmagini();
    MostraImmagine();
    ScegliImmagineIniziale();
}

// Writes the category's picture file and then the name of the category in use; if the first write
// fails the second is not tried. With no category there is nothing to save, and that counts as
// success.
bool InposCedolina::SalvaImmaginiCategoria() {
    if (categoria_.empty()) return true;
    try {
        ScriviFileImmagini(p_.Percorso(CartellaCategoria(categoria_) + "cartac.txt"), immagini_);
        ScriviCartellaImmagini(p_.Cartella, categoria_);
    } catch (const ErroreScrittura& e) {
        d_.Avviso(NuovoErrore("Errore:", {"", "Scelta delle immagini non salvata:", e.what(), ""}));
        return false;
    }
    return true;
}

void InposCedolina::Chiudi() {
    // The colours are not tried when the pictures could not be saved. After either failure the
    // window stays open, so the user can try again or leave with "Annulla".
    if (!SalvaImmaginiCategoria() || !SalvaColoriCedolina()) return;
    accept();
}

// Prints or previews the window as it stands. With option 0 a new picture is drawn by lot
// beforehand but shown only after the capture, so this print carries the picture on view and the
// new one is ready for the next.
bool InposCedolina::StampaCedolinaDecorata(bool anteprima) {
    const bool cambia = immagini_.OpzioneDisegno == 0;
    if (cambia)
        immagini_.ImmagineScelta = ImmagineACaso(combFoto_->count());
    OpzioniCattura o;
    o.X = 2;
    o.Y = 5;
    o.Anteprima = anteprima;
    // The personal text loses its frame just before the capture, so that it prints as plain text,
    // and gets it back once the call returns.
    o.PrimaDellaCattura = [this] { scritta_->setFrame(false); };
    const bool stampata =
        StampaFinestraCatturata(p_, d_, this, {stampa_, chiudi_[1], chiudi_[3], chiudi_[0], pannello_, combFoto_, frame3_, list3_}, o);
    scritta_->setFrame(true);
    pannello_->hide();
    if (cambia) {
        // The inner max keeps the upper limit from falling to -1 with an empty list, since clamp
        // needs its limits in order.
        indice_ = std::clamp(immagini_.ImmagineScelta, 0, std::max(0, combFoto_->count() - 1));
        combFoto_->setCurrentIndex(indice_);
        MostraImmagine();
    }
    return stampata;
}

// Accept, reject and the Esc key all end here, so this one test keeps the window open during a
// print. The position is saved whichever way the window is closed.
void InposCedolina::done(int r) {
    if (!p_.Stampa.StampaInCorso.empty()) return;
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(r);
}

void InposCedolina::closeEvent(QCloseEvent* e) {
    // The title bar's close button arrives here first; the event has to be ignored, or Qt would
    // take the close as accepted.
    if (!p_.Stampa.StampaInCorso.empty()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// With `diretta` the window is built and captured without exec(), and the result tells whether the
// coupon was printed. Opened for the user it returns false, even if something was printed from it.
bool ApriInposCedolina(Programma& p, Domande& d, QWidget* genitore, bool diretta) {
    InposCedolina w(p, d, genitore);
    // Opened by the slips' print command: the coupon goes straight to the printer.
    if (diretta) return w.StampaCedolinaDecorata(false);
    w.exec();
    return false;
}
