#include "gui/conditions/Video.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/conditions/MappaCondizioni.h"
#include "core/conditions/TestiDistribuzioni.h"
#include "core/printing/DideVazer.h"
#include "core/system/Pronostico.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/RegistroEditori.h"
#include "gui/printing/StampaCattura.h"

namespace {

constexpr int SlotPosizione = 83;
const QColor Celle(0xE0, 0xE0, 0xE0), Fisse(0xC0, 0xC0, 0xC0), Fondo(0x80, 0x80, 0x80), Bianco(255, 255, 255);

// The window's own unit, the millimetre, in pixels.
int Mm(double mm) { return DaTwip(static_cast<int>(mm * 1440.0 / 25.4 + 0.5)); }

QColor DaRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void ScriviCella(QTableWidget* g, int r, int c, const QString& t) {
    if (r >= g->rowCount() || c >= g->columnCount()) return;
    g->item(r, c)->setText(t);
    if (r == 0 && g->columnCount() == 1) {
        // The title of a one-column grid: on two lines it gets the height of two.
        const QRect testo = g->fontMetrics().boundingRect(QRect(0, 0, g->columnWidth(0) - 6, 1000), Qt::TextWordWrap, t);
        g->setRowHeight(0, std::max(DaTwip(240), testo.height() + 3));
    }
}

const char* const CaptionFamiglie[12] = {"Picchetto", "Sequele", "Resti", "Somma", "Baricentro", "Distanze",
                                         "Casella", "Pari dispari", "Sequele pari disp.", "Vortice + sequenze",
                                         "", "Distanza Numeri"};

const char* const TitoliLoad[36] = {
    "", "Pari", "Pari Consecut.", "Dispari", "Dispari Consec.", "Consecutivi 4", "Consecutivi 3", "Consecutivi 2",
    "Consecutivi 2  P.n", "Simm. totale", "Simm. diretta", "Simm. inversa", "Gemelli", "Ponte", "Ponte. Pn",
    "Interruzioni", "Interruz. pari", "Interr. dispari", "Interr. consecut.", "Distanze pari", "Distanze dispari",
    "Gruppi Pari", "Gruppi dispari", "Diviso 2", "Diviso 3", "Diviso 4", "Diviso 5", "Diviso 6", "Diviso 7",
    "Diviso 8", "Diviso 9", "Diviso 10", "Diviso 11", "", "Decine Differenti", "Unità Differenti"};

// The headers "Condizioni uno" writes again (grids 16 and 22 keep the Load's).
const char* const TitoliSequele[36] = {
    "", "Pari", "Pari Consecut.", "Dispari", "Dispari Consec.", "Consecutivi 4", "Consecutivi 3", "Consecutivi 2",
    "Consec. 2 P.n", "Simm. totale", "Simm. diretta", "Simm. inversa", "Gemelli", "Ponte", "Ponte. Pn",
    "Interruzioni", nullptr, "Interr. dispari", "Interr. consecut.", "Distanze pari", "Distanze dispari",
    "Gruppi Pari", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, "Decine Differenti", "Unità Differenti"};

// The ruler under the bars: its ticks stand under the bars whatever the font,
// one character every quarter of a bar's step; its numbers centred on them.
class Righello : public QLabel {
public:
    Righello(QWidget* parent, bool numeri) : QLabel(parent), numeri_(numeri) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        pittore.setFont(font());
        const double passo = Mm(2.91) / 4.0;
        const QString t = text();
        const int alto = height();
        auto scrivi = [&](double centro, const QString& pezzo) {
            const int largo = pittore.fontMetrics().horizontalAdvance(pezzo);
            pittore.drawText(QRectF(centro - largo / 2.0, 0, largo + 2, alto), Qt::AlignLeft | Qt::AlignTop, pezzo);
        };
        if (!numeri_) {
            for (int i = 0; i < t.size(); ++i)
                if (t[i] != ' ') scrivi((i + 0.5) * passo, t.mid(i, 1));
            return;
        }
        // Each number under its tick: number n stands at character 5 + 4 (n - 1) of the ticks.
        for (const QString& pezzo : t.split(' ', Qt::SkipEmptyParts)) {
            const int n = pezzo.toInt();
            if (n >= 1) scrivi((5 + 4 * (n - 1) + 0.5) * passo, pezzo);
        }
    }

private:
    bool numeri_;
};

}  // namespace

