#include "gui/printing/Stampanti.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>

#include "core/program/Programma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/printing/TestoStampa.h"
#include "gui/app/Dialoghi.h"
#include "gui/printing/FilePdf.h"
#include "gui/printing/ProprietaStampante.h"

namespace {

QString Testo(const std::string& s) { return QString::fromStdString(s); }

// The paper codes the printers' settings use, as Qt page sizes.
bool PaginaDaCodice(int16_t codice, QPageSize& pagina) {
    switch (codice) {
    case 1: pagina = QPageSize(QPageSize::Letter); return true;
    case 3: pagina = QPageSize(QPageSize::Tabloid); return true;
    case 5: pagina = QPageSize(QPageSize::Legal); return true;
    case 7: pagina = QPageSize(QPageSize::Executive); return true;
    case 8: pagina = QPageSize(QPageSize::A3); return true;
    case 9: pagina = QPageSize(QPageSize::A4); return true;
    case 11: pagina = QPageSize(QPageSize::A5); return true;
    case 13: pagina = QPageSize(QPageSize::B5); return true;
    case 70: pagina = QPageSize(QPageSize::A6); return true;
    default: return false;
    }
}

QPageSize PaginaCorrente(const Programma& p) {
    QPageSize pagina(QPageSize::A4);
    PaginaDaCodice(p.Stampa.Impostazioni.FormatoCarta, pagina);
    return pagina;
}

// The page set-up the user kept for that printer, if any.
const PaginaStampante* PaginaTenuta(const Programma& p, const QString& nome) {
    const PagineStampanti& pagine = p.Stampa.PagineTenute(p.Cartella);
    const auto it = pagine.find(nome.toStdString());
    return it == pagine.end() ? nullptr : &it->second;
}

QPageLayout::Orientation OrientamentoQt(const Programma& p) {
    return p.Stampa.Impostazioni.Orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The PDF printer keeps the margins of a real printer, so that nothing drawn
// at the printable area's edge lands on the edge of the sheet.
constexpr double MarginePdfMm = 5;

QPageLayout LayoutPdf(const Programma& p) {
    QPageLayout layout(PaginaCorrente(p), OrientamentoQt(p),
                       QMarginsF(MarginePdfMm, MarginePdfMm, MarginePdfMm, MarginePdfMm), QPageLayout::Millimeter,
                       QMarginsF(MarginePdfMm, MarginePdfMm, MarginePdfMm, MarginePdfMm));
    if (const PaginaStampante* tenuta = PaginaTenuta(p, StampantePdf)) {
        QPageSize carta;
        if (PaginaDaCodice(tenuta->FormatoCarta, carta)) layout.setPageSize(carta, layout.minimumMargins());
        layout.setMargins(QMarginsF(std::max(MarginePdfMm, tenuta->Sinistra), std::max(MarginePdfMm, tenuta->Alto),
                                    std::max(MarginePdfMm, tenuta->Destra), std::max(MarginePdfMm, tenuta->Basso)));
    }
    return layout;
}

// The paper code of a Qt page size (0 when the printers' codes have none).
int16_t CodiceDaPagina(const QPageSize& pagina) {
    for (const int16_t codice : {1, 3, 5, 7, 8, 9, 11, 13, 70}) {
        QPageSize q;
        if (PaginaDaCodice(codice, q) && q.id() == pagina.id()) return codice;
    }
    return 0;
}

// Margins in mm kept within the printable area of `layout` (its minimum margins).
QMarginsF MarginiPermessi(const QPageLayout& layout, const QMarginsF& voluti) {
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimi = mm.minimumMargins();
    return {std::max(minimi.left(), voluti.left()), std::max(minimi.top(), voluti.top()),
            std::max(minimi.right(), voluti.right()), std::max(minimi.bottom(), voluti.bottom())};
}

}  // namespace

QMarginsF MarginiUsati(const QPageLayout& layout) {
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    return MarginiPermessi(mm, mm.margins());
}

namespace {

Qt::PenStyle StileQt(int32_t stile) {
    switch (stile) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The pixel size of a face whose character cell is `altezza` pixels.
double PixelPerCella(const QString& famiglia, double altezza) {
    static QHash<QString, double> rapporti;
    auto it = rapporti.find(famiglia);
    if (it == rapporti.end()) {
        QFont f(famiglia);
        f.setPixelSize(1000);
        it = rapporti.insert(famiglia, QFontMetricsF(f).height() / 1000.0);
    }
    return altezza / (*it > 0 ? *it : 1.15);
}

QString Famiglia(const std::string& nome) {
    if (nome == "System" || nome.empty()) return QString("Sans Serif");
    // The poster's face name is spelled as it always was; it means Arial.
    if (nome == "Ariel") return QString("Arial");
    return Testo(nome);
}

}  // namespace

QColor ColoreQt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int RisoluzioneQualita(int16_t qualita) {
    switch (qualita) {
    case -1: return 150;
    case -2: return 300;
    case -3: return 600;
    case -4: return 1200;
    default: return qualita > 0 ? qualita : 600;
    }
}

// ---- the system's printers --------------------------------------------------

QStringList SistemaStampanti::Installate() const { return QPrinterInfo::availablePrinterNames(); }

QString SistemaStampanti::Predefinita() const { return QPrinterInfo::defaultPrinterName(); }

namespace {

// What the print server tells of a queue before a job: the printer is
// stopped, or the queue refuses jobs (which the printer support does not
// tell: such a queue reads idle, and the job handed to it is lost).
std::optional<GuastoStampante> StatoCoda(const QString& nome) {
    // A Qt printer name is the queue, then "/instance" when it is one.
    const QByteArray coda = nome.section('/', 0, 0).toLocal8Bit();
    const QByteArray istanza = nome.section('/', 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, coda.constData(),
                                         istanza.isEmpty() ? nullptr : istanza.constData());
    if (!dest) return std::nullopt;  // the server does not answer for it: Qt's state is all there is
    std::optional<GuastoStampante> guasto;
    const char* accetta = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* stato = cupsGetOption("printer-state", dest->num_options, dest->options);
    if (stato && std::atoi(stato) == IPP_PSTATE_STOPPED)
        guasto = GuastoStampante::Ferma;
    else if (accetta && std::strcmp(accetta, "true") != 0)
        guasto = GuastoStampante::RifiutaLavori;
    cupsFreeDests(1, dest);
    return guasto;
}

}  // namespace

std::optional<GuastoStampante> SistemaStampanti::Stato(const QString& nome) const {
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    if (info.isNull()) return GuastoStampante::NonInstallata;
    if (const auto guasto = StatoCoda(nome)) return guasto;
    // A queue that is stopped or in error takes no job now.
    if (info.state() == QPrinter::Error) return GuastoStampante::Ferma;
    return std::nullopt;
}

void SistemaStampanti::Prepara(QPrinter& stampante, const QString& nome, const QPageSize& carta,
                               QPageLayout::Orientation orientamento) const {
    stampante.setPrinterName(nome);
    stampante.setPageSize(carta);
    stampante.setPageOrientation(orientamento);
    // A printer object starts on the system's default printer, and a change
    // of printer raises its margins to the new printer's unprintable area but
    // never lowers them: they would stay the default printer's.  They start
    // at this printer's own.
    const QPageLayout layout = stampante.pageLayout();
    stampante.setPageMargins(layout.minimumMargins(), layout.units());
}

std::optional<GuastoStampante> SistemaStampanti::FineLavoro(QPrinter& stampante, const QString& nome) const {
    // Qt's print engine hands the job to the print server inside
    // QPainter::end, on this thread, and drops the server's answer; the
    // client library keeps the status of each thread's last request, so,
    // read before any other request, it is that answer.  The request before
    // it is Stato's, asked after the printer's set-up (whose lookups may
    // fail), which found the queue taking jobs: an error here is the job's
    // own, not an older one.  Only a job on the queue itself was handed
    // over: a printer set to print into a file talks to no server, and the
    // status is an older one.
    const ipp_status_t consegna = cupsLastError();
    const bool allaCoda = stampante.outputFormat() == QPrinter::NativeFormat && stampante.outputFileName().isEmpty();
    if (stampante.printerState() == QPrinter::Error || stampante.printerState() == QPrinter::Aborted)
        return GuastoStampante::NonTerminata;
    if (allaCoda && consegna >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return consegna == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? GuastoStampante::RifiutaLavori
                                                               : GuastoStampante::NonTerminata;
    // A printer gone or stopped while the job went out did not print it; a
    // queue that began refusing jobs after it took this one still holds it.
    if (const auto guasto = Stato(nome)) {
        if (*guasto == GuastoStampante::NonInstallata) return guasto;
        if (*guasto != GuastoStampante::RifiutaLavori) return GuastoStampante::NonTerminata;
    }
    return std::nullopt;
}

QString SistemaStampanti::MotivoCoda(const QString& nome) const {
    const QByteArray coda = nome.section('/', 0, 0).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, coda.constData(), nullptr);
    if (!dest) return {};
    // The destination's options carry the state but not its message: the
    // queue itself is asked for it.
    QString motivo;
    if (const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options)) {
        ipp_t* domanda = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char* const voci[] = {"printer-state-message"};
        ippAddStrings(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, voci);
        if (ipp_t* risposta = cupsDoRequest(CUPS_HTTP_DEFAULT, domanda, "/")) {
            if (ipp_attribute_t* a = ippFindAttribute(risposta, "printer-state-message", IPP_TAG_TEXT))
                motivo = QString::fromUtf8(ippGetString(a, 0, nullptr)).simplified();
            ippDelete(risposta);
        }
    }
    cupsFreeDests(1, dest);
    return motivo;
}

namespace {
std::shared_ptr<SistemaStampanti>& SistemaInUso() {
    static std::shared_ptr<SistemaStampanti> sistema = std::make_shared<SistemaStampanti>();
    return sistema;
}
}  // namespace

namespace {
// The printers the windows' lists were last filled with (on the window
// thread): where the printer watch starts from, without asking again.
std::optional<QStringList>& UltimeInstallate() {
    static std::optional<QStringList> nomi;
    return nomi;
}
}  // namespace

SistemaStampanti& SistemaDiStampa() { return *SistemaInUso(); }

void UsaSistemaStampanti(std::shared_ptr<SistemaStampanti> sistema) {
    SistemaInUso() = sistema ? std::move(sistema) : std::make_shared<SistemaStampanti>();
    UltimeInstallate().reset();
}

QStringList ElencoStampanti() {
    QStringList nomi = SistemaDiStampa().Installate();
    UltimeInstallate() = nomi;
    nomi.removeAll(StampantePdf);
    nomi << StampantePdf;
    return nomi;
}

QString StampanteCorrente(const Programma& p) {
    const QStringList nomi = ElencoStampanti();
    const QString scelta = Testo(p.Stampa.StampanteCorrente);
    if (!scelta.isEmpty() && nomi.contains(scelta)) return scelta;
    const QString predefinita = SistemaDiStampa().Predefinita();
    if (!predefinita.isEmpty() && nomi.contains(predefinita)) return predefinita;
    return nomi.constFirst();
}

bool ScegliStampante(Programma& p, const QString& nome) {
    if (!ElencoStampanti().contains(nome)) return false;
    p.Stampa.ImpostaStampanteCorrente(nome.toStdString());
    return true;
}

namespace {
std::vector<const AscoltoStampanti*>& Ascolti() {
    static std::vector<const AscoltoStampanti*> ascolti;
    return ascolti;
}

// Runs `aggiorna` of every listener, those gone meanwhile left out.
void AggiornaAscolti() {
    for (const AscoltoStampanti* a : std::vector(Ascolti()))
        if (std::find(Ascolti().begin(), Ascolti().end(), a) != Ascolti().end()) a->Aggiorna();
}

constexpr int IntervalloSorveglianzaMs = 1000;
}  // namespace

// Where an answer of the print server asked off the window thread goes: the
// watch while it lives (its destructor clears it, so a late answer of a slow
// server finds nobody).
struct RecapitoStampanti {
    std::mutex Guardia;
    QObject* Ricevente = nullptr;
};

// Qt's printer support tells no change of the installed printers: while a
// window shows a printer list, the print server is asked for them every
// second, so that one removed leaves the lists at once, not at the next print.
// The question goes on a thread of its own and its answer comes back to the
// window thread: a slow or unreachable server never holds a window, and while
// it has not answered no second question is asked.
class SorveglianzaStampanti : public QObject {
public:
    explicit SorveglianzaStampanti(QObject* genitore)
        : QObject(genitore), recapito_(std::make_shared<RecapitoStampanti>()) {
        recapito_->Ricevente = this;
        timer_.setInterval(IntervalloSorveglianzaMs);
        connect(&timer_, &QTimer::timeout, this, [this] { Controlla(); });
    }
    ~SorveglianzaStampanti() override {
        const std::lock_guard<std::mutex> fermo(recapito_->Guardia);
        recapito_->Ricevente = nullptr;
    }
    // The first list opened starts the watch from the printers the lists were
    // last filled with (with none yet, from the server's first answer); the
    // last closed stops it.
    void Avvia() {
        if (timer_.isActive()) return;
        installate_ = UltimeInstallate();
        ++giro_;
        timer_.start();
        if (!installate_) Controlla();
    }
    void Ferma() {
        timer_.stop();
        ++giro_;  // an answer still on its way belongs to the watch stopped
    }

private:
    void Controlla() {
        if (inCorso_ || inAttesa_ || Ascolti().empty()) return;
        // A print being laid out checks its printer itself before its job: it tells, and the lists follow.
        if (!Ascolti().back()->p_.Stampa.StampaInCorso.empty()) return;
        inAttesa_ = true;
        std::thread([recapito = recapito_, sistema = SistemaInUso(), giro = giro_] {
            QStringList ora = sistema->Installate();
            const std::lock_guard<std::mutex> fermo(recapito->Guardia);
            if (auto* sorveglianza = static_cast<SorveglianzaStampanti*>(recapito->Ricevente))
                QMetaObject::invokeMethod(
                    sorveglianza, [sorveglianza, ora = std::move(ora), giro] { sorveglianza->Risposta(ora, giro); },
                    Qt::QueuedConnection);
        }).detach();
    }
    void Risposta(const QStringList& ora, unsigned giro) {
        inAttesa_ = false;
        if (giro != giro_) return;
        if (!installate_) {
            installate_ = ora;
            return;
        }
        if (inCorso_ || Ascolti().empty() || !Ascolti().back()->p_.Stampa.StampaInCorso.empty()) return;
        QStringList andate;
        for (const QString& nome : *installate_)
            if (!ora.contains(nome)) andate << nome;
        installate_ = ora;
        if (andate.isEmpty()) return;
        // The notice waits for its answer while the timer runs on: no second look meanwhile.
        inCorso_ = true;
        for (const QString& nome : andate) {
            if (Ascolti().empty()) break;
            // The window in front tells: the one opened last (a modal window opens over the others).
            const AscoltoStampanti& davanti = *Ascolti().back();
            if (StampanteScelta(davanti.p_.Impostazioni, davanti.p_.Stampa, nome.toStdString()))
                VerificaStampante(davanti.p_, davanti.domande_, nome.toStdString());
        }
        AggiornaAscolti();
        inCorso_ = false;
    }
    std::shared_ptr<RecapitoStampanti> recapito_;
    QTimer timer_;
    std::optional<QStringList> installate_;
    unsigned giro_ = 0;
    bool inCorso_ = false;
    bool inAttesa_ = false;  // a question is with the server
};

namespace {
// The one watch of the process, owned by the application (none before it).
SorveglianzaStampanti* Sorveglianza() {
    static QPointer<SorveglianzaStampanti> sorveglianza;
    if (!sorveglianza && QCoreApplication::instance())
        sorveglianza = new SorveglianzaStampanti(QCoreApplication::instance());
    return sorveglianza;
}
}  // namespace

AscoltoStampanti::AscoltoStampanti(Programma& p, Domande& domande, std::function<void()> aggiorna)
    : p_(p), domande_(domande), aggiorna_(std::move(aggiorna)) {
    Ascolti().push_back(this);
    if (SorveglianzaStampanti* s = Sorveglianza()) s->Avvia();
}

AscoltoStampanti::~AscoltoStampanti() {
    std::erase(Ascolti(), this);
    if (SorveglianzaStampanti* s = Sorveglianza(); s && Ascolti().empty()) s->Ferma();
}

void RiempiElencoStampanti(QComboBox& elenco, const QString& mostrata) {
    const QSignalBlocker fermo(elenco);
    elenco.clear();
    elenco.addItems(ElencoStampanti());
    const int i = elenco.findText(mostrata);
    if (i >= 0) elenco.setCurrentIndex(i);
}

QString VerificaStampante(Programma& p, Domande& d, std::string scelta) {
    // `scelta` is a copy: the choice it came from is replaced below.
    const QString nome = Testo(scelta);
    if (nome.trimmed().isEmpty()) return StampanteCorrente(p);  // nothing chosen yet: the window's own default
    if (ElencoStampanti().contains(nome)) return nome;
    const QString usata = StampanteCorrente(p);
    StampanteNonPiuInstallata(p.Impostazioni, p.Stampa, scelta, usata.toStdString());
    // The lists behind the message show the printer used already.
    AggiornaAscolti();
    d.Avviso(MessaggioStampanteAssente(scelta, usata.toStdString()));
    return usata;
}

QString StampanteDaUsare(Programma& p, Domande& d) { return VerificaStampante(p, d, p.Stampa.StampanteCorrente); }

QString VerificaStampanteScelta(Programma& p, Domande& d, StampanteRicordata quale) {
    return VerificaStampante(p, d, StampanteDi(p.Impostazioni, quale));
}

QString SelezionaStampante(Programma& p, Domande& d, StampanteRicordata quale) {
    VerificaStampanteScelta(p, d, quale);
    ScegliStampante(p, Testo(StampanteDi(p.Impostazioni, quale)));
    return StampanteCorrente(p);
}

QString ScegliStampantePer(Programma& p, Domande& d, StampanteRicordata quale, const QString& nome) {
    RicordaStampante(p.Impostazioni, quale, nome.toStdString());
    return SelezionaStampante(p, d, quale);
}

void ConfiguraQPrinter(const Programma& p, QPrinter& stampante, const QString& nome) {
    const auto& imp = p.Stampa.Impostazioni;
    if (nome == StampantePdf) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setPageSize(PaginaCorrente(p));
        stampante.setPageOrientation(OrientamentoQt(p));
    } else {
        SistemaDiStampa().Prepara(stampante, nome, PaginaCorrente(p), OrientamentoQt(p));
    }
    stampante.setCopyCount(std::max<int>(1, imp.Copie));
    stampante.setColorMode(imp.ModoColore == 2 ? QPrinter::Color : QPrinter::GrayScale);
    if (nome == StampantePdf) {
        stampante.setPageLayout(LayoutPdf(p));
    } else if (const PaginaStampante* tenuta = PaginaTenuta(p, nome)) {
        QPageSize carta;
        if (PaginaDaCodice(tenuta->FormatoCarta, carta)) stampante.setPageSize(carta);
        stampante.setPageMargins(MarginiPermessi(stampante.pageLayout(), QMarginsF(tenuta->Sinistra, tenuta->Alto,
                                                                                   tenuta->Destra, tenuta->Basso)),
                                 QPageLayout::Millimeter);
    }
}