Video::Video(FinestraPrincipale& finestra, QWidget* parent) : QWidget(parent), f_(finestra), p_(finestra.Stato()) {
    setObjectName("video");
    setWindowTitle("Condizioni sul sistema in corso:");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(sizeHint());
    setMinimumSize(DaTwip(11115), DaTwip(6135) - 30);

    frame1_ = new QWidget(this);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(0, 0, DaTwip(1000), DaTwip(6735));
    static constexpr int Alti[12] = {200, 720, 1200, 1680, 2160, 2640, 3120, 3600, 4080, 4560, 5520, 5040};
    for (int i = 0; i < 12; ++i) {
        auto* b = new QPushButton(frame1_);
        b->setObjectName(QString("Statvideo_%1").arg(i));
        b->setGeometry(DaTwip(90), DaTwip(Alti[i]), DaTwip(840), DaTwip(i == 10 ? 540 : 440));
        // The caption wraps on two lines, as the narrow buttons need.
        auto* didascalia = new QLabel(i == 10 ? QStringLiteral("Esci") : QString::fromUtf8(CaptionFamiglie[i]), b);
        didascalia->setObjectName("Didascalia");
        didascalia->setWordWrap(true);
        didascalia->setAlignment(Qt::AlignCenter);
        didascalia->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont fb = b->font();
        fb.setPixelSize(9);
        didascalia->setFont(fb);
        didascalia->setGeometry(b->rect().adjusted(2, 1, -2, -1));
        if (i == 10) {
            b->setToolTip(" Chiudi ");
            b->setShortcut(Qt::Key_Escape);
        }
        connect(b, &QPushButton::clicked, this, [this, i] { ScegliFamiglia(i); });
        statvideo_.push_back(b);
    }
    auto* stampa = new QPushButton("Stampa", frame1_);
    stampa->setObjectName("ComStampa");
    stampa->setToolTip("  Anteprima di Stampa  ");
    stampa->setGeometry(DaTwip(80), DaTwip(6120), DaTwip(840), DaTwip(540));
    connect(stampa, &QPushButton::clicked, this, &Video::Stampa);

    // The grids: 1..22, 34, 35 counts; 23..32 remainders; 33 the sums; 0 the numbers.
    msflex_.resize(36);
    static constexpr int Sinistre[8] = {1080, 2310, 3540, 4770, 6010, 7240, 8470, 9700};
    static constexpr int SinistreResti[5] = {1200, 2430, 3660, 4890, 6120};
    for (int g = 0; g <= 35; ++g) {
        int righe = 7, colonne = 1;
        QRect r;
        // The numbers' grid: ten rows of 200 twips and its frame.
        if (g == 0) { righe = 10; colonne = 9; r = QRect(1080, 3360, 9465, 1995); }
        else if (g <= 8) r = QRect(Sinistre[g - 1], 240, 1215, 1695);
        else if (g <= 16) r = QRect(Sinistre[g - 9], 1970, 1215, 1695);
        else if (g <= 22) r = QRect(Sinistre[g - 17], 3700, 1215, 1695);
        else if (g <= 27) { righe = 11; r = QRect(SinistreResti[g - 23], 360, 1215, 2325); }
        else if (g <= 32) { righe = 12; r = QRect(SinistreResti[g - 28], 2800, 1215, 2535); }
        // The sums: 26 rows of 200 twips and 7 columns of 1320 in sight with the
        // frame, from under the title to over the buttons (no scroll bar of its own).
        else if (g == 33) { righe = 26; colonne = 7; r = QRect(1320, 270, 9285, 5100); }
        else r = QRect(g == 34 ? 8480 : 9720, 3720, 1215, 1695);
        auto* t = new QTableWidget(righe, colonne, this);
        t->setObjectName(QString("MSFlex_%1").arg(g));
        t->setGeometry(DaTwip(r.x()), DaTwip(r.y()), DaTwip(r.width()), DaTwip(r.height()));
        PreparaGriglia(t, {.Intestazioni = false,
                           .IntestazioniRighe = false,
                           .Selezione = QAbstractItemView::NoSelection,
                           .Fuoco = false});
        QFont ft = t->font();
        ft.setPixelSize(10);
        t->setFont(ft);
        t->horizontalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setMinimumSectionSize(1);
        for (int rr = 0; rr < righe; ++rr)
            for (int cc = 0; cc < colonne; ++cc) t->setItem(rr, cc, new QTableWidgetItem());
        if (g != 0 && g != 33) {
            t->setColumnWidth(0, DaTwip(1210));
            int tutte = 2 * t->frameWidth();
            for (int rr = 0; rr < righe; ++rr) {
                t->setRowHeight(rr, DaTwip(rr == 0 ? 240 : 210));
                tutte += t->rowHeight(rr);
            }
            // Every row in sight: the remainder grids are a few pixels taller than drawn.
            if (t->height() < tutte) t->resize(t->width(), tutte);
        } else if (g == 33) {
            for (int cc = 0; cc < 7; ++cc) t->setColumnWidth(cc, DaTwip(1320));
            for (int rr = 0; rr < 26; ++rr) t->setRowHeight(rr, DaTwip(200));
        }
        t->viewport()->installEventFilter(this);
        msflex_[g] = t;
    }
    ColoriGriglie(false);

    for (int k = 1; k <= 10; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("Commvid_%1").arg(k));
        const int sinistra = k <= 5 ? 1480 + 960 * (k - 1) : 1440 + 960 * (k - 6);
        b->setGeometry(DaTwip(sinistra), DaTwip(k <= 5 ? 5450 : 5760), DaTwip(900), DaTwip(250));
        QFont fb = b->font();
        fb.setPixelSize(9);
        b->setFont(fb);
        connect(b, &QPushButton::clicked, this, [this, k] { ScegliSottotipo(k); });
        commvid_.push_back(b);
    }
    commvid_.prepend(nullptr);  // Commvid(k) at index k

    check1_ = new QCheckBox("Visualizza le condizioni del sistema elaborato:", this);
    check1_->setObjectName("Check1");
    check1_->setGeometry(DaTwip(7440), DaTwip(5424), DaTwip(3615), DaTwip(260));
    check1_->setChecked(true);
    QFont fc = check1_->font();
    fc.setPixelSize(10);
    check1_->setFont(fc);
    connect(check1_, &QCheckBox::clicked, this, [this](bool spuntata) {
        CondizioniSulSistemaScelte(p_.Varie, spuntata);
        f_.AbilitaVoce("Condizioni_4", spuntata);
        f_.AbilitaVoce("Statistiches", spuntata);
    });

    scrol_ = new QScrollBar(Qt::Horizontal, this);
    scrol_->setObjectName("Scrol");
    scrol_->setGeometry(DaTwip(5400), DaTwip(5400), DaTwip(1935), DaTwip(375));
    scrol_->setRange(0, MassimoScorrimentoSomma);
    connect(scrol_, &QScrollBar::valueChanged, this, [this] { MostraSomma(); });

    QFont piccolo = font();
    piccolo.setPixelSize(11);
    setFont(piccolo);
    for (int i = 1; i <= 6; ++i) {
        label_[i] = i == 3 || i == 4 ? new Righello(this, i == 4) : new QLabel(this);
        label_[i]->setObjectName(QString("Label%1").arg(i));
    }
    label_[1]->setGeometry(DaTwip(4080), DaTwip(20), DaTwip(3900), DaTwip(240));
    label_[5]->setGeometry(DaTwip(1200), DaTwip(0), DaTwip(2775), DaTwip(255));
    label_[2]->setGeometry(Mm(25), Mm(2), Mm(80), Mm(4.5));
    for (int i : {3, 4}) {
        QFont fr = font();
        fr.setPixelSize(i == 3 ? 9 : 10);
        label_[i]->setFont(fr);
        label_[i]->setGeometry(Mm(23), Mm(i == 3 ? 48.5 : 50.5), Mm(160),
                               std::max(Mm(i == 3 ? 2.4 : 3.2), label_[i]->fontMetrics().size(0, "|'0").height()));
    }
    // The numbers start under the ticks, not over their last pixels.
    label_[4]->move(label_[4]->x(), std::max(label_[4]->y(), label_[3]->geometry().bottom() + 1));
    label_[6]->setGeometry(Mm(23), DaTwip(3190), Mm(40), Mm(4));
    for (int v = 0; v <= 50; ++v) {
        auto* b = new QLabel(this);
        b->setObjectName(QString("PictNome_%1").arg(v));
        b->setAutoFillBackground(true);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->hide();
        barre_.push_back(b);
    }
    // The frame of the chart: its bottom line lies at the base of the bars.
    const double destra = 20.2 + 2.91 * 52;
    const QRect linee[8] = {QRect(Mm(20.2), Mm(47.5), Mm(destra - 20.2), 1), QRect(Mm(20.2), Mm(5), Mm(destra - 20.2), 1),
                            QRect(Mm(20.2), Mm(5), 1, Mm(42.5)),           QRect(Mm(destra), Mm(5), 1, Mm(42.5)),
                            QRect(Mm(20.2), Mm(15.5), Mm(destra - 20.2), 1), QRect(Mm(20.2), Mm(26), Mm(destra - 20.2), 1),
                            QRect(Mm(20.2), Mm(36.5), Mm(destra - 20.2), 1), QRect(Mm(20.2), Mm(47.5) + 1, Mm(destra - 20.2), 1)};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QFrame(this);
        l->setObjectName(QString("Line1_%1").arg(i));
        l->setFrameShape(QFrame::NoFrame);
        l->setAutoFillBackground(true);
        QPalette pl = l->palette();
        pl.setColor(QPalette::Window, i == 0 || i == 7 ? QColor(0, 0, 0) : QColor(160, 160, 160));
        l->setPalette(pl);
        l->setGeometry(linee[i]);
        l->hide();
        linee_.push_back(l);
    }
    aiuto_ = new QLabel("?", this);
    aiuto_->setObjectName("ImageHelp");
    aiuto_->setToolTip(" Help ");
    aiuto_->setAlignment(Qt::AlignCenter);
    aiuto_->setStyleSheet("border: 1px solid gray; border-radius: 10px; font-weight: bold;");
    aiuto_->setGeometry(DaTwip(1080), DaTwip(5400), DaTwip(310), DaTwip(310));

    // Opening.
    ScriviLabel5();
    for (int g = 1; g <= 32; ++g) msflex_[g]->hide();
    ScegliFamiglia(1);
    for (int g = 1; g <= 35; ++g)
        if (g != 33) ScriviCella(msflex_[g], 0, 0, QString::fromUtf8(TitoliLoad[g]));
    if (p_.SviluppoInCorso) check1_->setEnabled(false);
}

void Video::ColoriGriglie(bool stampa) {
    for (int g = 0; g <= 35; ++g) {
        QTableWidget* t = msflex_[g];
        const bool fisse = g != 0 && g != 33;
        t->setStyleSheet(QString("QTableWidget { background-color: %1; gridline-color: #a0a0a0; }")
                             .arg(stampa ? "#ffffff" : "#808080"));
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                t->item(r, c)->setBackground(stampa ? Bianco : (fisse && r == 0 ? Fisse : Celle));
    }
}

void Video::ScriviLabel5() {
    const SistemaCorrente& s = p_.Sistema;
    const int64_t n = s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate;
    label_[5]->setText("Col.Elaborate =" + QString::fromStdString(TestoConSegno(n)));
}

void Video::ScegliFamiglia(int i) {
    if (i == 10) {
        ChiudiFinestra(this);
        return;
    }
    if (i < 0 || i > 11) return;
    ScriviLabel5();
    statisticaScelta_ = i;
    label_[6]->hide();
    msflex_[0]->hide();
    label_[3]->hide();
    label_[4]->hide();
    for (int g = 1; g <= 35; ++g) msflex_[g]->hide();
    for (int k = 1; k <= 10; ++k) commvid_[k]->hide();
    scrol_->hide();
    static const QStringList Somma = {"S.Totale", "S.Pari", "S.Dispari", "S.Ritardi"};
    static const QStringList Casella = {"Casella 1", "Casella 2", "Casella 3", "Casella 4", "Casella 5"};
    static const QStringList Baricentro = {"B.Totale", "B.Pari", "B.Dispari"};
    static const QStringList Distanze = {"D.estrema", "D. Min.", "D. Max.", "D. media"};
    static const QStringList Numeri = {"Dist. 1 2", "Dist. 1 3", "Dist. 1 4", "Dist. 1 5", "Dist. 2 3",
                                       "Dist. 2 4", "Dist. 2 5", "Dist. 3 4", "Dist. 3 5", "Dist. 4 5"};
    const QStringList* sotto = nullptr;
    switch (i) {
    case 3: gruppoPulsanti_ = 1; sotto = &Somma; break;
    case 4: gruppoPulsanti_ = 3; sotto = &Baricentro; break;
    case 5: gruppoPulsanti_ = 4; sotto = &Distanze; break;
    case 6: gruppoPulsanti_ = 2; sotto = &Casella; break;
    case 11: gruppoPulsanti_ = 5; sotto = &Numeri; break;
    default: gruppoPulsanti_ = 0; break;
    }
    if (sotto) {
        for (int k = 1; k <= sotto->size(); ++k) {
            commvid_[k]->setText(sotto->at(k - 1));
            commvid_[k]->show();
        }
        pulsanteScelto_ = 1;
    }
    if (i == 3) scrol_->show();
    label_[2]->hide();
    for (QFrame* l : linee_) l->hide();
    for (QLabel* b : barre_) b->hide();
    misuraMostrata_ = i;
    switch (i) {
    case 0: MostraBarre("  Picchetto  ", false, false); break;
    case 1: MostraSequele(); break;
    case 2: MostraResti(); break;
    case 3: sommaMostrata_ = 0; MostraSomma(); break;
    case 4: misuraMostrata_ = 12; MostraBarre("  Baricentro totale  ", false, true); break;
    case 5: misuraMostrata_ = 2; MostraBarre("  Distanze estreme  ", false, false); break;
    case 6: misuraMostrata_ = 4; MostraBarre(QString::fromUtf8(TitoloCasella(4)), false, false); break;
    case 7: MostraPariDispari(false); break;
    case 8: MostraPariDispari(true); break;
    case 9: MostraVorticeSequenze(); break;
    case 11: misuraMostrata_ = 15; MostraBarre(QString::fromUtf8(TitoloDistanzaTraNumeri(15)), false, false); break;
    default: break;
    }
}