bool TieniPaginaStampante(Programma& p, const QString& nome, const QPageLayout& layout) {
    PaginaStampante pagina;
    const int16_t codice = CodiceDaPagina(layout.pageSize());
    pagina.FormatoCarta = codice != 0 ? codice : p.Stampa.Impostazioni.FormatoCarta;
    // Never inside the printer's unprintable area (the PDF printer's is its 5 mm).
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    QMarginsF margini = MarginiPermessi(mm, mm.margins());
    if (nome == StampantePdf)
        margini = QMarginsF(std::max(MarginePdfMm, margini.left()), std::max(MarginePdfMm, margini.top()),
                            std::max(MarginePdfMm, margini.right()), std::max(MarginePdfMm, margini.bottom()));
    pagina.Sinistra = margini.left();
    pagina.Alto = margini.top();
    pagina.Destra = margini.right();
    pagina.Basso = margini.bottom();
    try {
        p.Stampa.TieniPagina(p.Cartella, nome.toStdString(), pagina);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// ---- drawing on a preview picture -------------------------------------------

void PreparaPittoreAnteprima(QPainter& p, QPointF angolo, double pixelFoglio, double pixelStampante) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(angolo);
    if (pixelStampante > 0) p.scale(pixelFoglio / pixelStampante, pixelFoglio / pixelStampante);
}

QPen PennaVisibile(QPen penna, const QPainter& p) {
    const double scala = std::sqrt(std::abs(p.deviceTransform().determinant()));
    if (scala > 0 && penna.widthF() * scala < 1) penna.setWidthF(1 / scala);
    return penna;
}

void DisegnaImmagine(QPainter& p, const QRectF& destinazione, const QImage& immagine, const QRectF& sorgente) {
    const QTransform& t = p.deviceTransform();
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster && t.type() <= QTransform::TxScale) {
        // Shrunk to whole pixels of the device and laid on them, so that no
        // second filtering blurs it.
        const QRectF dispositivo = t.mapRect(destinazione);
        const QRect pixel(QPoint(static_cast<int>(std::lround(dispositivo.left())), static_cast<int>(std::lround(dispositivo.top()))),
                          QSize(static_cast<int>(std::lround(dispositivo.width())),
                                static_cast<int>(std::lround(dispositivo.height()))));
        if (!pixel.isEmpty() && (pixel.width() < sorgente.width() || pixel.height() < sorgente.height())) {
            const QImage ridotta = immagine.copy(sorgente.toAlignedRect())
                                       .scaled(pixel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(t.inverted().mapRect(QRectF(pixel)), ridotta, QRectF(ridotta.rect()));
            return;
        }
    }
    p.drawImage(destinazione, immagine, sorgente);
}

// ---- painter surface ----------------------------------------------------

SuperficiePittore::SuperficiePittore(std::function<QPainter*()> pittore, double pixelMm, double dpiFont,
                                     QPointF origine, float larghezzaMm, float altezzaMm)
    : pittore_(std::move(pittore)),
      pixelMm_(pixelMm),
      dpiFont_(dpiFont),
      origine_(origine),
      larghezzaMm_(larghezzaMm),
      altezzaMm_(altezzaMm) {}

void SuperficiePittore::ImpostaGeometria(double pixelMm, double dpiFont, QPointF origine, float larghezzaMm,
                                         float altezzaMm) {
    pixelMm_ = pixelMm;
    dpiFont_ = dpiFont;
    origine_ = origine;
    larghezzaMm_ = larghezzaMm;
    altezzaMm_ = altezzaMm;
}

QFont SuperficiePittore::FontQt() const {
    QFont f(nomeFont_);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punti_ * dpiFont_ / 72.0))));
    f.setBold(grassetto_);
    f.setItalic(corsivo_);
    f.setUnderline(sottolineato_);
    return f;
}