void Video::ScegliSottotipo(int k) {
    pulsanteScelto_ = k;
    switch (gruppoPulsanti_) {
    case 1:
        if (k >= 1 && k <= 4) {
            sommaMostrata_ = k - 1;
            MostraSomma();
        }
        break;
    case 2:
        if (k >= 1 && k <= 5) {
            misuraMostrata_ = k + 3;
            MostraBarre(QString::fromUtf8(TitoloCasella(misuraMostrata_)), false, false);
        }
        break;
    case 3: {
        static const char* const Titoli[3] = {"  Baricentro totale  ", "  Baricentro pari  ", "  Baricentro dispari  "};
        if (k < 1 || k > 3) break;
        misuraMostrata_ = 11 + k;
        MostraBarre(Titoli[k - 1], k > 1, k == 1);
        break;
    }
    case 4: {
        static constexpr int Misure[4] = {2, 3, 1, 10};
        static const char* const Titoli[4] = {"  Distanze estreme  ", "  Distanza minima  ", "  Distanza massima  ",
                                              "  Distanza massima  "};
        if (k < 1 || k > 4) break;
        misuraMostrata_ = Misure[k - 1];
        MostraBarre(Titoli[k - 1], false, false);
        break;
    }
    case 5:
        if (k >= 1 && k <= 10) {
            misuraMostrata_ = k + 14;
            MostraBarre(QString::fromUtf8(TitoloDistanzaTraNumeri(misuraMostrata_)), false, false);
        }
        break;
    default: break;
    }
}

void Video::MostraBarre(const QString& titolo, bool label6Mostrata, bool label6Nascosta) {
    label_[1]->setText(titolo);
    if (label6Nascosta) label_[6]->hide();
    DisegnaDistribuzioneMisura();
    if (label6Mostrata) label_[6]->show();
}

void Video::DisegnaDistribuzioneMisura() {
    const int m = std::clamp(misuraMostrata_, 0, 24);
    const auto& conteggi = p_.Statistiche.DistribuzioneMisureSistema[m];
    QTableWidget* numeri = msflex_[0];
    // The ten rows in sight, no scroll bar: the rows share the grid's height.
    numeri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numeri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int altezzaRiga = std::min(DaTwip(200), (numeri->height() - 2 * numeri->frameWidth()) / 10);
    for (int r = 0; r < 10; ++r) numeri->setRowHeight(r, altezzaRiga);
    // Five columns of ten numbers; the columns after them never hold any.
    for (int c = 0; c < numeri->columnCount(); ++c) {
        numeri->setColumnWidth(c, DaTwip(1750));
        numeri->setColumnHidden(c, c > 4);
    }
    label_[2]->setText(QString());
    label_[2]->show();
    for (QFrame* l : linee_) l->show();
    const int64_t massimo = *std::max_element(conteggi.begin(), conteggi.end());
    if (massimo > 0) {
        for (int v = 0; v <= 50; ++v) {
            QLabel* b = barre_[v];
            b->hide();
            QPalette pl = b->palette();
            pl.setColor(QPalette::Window, DaRgb(ColoreBarra(v)));
            b->setPalette(pl);
            const double sinistra = 20.2 + 2.91 * (v + 1);
            if (conteggi[v] <= 0) continue;
            const double h = AltezzaBarra(conteggi[v], massimo);
            b->setToolTip(QString::fromStdString(TestoSuggerimentoBarra(conteggi[v])));
            const int alto = std::max(1, Mm(h));
            b->setGeometry(Mm(sinistra), Mm(47.5) - alto, Mm(2.7), alto);
            b->show();
        }
    }
    label_[3]->setText(QString::fromStdString(TestoRighello()));
    label_[4]->setText(QString::fromStdString(TestoNumeriRighello()));
    label_[6]->setText(QString::fromStdString(TestoValoreZero(conteggi[0])));
    for (int k = 1; k <= 50; ++k)
        ScriviCella(numeri, (k - 1) % 10, (k - 1) / 10, QString::fromStdString(TestoNumeroGriglia(k, conteggi[k])));
    numeri->show();
    label_[3]->show();
    label_[4]->show();
}