QPen SuperficiePittore::PennaQt(int32_t colore, const QPainter& p) const {
    QPen penna(ColoreQt(colore < 0 ? colore_ : colore));
    penna.setStyle(StileQt(stile_));
    penna.setWidthF(std::max(1, spessore_));
    return PennaVisibile(penna, p);
}

void SuperficiePittore::ImpostaFontSize(float punti) {
    if (punti <= 0 || punti > 2000) SollevaErrore(ErroreValoreProprieta);
    punti_ = punti;
}

void SuperficiePittore::ImpostaForeColor(int32_t colore) {
    if (colore < 0 || colore > 0xFFFFFF) SollevaErrore(ErroreValoreProprieta);
    colore_ = colore;
}

void SuperficiePittore::ImpostaDrawStyle(int32_t stile) {
    if (stile < 0 || stile > 6) SollevaErrore(ErroreValoreProprieta);
    stile_ = stile;
}

void SuperficiePittore::ImpostaDrawWidth(int32_t larghezza) {
    if (larghezza < 1 || larghezza > 32767) SollevaErrore(ErroreValoreProprieta);
    spessore_ = larghezza;
}

void SuperficiePittore::Stampa(const std::string& testo) {
    const QFont font = FontQt();
    const QFontMetricsF fm(font);
    if (QPainter* p = pittore_()) {
        p->setFont(font);
        p->setPen(ColoreQt(colore_));
        p->setBackgroundMode(Qt::TransparentMode);
        p->drawText(Punto(x_, y_) + QPointF(0, fm.ascent()), Testo(testo));
    }
    x_ = 0;
    y_ += static_cast<float>(fm.height() / pixelMm_);
}