void Video::MostraSequele() {
    const auto& d = p_.Statistiche.DistribuzioneValori;
    for (int g = 1; g <= 35; ++g)
        if (TitoliSequele[g]) ScriviCella(msflex_[g], 0, 0, QString::fromUtf8(TitoliSequele[g]));
    for (int g = 1; g <= 35; ++g) {
        if (g > 22 && g < 34) continue;
        const int slot = g == 35 ? 40 : g;
        for (int v = 0; v <= 5; ++v)
            ScriviCella(msflex_[g], v + 1, 0, QString::fromStdString(TestoConteggioGriglia(v, d[slot][v])));
        msflex_[g]->show();
    }
    label_[1]->setText("  Condizioni uno:");
}

void Video::MostraVorticeSequenze() {
    misuraMostrata_ = 9;
    struct G {
        int Griglia;
        const char* Titolo;
        int Slot;
    };
    static constexpr G Griglie[] = {{1, "Vortice diretto", 23}, {2, "Bracci diretto", 24}, {3, "Vortice inverso", 25},
                                    {4, "Bracci inverso", 26},  {9, "Sequenze 1", 27},     {10, "Sequenze 2", 28},
                                    {11, "Sequenze 3", 29},     {12, "Sequenze 4", 30},    {17, "Consec. Tot", 41},
                                    {18, "Consec. max", 42},    {19, "Consec pron 4", 37}, {20, "Consec pron 3", 38},
                                    {21, "Consec pron 2", 39}};
    const auto& d = p_.Statistiche.DistribuzioneValori;
    for (const G& g : Griglie) {
        ScriviCella(msflex_[g.Griglia], 0, 0, g.Titolo);
        for (int v = 0; v <= 5; ++v)
            ScriviCella(msflex_[g.Griglia], v + 1, 0, QString::fromStdString(TestoConteggioGriglia(v, d[g.Slot][v])));
        msflex_[g.Griglia]->show();
    }
    label_[1]->setText("  Vortice  + Sequenze + Consecutivita");
}

void Video::MostraPariDispari(bool sequele) {
    const TabelleCondizioni& t = p_.Condizioni;
    for (int k = 1; k <= 11; ++k) {
        const auto& schema = sequele ? t.SchemiSequele[k] : t.SchemiPariDispari[k];
        const auto& conteggi = sequele ? p_.Statistiche.DistribuzioneSequele[k - 1]
                                       : p_.Statistiche.DistribuzionePariDispari[k - 1];
        ScriviCella(msflex_[k], 0, 0, QString::fromStdString(IntestazioneSchema(schema, sequele)));
        for (int v = 0; v <= 5; ++v)
            ScriviCella(msflex_[k], v + 1, 0, QString::fromStdString(TestoConteggioGriglia(v, conteggi[v])));
        msflex_[k]->show();
    }
    label_[1]->setText(sequele ? " Condizioni Pari Dispari" : "  Pari Dispari  ");
}

void Video::MostraResti() {
    for (int d = 2; d <= 9; ++d) {
        QTableWidget* g = msflex_[21 + d];
        g->setColumnWidth(0, DaTwip(1210));
        for (int r = 0; r < g->rowCount() && r <= 10; ++r) g->setRowHeight(r, DaTwip(210));
        const auto conteggi = p_.Statistiche.DistribuzioneResto(d);
        for (int v = 0; v < d; ++v)
            ScriviCella(g, v + 1, 0, QString::fromStdString(TestoConteggioGriglia(v, conteggi[v])));
        g->show();
    }
    label_[1]->setText("  Resti  ");
}

void Video::MostraSomma() {
    QTableWidget* g = msflex_[33];
    g->hide();
    if (sommaMostrata_ > 3 || sommaMostrata_ < 0) sommaMostrata_ = 0;
    label_[1]->setText(QString::fromStdString(TitoloSomma(sommaMostrata_)));
    const int s = scrol_->value();
    const auto& conteggi = p_.Statistiche.DistribuzioneSomma[sommaMostrata_];
    for (int r = 0; r <= 25; ++r)
        for (int c = 0; c <= 6; ++c) {
            // A cell without a value at this position is emptied, so that no
            // value of the previous position stays beside the new ones.
            const int v = ValoreTabellaSomma(s, r, c);
            const int64_t n = v >= 0 && v <= 240 ? conteggi[v] : 0;
            ScriviCella(g, r, c, v < 0 ? QString() : QString::fromStdString(TestoSommaGriglia(v, n)));
        }
    g->show();
}

void Video::ApriEditoreGriglia(int g) {
    if (p_.SviluppoInCorso) return;
    p_.StopRicalcolo = 0;
    QString finestra;
    int tipo = TipoInvariato;
    const int m = misuraMostrata_;
    switch (gruppoPulsanti_) {
    case 0:
        if (m == 1) {
            if (g == 1 || g == 2) finestra = "ConBuconero", tipo = 1;
            else if (g == 3 || g == 4) finestra = "ConBuconero", tipo = 3;
            else if ((g >= 5 && g <= 11) || (g >= 15 && g <= 18)) finestra = "CondizSequenze", tipo = g;
            else if (g == 12) finestra = "CondizSola", tipo = 12;
            else if (g == 13 || g == 14) finestra = "ConBuconero", tipo = 13;
            else if (g == 19 || g == 20) finestra = "ConBuconero", tipo = 19;
            else if (g == 21 || g == 22) finestra = "ConBuconero", tipo = 21;
            else if (g == 34 || g == 35) finestra = "ConDecPiuUniDiff";
        } else if (m == 2) {
            finestra = "CondResti";
        } else if (m == 7) {
            finestra = "CondizTre";
        } else if (m == 8) {
            finestra = "SequeleDue";
        } else if (m == 9) {
            if (g == 1 || g == 2) finestra = "ConBuconero", tipo = 34;
            else if (g == 3 || g == 4) finestra = "ConBuconero", tipo = 36;
            else if ((g >= 9 && g <= 12) || (g >= 19 && g <= 21)) finestra = "CondizSequenze", tipo = g + 29;
            else if (g == 17 || g == 18) finestra = "ConBuconero", tipo = 63;
        }
        break;
    case 1: finestra = "CondizioneDue", tipo = sommaMostrata_ + 1; break;
    case 2:
        if (m >= 4 && m <= 8) finestra = "Condizioni3", tipo = m - 3;
        break;
    case 3:
        if (m >= 12 && m <= 14) finestra = "CondBaricentro", tipo = m - 11;
        break;
    case 4:
        if (m == 2) finestra = "CondizioniTre", tipo = 1;
        else if (m == 3) finestra = "CondizioniTre", tipo = 2;
        else if (m == 1) finestra = "CondizioniTre", tipo = 3;
        else if (m == 10) finestra = "CondizioniTre", tipo = 4;
        break;
    case 5:
        if (m >= 15 && m <= 24) finestra = "Condizioni4", tipo = m - 14;
        break;
    default: break;
    }
    if (!finestra.isEmpty()) Registro(f_).Apri(finestra, tipo);
    const int scelta = statisticaScelta_;
    if (scelta == 1 || scelta == 2 || (scelta >= 7 && scelta <= 9)) ScegliFamiglia(scelta);
    else if (scelta >= 3 && scelta <= 6) ScegliSottotipo(pulsanteScelto_);
}