float SuperficiePittore::TextWidth(const std::string& testo) {
    return static_cast<float>(QFontMetricsF(FontQt()).horizontalAdvance(Testo(testo)) / pixelMm_);
}

float SuperficiePittore::FineInchiostro(const std::string& testo) {
    const QRectF inchiostro = QFontMetricsF(FontQt()).tightBoundingRect(Testo(testo));
    return inchiostro.isEmpty() ? 0.0F : static_cast<float>(std::max(0.0, inchiostro.right()) / pixelMm_);
}

float SuperficiePittore::TextHeight(const std::string&) {
    return static_cast<float>(QFontMetricsF(FontQt()).height() / pixelMm_);
}

void SuperficiePittore::Linea(float x1, float y1, float x2, float y2, int32_t colore) {
    if (QPainter* p = pittore_()) {
        p->setPen(PennaQt(colore, *p));
        p->drawLine(Punto(x1, y1), Punto(x2, y2));
    }
    x_ = x2;
    y_ = y2;
}

void SuperficiePittore::Riquadro(float x1, float y1, float x2, float y2) {
    if (QPainter* p = pittore_()) {
        p->setPen(PennaQt(-1, *p));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(Punto(x1, y1), Punto(x2, y2)).normalized());
    }
}

void SuperficiePittore::Arco(float cx, float cy, float r, float inizio, float fine) {
    if (QPainter* p = pittore_()) {
        p->setPen(PennaQt(-1, *p));
        p->setBrush(Qt::NoBrush);
        double ampiezza = fine - inizio;
        if (ampiezza < 0) ampiezza += 2 * M_PI;
        const QRectF riquadro(Punto(cx - r, cy - r), Punto(cx + r, cy + r));
        p->drawArc(riquadro, static_cast<int>(std::lround(inizio * 180 / M_PI * 16)),
                   static_cast<int>(std::lround(ampiezza * 180 / M_PI * 16)));
    }
}

void SuperficiePittore::DipingiImmagine(const SorgenteImmagine& immagine, float x, float y, float larghezza,
                                        float altezza) {
    const auto* qt = dynamic_cast<const ImmagineQt*>(&immagine);
    if (!qt) SollevaErrore(ErroreTipo);
    if (larghezza <= 0) larghezza = qt->LarghezzaMm();
    if (altezza <= 0) altezza = qt->AltezzaMm();
    if (QPainter* p = pittore_())
        DisegnaImmagine(*p, QRectF(Punto(x, y), Punto(x + larghezza, y + altezza)), qt->Immagine,
                        QRectF(qt->Immagine.rect()));
}

void SuperficiePittore::TestoRuotato(int gradi, const std::string& testo) {
    QPainter* p = pittore_();
    if (!p) return;
    const QFont font = FontQt();
    p->save();
    p->setFont(font);
    p->setPen(ColoreQt(colore_));
    p->translate(Punto(x_, y_));
    p->rotate(-gradi);
    p->drawText(QPointF(0, QFontMetricsF(font).ascent()), Testo(testo));
    p->restore();
}

// ---- replay of recorded pages -------------------------------------------

void DisegnatoreQt::Penna(const StatoPagina& s) {
    QPen penna(ColoreQt(s.Penna.Color));
    penna.setStyle(StileQt(s.Penna.Style));
    penna.setWidthF(std::max(1.0, s.Penna.Width * scala_));
    p_.setPen(PennaVisibile(penna, p_));
    if (s.Pennello.Style == 1)
        p_.setBrush(Qt::NoBrush);
    else
        p_.setBrush(ColoreQt(s.Pennello.Color));
}

QFont DisegnatoreQt::Font(const LogFont& f) const {
    QFont font(Famiglia(f.FaceName));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelPerCella(font.family(), f.Height * scala_)))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.Weight, 100, 900)));
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setStrikeOut(f.StrikeOut);
    return font;
}

void DisegnatoreQt::Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const StatoPagina& s) {
    Penna(s);
    p_.drawLine(P(x1, y1), P(x2, y2));
}

void DisegnatoreQt::Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) {
    Penna(s);
    p_.drawRect(QRectF(P(l, t), P(r, b)).normalized());
}

void DisegnatoreQt::Ellisse(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) {
    Penna(s);
    p_.drawEllipse(QRectF(P(l, t), P(r, b)).normalized());
}

void DisegnatoreQt::TestoRiquadro(int32_t l, int32_t t, int32_t r, int32_t b, const TestoPagina& testo,
                                  const StatoPagina& s) {
    int flag = 0;
    flag |= (testo.Formato & 1) ? Qt::AlignHCenter : (testo.Formato & 2) ? Qt::AlignRight : Qt::AlignLeft;
    flag |= (testo.Formato & 4) ? Qt::AlignVCenter : (testo.Formato & 8) ? Qt::AlignBottom : Qt::AlignTop;
    if (testo.Formato & 16) flag |= Qt::TextWordWrap;
    if (testo.Formato & 256) flag |= Qt::TextDontClip;
    QFont font = Font(s.Font);
    const QRectF riquadro = QRectF(P(l, t), P(r, b)).normalized();
    if (testo.Formato & TestoRiduciAlRiquadro) {
        // Smaller until the line fits between the rectangle's sides.
        const QString t = QString::fromStdString(testo.Testo);
        for (int giri = 0; giri < 20 && font.pixelSize() > 1; ++giri) {
            const double larghezza = QFontMetricsF(font).horizontalAdvance(t);
            if (larghezza <= riquadro.width()) break;
            font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * riquadro.width() / larghezza))));
        }
    }
    p_.save();
    p_.setFont(font);
    p_.setPen(ColoreQt(s.ColoreTesto));
    // Text stands on an opaque background of the background colour, unless it is transparent.
    if (s.ColoreSfondo != SfondoTrasparente) {
        const QRectF occupato = p_.boundingRect(riquadro, flag, QString::fromStdString(testo.Testo));
        p_.fillRect((testo.Formato & 256) ? occupato : occupato.intersected(riquadro), ColoreQt(s.ColoreSfondo));
    }
    if (s.Font.Escapement != 0) {
        p_.translate(riquadro.topLeft());
        p_.rotate(-s.Font.Escapement / 10.0);
        p_.drawText(QRectF(QPointF(0, 0), riquadro.size()), flag | Qt::TextDontClip, QString::fromStdString(testo.Testo));
    } else {
        p_.drawText(riquadro, flag, QString::fromStdString(testo.Testo));
    }
    p_.restore();
}

void DisegnatoreQt::TestoPunto(int32_t x, int32_t y, const std::string& testo, const StatoPagina& s) {
    const QFont font = Font(s.Font);
    const QFontMetricsF fm(font);
    const QString t = QString::fromStdString(testo);
    const double larghezza = fm.horizontalAdvance(t);
    double dx = 0, dy = fm.ascent();
    if ((s.Allineamento & 6) == 6)
        dx = -larghezza / 2;
    else if (s.Allineamento & 2)
        dx = -larghezza;
    if ((s.Allineamento & 24) == 24)
        dy = 0;
    else if (s.Allineamento & 8)
        dy = -fm.descent();
    p_.save();
    p_.setFont(font);
    p_.translate(P(x, y));
    if (s.Font.Escapement != 0) p_.rotate(-s.Font.Escapement / 10.0);
    if (s.ColoreSfondo != SfondoTrasparente)
        p_.fillRect(QRectF(dx, dy - fm.ascent(), larghezza, fm.height()), ColoreQt(s.ColoreSfondo));
    p_.setPen(ColoreQt(s.ColoreTesto));
    p_.drawText(QPointF(dx, dy), t);
    p_.restore();
}

void DisegnatoreQt::Immagine(int32_t x, int32_t y, int32_t larghezza, int32_t altezza, const ImmaginePagina& immagine) {
    const auto* qt = dynamic_cast<const ImmagineQt*>(immagine.Sorgente.get());
    if (!qt) return;
    const QRectF destinazione(P(x, y), P(x + larghezza, y + altezza));
    DisegnaImmagine(p_, destinazione, qt->Immagine,
                    QRectF(immagine.XSrc, immagine.YSrc, immagine.LarghezzaSrc, immagine.AltezzaSrc));
}