bool Video::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        for (int g = 0; g <= 35; ++g)
            if (o == msflex_[g]->viewport()) {
                ApriEditoreGriglia(g);
                return true;
            }
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        const int v = static_cast<int>(barre_.indexOf(qobject_cast<QLabel*>(o)));
        if (v >= 0)
            label_[2]->setText(QString::fromStdString(
                TestoPuntaBarra(v, p_.Statistiche.DistribuzioneMisureSistema[std::clamp(misuraMostrata_, 0, 24)][v])));
    }
    return QWidget::eventFilter(o, e);
}

void Video::Stampa() {
    // The window made ready for its picture: white grids and labels, no buttons.
    std::vector<QWidget*> nascosti;
    for (int k = 1; k <= 10; ++k) nascosti.push_back(commvid_[k]);
    for (QWidget* w : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(check1_), static_cast<QWidget*>(aiuto_)})
        nascosti.push_back(w);
    ColoriGriglie(true);
    const QPalette normale = palette();
    QPalette bianca = normale;
    bianca.setColor(QPalette::Window, Bianco);
    setPalette(bianca);
    setAutoFillBackground(true);
    OpzioniCattura o;
    o.X = -2;
    o.Y = 20;
    o.SullaPagina = [this](DideVazer& m) {
        m.FontSize(8);
        m.FontBold(true);
        m.PrintLeft(30, 13, "Nome Sistema = " + p_.Sistema.NomeSistema);
        m.PrintLeft(100, 14,
                    QLocale(QLocale::Italian).toString(QDate::currentDate(), "dddd d MMMM  yyyy").toStdString());
    };
    // The program's own preview, printers and PDF, as every printout.
    StampaFinestraCatturata(p_, f_.Messaggi(), this, nascosti, o);
    // The screen look back, whatever the print did.
    setPalette(normale);
    ColoriGriglie(false);
}

void Video::closeEvent(QCloseEvent* e) {
    if (width() > DaTwip(2400) && !isMinimized()) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    e->accept();
}

namespace {
Video* TrovaVideo(FinestraPrincipale& f) { return f.Area() ? f.Area()->findChild<Video*>("video") : nullptr; }
}  // namespace

QSize Video::sizeHint() const { return {DaTwip(11145), DaTwip(6765)}; }

void ApriVideo(FinestraPrincipale& f) {
    if (Video* v = TrovaVideo(f)) {
        f.MostraFiglia(v);
        return;
    }
    auto* v = new Video(f);
    f.MostraFiglia(v);
    if (QMdiSubWindow* cornice = CorniceFiglia(v)) cornice->adjustSize();
    PrendiPosizione(v, f.Stato().Impostazioni, SlotPosizione);
}

void RicaricaVideo(FinestraPrincipale& f) {
    if (Video* v = TrovaVideo(f)) {
        QWidget* cornice = CorniceFiglia(v);
        ChiudiFinestra(v);
        // The new window is made at once: the old one goes now, not at the
        // next turn of the event loop, so that it is not found again.
        if (cornice) delete cornice;
        else delete v;
    }
    ApriVideo(f);
}