// ---- print job ------------------------------------------------------------

namespace {
// A PDF writer that writes through a file saved aside and put in place whole.
struct PdfSuFile : QPdfWriter {
    explicit PdfSuFile(std::unique_ptr<FilePdf> file) : QPdfWriter(file.get()), File(std::move(file)) {}
    std::unique_ptr<FilePdf> File;
};

// The one file of a PdfUnico scope.
struct PdfCondiviso {
    std::unique_ptr<QPagedPaintDevice> Pdf;
    QPainter Pittore;
    QString File;
    double Dpi = 600;
    bool Annullato = false, Fallito = false;
    Programma* Stato = nullptr;  // whose dialog chose the file
};
PdfCondiviso* pdfCondiviso = nullptr;

// Why a file could not be written there, as an errno value: the folder's own
// state first (missing, not writable), else what the failing call left.
int MotivoFile(const QString& file, int lasciato) {
    const QByteArray cartella = QFileInfo(file).absolutePath().toLocal8Bit();
    if (::access(cartella.constData(), F_OK) != 0) return ENOENT;
    if (::access(cartella.constData(), W_OK) != 0) return errno;
    return lasciato != 0 ? lasciato : EIO;
}

[[noreturn]] void PdfNonScritto(const QString& file, int lasciato) {
    throw ErroreLavoro(MessaggioPdfNonScritto(QDir::toNativeSeparators(file).toStdString(), MotivoFile(file, lasciato)));
}

// Asks for the PDF file and opens it on `pittore`; false when no file was
// chosen.  Throws ErroreLavoro (with `fallito` set) when it cannot be written.
bool ApriFilePdf(Programma& p, QWidget* proprietario, std::unique_ptr<QPagedPaintDevice>& dispositivo,
                 QPainter& pittore, double& dpi, bool& fallito, QString& file) {
    const std::string precedente = p.PercorsoScelto;
    // The first PDF of a run starts in the home folder, the next ones where the last one went.
    ScegliFile(p, proprietario, 2, "Salva la stampa in PDF", "Stampa.pdf", "File PDF (*.pdf)", QDir::homePath(),
               "pdf");
    file = QString::fromStdString(p.PercorsoScelto);
    ScegliPercorso(p, precedente);
    if (file.isEmpty()) return false;
    auto salvato = std::make_unique<FilePdf>(file);
    if (!salvato->Apri()) {
        fallito = true;  // the job is over: no second dialog
        PdfNonScritto(file, salvato->Motivo());
    }
    auto pdf = std::make_unique<PdfSuFile>(std::move(salvato));
    dpi = RisoluzioneQualita(p.Stampa.Impostazioni.Qualita);
    pdf->setResolution(static_cast<int>(dpi));
    pdf->setCreator("Quintastella");
    pdf->setPageLayout(LayoutPdf(p));
    dispositivo = std::move(pdf);
    if (!pittore.begin(dispositivo.get())) {
        fallito = true;
        PdfNonScritto(file, errno);
    }
    return true;
}

// Ends the painter and puts the file written aside in place; throws
// ErroreLavoro, with nothing left under the name, when the file is not whole
// (the writer's own success is no proof of that).  A file written makes its
// folder the next PDF's.
void ChiudiFilePdf(Programma& p, QPainter& pittore, QPagedPaintDevice* dispositivo, const QString& file) {
    if (!pittore.isActive()) return;
    errno = 0;
    const bool finito = pittore.end();
    const int motivo = errno;
    auto* pdf = dynamic_cast<PdfSuFile*>(dispositivo);
    if (!finito) {
        if (pdf) pdf->File->Abbandona();
        PdfNonScritto(file, motivo);
    }
    if (pdf && !pdf->File->Chiudi()) PdfNonScritto(file, pdf->File->Motivo());
    FileScritto(p, file.toStdString());
}

void AbbandonaFilePdf(QPainter& pittore, QPagedPaintDevice* dispositivo) {
    if (pittore.isActive()) pittore.end();
    if (auto* pdf = dynamic_cast<PdfSuFile*>(dispositivo)) pdf->File->Abbandona();
}

// A failure of a job already told (a later job of the same PdfUnico file).
[[noreturn]] void GiaSegnalato() { throw ErroreLavoro(Messaggio{}); }
}  // namespace

PdfUnico::PdfUnico() {
    if (!pdfCondiviso) pdfCondiviso = new PdfCondiviso;
}

PdfUnico::~PdfUnico() {
    if (!pdfCondiviso) return;
    // Left without Fine: the run did not end, and no file of half of it stays.
    std::unique_ptr<PdfCondiviso> c(pdfCondiviso);
    pdfCondiviso = nullptr;
    AbbandonaFilePdf(c->Pittore, c->Pdf.get());
}

bool PdfUnico::Fine() {
    if (!pdfCondiviso) return false;
    std::unique_ptr<PdfCondiviso> c(pdfCondiviso);
    pdfCondiviso = nullptr;
    if (c->Fallito || c->Annullato) {
        AbbandonaFilePdf(c->Pittore, c->Pdf.get());
        return false;
    }
    if (c->Stato) ChiudiFilePdf(*c->Stato, c->Pittore, c->Pdf.get(), c->File);  // none when no job went to the PDF printer
    return true;
}

LavoroStampa::LavoroStampa(Programma& p, QWidget* proprietario, Domande* domande)
    : p_(p), proprietario_(proprietario), domande_(domande) {}

LavoroStampa::~LavoroStampa() {
    if (Iniziato()) Abbandona();
}

void LavoroStampa::Fallisci(GuastoStampante guasto) {
    fallito_ = true;
    if (stampante_ && pittore_.isActive()) {
        stampante_->abort();
        pittore_.end();
    }
    // The queue's own reason, when its server gives one; a printer gone has none.
    const QString motivo = guasto == GuastoStampante::NonInstallata ? QString() : SistemaDiStampa().MotivoCoda(nome_);
    throw ErroreLavoro(MessaggioStampanteGuasta(nome_.toStdString(), guasto, motivo.toStdString()));
}

QPainter* LavoroStampa::ApriPdf() {
    if (PdfCondiviso* c = pdfCondiviso) {
        // One file for every job of the scope: this job starts on a page of its own.
        if (c->Fallito) fallito_ = true;
        if (fallito_) GiaSegnalato();
        if (c->Annullato) {
            annullato_ = true;
            return nullptr;
        }
        if (c->Pittore.isActive()) {
            if (!c->Pdf->newPage()) {
                c->Fallito = fallito_ = true;
                PdfNonScritto(c->File, errno);
            }
        } else {
            try {
                c->Stato = &p_;
                if (!ApriFilePdf(p_, proprietario_, c->Pdf, c->Pittore, c->Dpi, c->Fallito, c->File)) {
                    c->Annullato = annullato_ = true;
                    return nullptr;
                }
            } catch (const ErroreStampa&) {
                fallito_ = true;
                throw;
            }
        }
        dpi_ = c->Dpi;
        condiviso_ = &c->Pittore;
        return condiviso_;
    }
    if (!ApriFilePdf(p_, proprietario_, pdf_, pittore_, dpi_, fallito_, file_)) {
        annullato_ = true;
        return nullptr;
    }
    return &pittore_;
}

QPainter* LavoroStampa::Pittore() {
    if (condiviso_) return condiviso_;
    if (pittore_.isActive()) return &pittore_;
    if (fallito_) GiaSegnalato();
    if (annullato_) return nullptr;
    nome_ = domande_ ? StampanteDaUsare(p_, *domande_) : StampanteCorrente(p_);
    if (nome_ == StampantePdf) return ApriPdf();
    stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ConfiguraQPrinter(p_, *stampante_, nome_);
    // A printer whose queue takes no job now gets none: its pages would be
    // lost.  Asked last before the job, so that the print server's last
    // answer on this thread is this one until the job's own (see FineLavoro).
    if (const auto guasto = SistemaDiStampa().Stato(nome_)) Fallisci(*guasto);
    if (!stampante_->isValid() || !pittore_.begin(stampante_.get())) Fallisci(GuastoStampante::NonAperta);
    dpi_ = stampante_->resolution();
    return &pittore_;
}

void LavoroStampa::NuovaPagina() {
    if (!Pittore()) return;
    if (condiviso_) {
        if (!pdfCondiviso->Pdf->newPage()) {
            pdfCondiviso->Fallito = fallito_ = true;
            PdfNonScritto(pdfCondiviso->File, errno);
        }
    } else if (pdf_) {
        if (!pdf_->newPage()) {
            fallito_ = true;
            AbbandonaFilePdf(pittore_, pdf_.get());
            PdfNonScritto(file_, errno);
        }
    } else if (!stampante_->newPage()) {
        Fallisci(GuastoStampante::NonTerminata);
    }
}

void LavoroStampa::Fine() {
    // A job of a PdfUnico scope ends with the scope's file.
    if (condiviso_) {
        condiviso_ = nullptr;
        stampato_ = true;
        return;
    }
    if (!pittore_.isActive()) return;  // nothing was drawn, or no file chosen: nothing printed
    if (pdf_) {
        try {
            ChiudiFilePdf(p_, pittore_, pdf_.get(), file_);
        } catch (const ErroreLavoro&) {
            fallito_ = true;
            throw;
        }
        stampato_ = true;
        return;
    }
    // The job is whole only when the printer took it all.
    const bool chiuso = pittore_.end();
    auto guasto = SistemaDiStampa().FineLavoro(*stampante_, nome_);
    if (!chiuso && !guasto) guasto = GuastoStampante::NonTerminata;
    if (guasto) Fallisci(*guasto);
    stampato_ = true;
}

void LavoroStampa::Abbandona() {
    if (condiviso_) {
        // The whole file goes: a PDF of a job cut short is no printout.
        condiviso_ = nullptr;
        if (pdfCondiviso) pdfCondiviso->Fallito = true;
        return;
    }
    if (stampante_ && pittore_.isActive()) stampante_->abort();
    AbbandonaFilePdf(pittore_, pdf_.get());
}

// ---- the printer object -----------------------------------------------------

StampanteQt::StampanteQt(Programma& p, QWidget* proprietario, Domande* domande)
    : SuperficiePittore([this] { return PittoreLavoro(); }, 1, 1, {}, 0, 0),
      p_(p),
      proprietario_(proprietario),
      domande_(domande) {
    AggiornaGeometria();
}

StampanteQt::~StampanteQt() = default;

QWidget* StampanteQt::CambiaProprietario(QWidget* proprietario) { return std::exchange(proprietario_, proprietario); }

MisureStampante MisureLayout(const QPageLayout& layout, double dpi) {
    MisureStampante m;
    const QRectF carta = layout.fullRect(QPageLayout::Millimeter);
    const QRectF stampabile = layout.paintRect(QPageLayout::Millimeter);
    m.CartaLarghezzaMm = static_cast<float>(carta.width());
    m.CartaAltezzaMm = static_cast<float>(carta.height());
    m.LarghezzaMm = static_cast<float>(stampabile.width());
    m.AltezzaMm = static_cast<float>(stampabile.height());
    m.OffsetXMm = static_cast<float>(stampabile.left() - carta.left());
    m.OffsetYMm = static_cast<float>(stampabile.top() - carta.top());
    m.DpiX = m.DpiY = static_cast<float>(dpi);
    m.LarghezzaPixel = static_cast<int32_t>(std::lround(stampabile.width() / 25.4 * dpi));
    m.AltezzaPixel = static_cast<int32_t>(std::lround(stampabile.height() / 25.4 * dpi));
    return m;
}

MisureStampante StampanteQt::MisureCorrenti() const {
    const QString nome = StampanteCorrente(p_);
    if (nome == StampantePdf) return MisureLayout(LayoutPdf(p_), RisoluzioneQualita(p_.Stampa.Impostazioni.Qualita));
    QPrinter stampante(QPrinter::HighResolution);
    ConfiguraQPrinter(p_, stampante, nome);
    return MisureLayout(stampante.pageLayout(), stampante.resolution());
}

void StampanteQt::AggiornaGeometria() {
    const MisureStampante m = MisureCorrenti();
    ImpostaGeometria(m.DpiX / 25.4, m.DpiY, {}, m.LarghezzaMm, m.AltezzaMm);
}

QPainter* StampanteQt::PittoreLavoro() {
    if (!lavoro_) lavoro_ = std::make_unique<LavoroStampa>(p_, proprietario_, domande_);
    QPainter* p = lavoro_->Pittore();
    if (p) ImpostaGeometria(lavoro_->Dpi() / 25.4, lavoro_->Dpi(), {}, larghezzaMm_, altezzaMm_);
    return p;
}

void StampanteQt::NuovaPagina() {
    if (!lavoro_) lavoro_ = std::make_unique<LavoroStampa>(p_, proprietario_, domande_);
    lavoro_->NuovaPagina();
    ++pagina_;
}

void StampanteQt::FineDocumento() {
    auto lavoro = std::move(lavoro_);
    pagina_ = 1;
    documentoStampato_ = false;
    if (!lavoro) return;
    lavoro->Fine();
    documentoStampato_ = lavoro->Stampato();
}

void StampanteQt::AbbandonaDocumento() {
    auto lavoro = std::move(lavoro_);
    pagina_ = 1;
    documentoStampato_ = false;
    if (lavoro) lavoro->Abbandona();
}

float StampanteQt::OffsetFisicoX() const { return MisureCorrenti().OffsetXMm; }
float StampanteQt::OffsetFisicoY() const { return MisureCorrenti().OffsetYMm; }

int16_t StampanteQt::FormatoCarta() const { return p_.Stampa.Impostazioni.FormatoCarta; }
bool StampanteQt::ImpostaFormatoCarta(int16_t codice) {
    QPageSize pagina;
    if (!PaginaDaCodice(codice, pagina)) return false;
    p_.Stampa.Impostazioni.ImpostaFormatoCarta(codice);
    AggiornaGeometria();
    return true;
}
int16_t StampanteQt::Copie() const { return p_.Stampa.Impostazioni.Copie; }
bool StampanteQt::ImpostaCopie(int16_t copie) { return p_.Stampa.Impostazioni.ImpostaCopie(copie); }
int16_t StampanteQt::Qualita() const { return p_.Stampa.Impostazioni.Qualita; }
bool StampanteQt::ImpostaQualita(int16_t qualita) {
    if (!p_.Stampa.Impostazioni.ImpostaQualita(qualita)) return false;
    AggiornaGeometria();
    return true;
}
int16_t StampanteQt::ModoColore() const { return p_.Stampa.Impostazioni.ModoColore; }
bool StampanteQt::ImpostaModoColore(int16_t modo) { return p_.Stampa.Impostazioni.ImpostaModoColore(modo); }
int16_t StampanteQt::Orientamento() const { return p_.Stampa.Impostazioni.Orientamento; }
bool StampanteQt::ImpostaOrientamento(int16_t orientamento) {
    if (!p_.Stampa.Impostazioni.ImpostaOrientamento(orientamento)) return false;
    AggiornaGeometria();
    return true;
}

std::string StampanteQt::NomeDispositivo() const { return StampanteCorrente(p_).toStdString(); }

std::vector<std::string> StampanteQt::Fonts() const {
    std::vector<std::string> nomi;
    for (const QString& f : QFontDatabase::families()) nomi.push_back(f.toStdString());
    return nomi;
}

std::vector<std::string> StampanteQt::ElencoStampanti() const {
    std::vector<std::string> nomi;
    for (const QString& n : ::ElencoStampanti()) nomi.push_back(n.toStdString());
    return nomi;
}

bool StampanteQt::ScegliStampante(const std::string& nome) {
    if (!::ScegliStampante(p_, QString::fromStdString(nome))) return false;
    AggiornaGeometria();
    return true;
}

bool StampanteQt::DialogoImpostazioni(int16_t& orientamento) {
    // The same set-up as every "Propietà." button: paper and margins, kept for
    // the printer; the orientation stays the document's own.
    (void)orientamento;
    if (!domande_) return false;
    const bool confermata = ApriProprietaStampante(p_, *domande_, proprietario_, StampanteCorrente(p_).toStdString());
    if (confermata) AggiornaGeometria();
    return confermata;
}

MisureStampante StampanteQt::Misure() {
    const MisureStampante m = MisureCorrenti();
    if (m.LarghezzaPixel <= 0 || m.AltezzaPixel <= 0) SollevaErrore(ErroreStampante);
    return m;
}

namespace {
// The font a printer measures with, at its size in printer pixels.
QFont FontDaMisurare(const LogFont& f) {
    QFont font(Famiglia(f.FaceName));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelPerCella(font.family(), f.Height)))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.Weight, 100, 900)));
    font.setItalic(f.Italic);
    return font;
}
}  // namespace

int32_t StampanteQt::LarghezzaTesto(const LogFont& f, const std::string& testo) {
    return static_cast<int32_t>(
        std::ceil(QFontMetricsF(FontDaMisurare(f)).horizontalAdvance(QString::fromStdString(testo))));
}

MetricheFont StampanteQt::Metriche(const LogFont& f) {
    const QFontMetricsF fm(FontDaMisurare(f));
    MetricheFont m;
    m.LarghezzaMedia = static_cast<int32_t>(std::lround(fm.averageCharWidth()));
    m.Altezza = static_cast<int32_t>(std::lround(fm.height()));
    m.InterlineaEsterna = static_cast<int32_t>(std::lround(fm.leading()));
    return m;
}

namespace {
// Plays the pages on the job, a sheet each; false when no file was chosen.
bool PagineNelLavoro(LavoroStampa& lavoro, const cPrinterPreview& documento, const std::vector<int32_t>& pagine,
                     bool& prima) {
    for (const int32_t n : pagine) {
        QPainter* pittore = lavoro.Pittore();
        if (!pittore) return false;  // no file chosen: nothing printed
        if (!prima) lavoro.NuovaPagina();
        prima = false;
        const MisureStampante& m = documento.Misure();
        const double scala = lavoro.Dpi() / m.DpiX;
        // Nothing lands in the margins, on a PDF file as on a printer.
        pittore->setClipRect(QRectF(0, 0, m.LarghezzaPixel * scala, m.AltezzaPixel * scala));
        DisegnatoreQt disegnatore(*pittore, scala, QPointF(0, 0));
        RiproduciPagina(documento.Pagina(n), disegnatore);
        pittore->setClipping(false);
    }
    return true;
}
}  // namespace

bool StampanteQt::StampaPagine(const cPrinterPreview& documento, const std::vector<int32_t>& pagine) {
    LavoroStampa lavoro(p_, proprietario_, domande_);
    bool prima = true;
    if (!PagineNelLavoro(lavoro, documento, pagine, prima)) return false;
    lavoro.Fine();
    return lavoro.Stampato();
}

int32_t StampaCopie(Programma& p, Domande& domande, QWidget* proprietario, const cPrinterPreview& documento,
                    int32_t copie, const std::function<bool(int32_t)>& primaDellaCopia) {
    std::vector<int32_t> pagine;
    for (int32_t n = 1; n <= documento.Pages(); ++n) pagine.push_back(n);
    LavoroStampa lavoro(p, proprietario, &domande);
    bool prima = true;
    int32_t stampate = 0;
    // At least one copy, whatever the count says.
    for (int32_t i = 1; i == 1 || i <= copie; ++i) {
        if (primaDellaCopia && !primaDellaCopia(i)) break;
        if (!PagineNelLavoro(lavoro, documento, pagine, prima)) return 0;
        stampate = i;
    }
    if (stampate > 0) lavoro.Fine();
    return stampate;
}
