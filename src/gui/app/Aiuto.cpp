#include "gui/app/Aiuto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app/Avvisi.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"

namespace {

const char* const ProprietaArgomento = "argomentoAiuto";
const char* const NomeCollezione = "quintastella.qhc";
const char* const NomePagine = "quintastella.qch";
const QString Spazio = QStringLiteral("it.quintastella.aiuto");

// A page browser that reads the pages, their style sheet and pictures from the compiled help.
class PaginaAiuto : public QTextBrowser {
public:
    PaginaAiuto(QHelpEngine& motore, QWidget* parent) : QTextBrowser(parent), motore_(motore) {}

    QVariant loadResource(int tipo, const QUrl& nome) override {
        // The style sheet and the pictures are named relative to their page.
        const QUrl indirizzo = nome.isRelative() ? source().resolved(nome) : nome;
        if (indirizzo.scheme() == QLatin1String("qthelp")) {
            const QByteArray dati = motore_.fileData(indirizzo);
            // The rich-text reader takes a style sheet link only with its type written.
            if (tipo == QTextDocument::HtmlResource)
                return QString::fromUtf8(dati).replace(QLatin1String("<link rel=\"stylesheet\" href="),
                                                       QLatin1String("<link rel=\"stylesheet\" type=\"text/css\" href="));
            if (tipo == QTextDocument::StyleSheetResource) return QString::fromUtf8(dati);
            return dati;
        }
        return QTextBrowser::loadResource(tipo, nome);
    }

private:
    QHelpEngine& motore_;
};

Aiuto* programma = nullptr;

}  // namespace

void ImpostaArgomentoAiuto(QWidget* finestra, int argomento) { finestra->setProperty(ProprietaArgomento, argomento); }

int ArgomentoAiuto(const QWidget* finestra) { return finestra->property(ProprietaArgomento).toInt(); }

QString NomeFinestraAiuto(const QWidget* finestra) {
    return finestra->objectName().isEmpty() ? QString::fromLatin1(finestra->metaObject()->className())
                                            : finestra->objectName();
}

// ---------------------------------------------------------------- the window

FinestraAiuto::FinestraAiuto(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Aiuto");
    setWindowTitle("Aiuto di Quintastella");
    // Room for the frame on a small screen.
    const QScreen* schermo = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(schermo ? QSize(960, 640).boundedTo(schermo->availableGeometry().size() * 0.9) : QSize(960, 640));
    // The first opening is centred over the main window; it then stays where
    // the user leaves it, hidden and shown again.
    CentraAllaPrimaApertura(this);
}

void FinestraAiuto::keyPressEvent(QKeyEvent* e) {
    // Escape reaches the window from any of its parts that has no use for it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        ChiudiFinestra(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

FinestraAiuto::~FinestraAiuto() {
    // The engine closes its files before their folder goes.
    delete motore_;
}

bool FinestraAiuto::Prepara() {
    if (motore_) return true;
    // The installed help is read only and the engine writes its search index
    // beside the collection: it works on a copy of its own.
    const QString origine = QString::fromStdString(CartellaAiuto().string());
    copia_ = std::make_unique<QTemporaryDir>();
    const QString cartella = copia_->path();
    for (const char* nome : {NomeCollezione, NomePagine}) {
        if (!QFile::copy(origine + "/" + nome, cartella + "/" + nome)) {
            errore_ = "Il file dell'aiuto non si apre: " + origine + "/" + nome;
            return false;
        }
        QFile(cartella + "/" + nome).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    auto* motore = new QHelpEngine(cartella + "/" + NomeCollezione, this);
    if (!motore->setupData() || !motore->registeredDocumentations().contains(Spazio)) {
        errore_ = "Il file dell'aiuto non si apre: " + origine + "/" + NomePagine +
                  (motore->error().isEmpty() ? QString() : " (" + motore->error() + ")");
        delete motore;
        return false;
    }
    motore_ = motore;
    Costruisci();
    return true;
}

void FinestraAiuto::Costruisci() {
    auto pulsante = [this](const char* nome, QStyle::StandardPixmap icona) {
        auto* b = new QToolButton(this);
        b->setObjectName(nome);
        b->setText(nome);
        b->setIcon(style()->standardIcon(icona));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    };
    QToolButton* indietro = pulsante("Indietro", QStyle::SP_ArrowBack);
    QToolButton* avanti = pulsante("Avanti", QStyle::SP_ArrowForward);
    QToolButton* inizio = pulsante("Inizio", QStyle::SP_DirHomeIcon);

    pagina_ = new PaginaAiuto(*motore_, this);
    pagina_->setObjectName("Pagina");
    pagina_->setOpenLinks(true);
    connect(indietro, &QToolButton::clicked, pagina_, &QTextBrowser::backward);
    connect(avanti, &QToolButton::clicked, pagina_, &QTextBrowser::forward);
    connect(inizio, &QToolButton::clicked, this, [this] { Mostra(PaginaIniziale()); });
    connect(pagina_, &QTextBrowser::backwardAvailable, indietro, &QToolButton::setEnabled);
    connect(pagina_, &QTextBrowser::forwardAvailable, avanti, &QToolButton::setEnabled);
    indietro->setEnabled(false);
    avanti->setEnabled(false);

    // Contents.
    QHelpContentWidget* sommario = motore_->contentWidget();
    sommario->setObjectName("Sommario");
    connect(sommario, &QHelpContentWidget::linkActivated, this, &FinestraAiuto::Mostra);
    // One click on an entry opens its page, as a link does.
    connect(sommario, &QHelpContentWidget::clicked, this, [this](const QModelIndex& i) {
        if (const QHelpContentItem* voce = motore_->contentModel()->contentItemAt(i); voce && voce->url().isValid())
            Mostra(voce->url());
    });
    connect(motore_->contentModel(), &QHelpContentModel::contentsCreated, sommario, [this, sommario] {
        sommario->expandToDepth(0);
        AllargaSommario();
    });

    // Index, narrowed by the words typed above it.
    auto* indice = new QWidget(this);
    filtro_ = new QLineEdit(indice);
    filtro_->setObjectName("FiltroIndice");
    filtro_->setPlaceholderText("Parola da cercare nell'indice");
    filtro_->setClearButtonEnabled(true);
    QHelpIndexWidget* parole = motore_->indexWidget();
    parole->setObjectName("Indice");
    auto* li = new QVBoxLayout(indice);
    li->setContentsMargins(4, 4, 4, 4);
    li->addWidget(new QLabel("Cerca la parola:", indice));
    li->addWidget(filtro_);
    li->addWidget(parole);
    connect(filtro_, &QLineEdit::textChanged, parole, [parole](const QString& t) { parole->filterIndices(t); });
    connect(filtro_, &QLineEdit::returnPressed, parole, &QHelpIndexWidget::activateCurrentItem);
    connect(parole, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& documento, const QString&) { Mostra(documento.url); });
    connect(parole, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documenti, const QString&) {
                if (!documenti.isEmpty()) Mostra(documenti.first().url);
            });

    // Full-text search over every page.
    QHelpSearchEngine* ricerca = motore_->searchEngine();
    auto* cerca = new QWidget(this);
    auto* lc = new QVBoxLayout(cerca);
    lc->setContentsMargins(4, 4, 4, 4);
    ricerca->queryWidget()->setObjectName("Domanda");
    ricerca->resultWidget()->setObjectName("Risultati");
    lc->addWidget(ricerca->queryWidget());
    lc->addWidget(ricerca->resultWidget(), 1);
    connect(ricerca->queryWidget(), &QHelpSearchQueryWidget::search, ricerca,
            [ricerca] { ricerca->search(ricerca->queryWidget()->searchInput()); });
    connect(ricerca->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &FinestraAiuto::Mostra);
    ricerca->scheduleIndexDocumentation();

    schede_ = new QTabWidget(this);
    schede_->setObjectName("Schede");
    schede_->addTab(sommario, "Sommario");
    schede_->addTab(indice, "Indice");
    schede_->addTab(cerca, "Cerca");

    auto* destra = new QWidget(this);
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(indietro);
    comandi->addWidget(avanti);
    comandi->addWidget(inizio);
    comandi->addStretch();
    auto* ld = new QVBoxLayout(destra);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addLayout(comandi);
    ld->addWidget(pagina_, 1);

    divisore_ = new QSplitter(this);
    divisore_->addWidget(schede_);
    divisore_->addWidget(destra);
    divisore_->setStretchFactor(1, 1);
    divisore_->setSizes({280, 680});
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(divisore_);
    AllargaSommario();
}

void FinestraAiuto::AllargaSommario() {
    // The contents pane as wide as its widest entry shown (indented as the
    // tree shows it), beside its frame, its scroll bar and the tabs' frame,
    // so that no title is cut; the page takes the rest.
    QHelpContentWidget* sommario = motore_->contentWidget();
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(schede_);
    opt.rect = QRect(0, 0, 1000, 1000);
    opt.tabBarSize = schede_->tabBar()->sizeHint();
    opt.lineWidth = schede_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, schede_);
    const int intorno =
        opt.rect.width() - schede_->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &opt, schede_).width();
    const int serve = static_cast<const QAbstractItemView*>(sommario)->sizeHintForColumn(0) + 2 * sommario->frameWidth() +
                      sommario->verticalScrollBar()->sizeHint().width() + intorno;
    const QList<int> misure = divisore_->sizes();
    if (misure.size() != 2 || misure[0] >= serve) return;
    // Before the window is laid out the panes have no width yet: the window's is shared.
    const int totale = misure[0] + misure[1] > 0 ? misure[0] + misure[1] : width() - 8 - divisore_->handleWidth();
    divisore_->setSizes({serve, std::max(1, totale - serve)});
}

QUrl FinestraAiuto::Documento(const QString& identificatore) const {
    if (!motore_) return {};
    const QList<QHelpLink> documenti = motore_->documentsForIdentifier(identificatore);
    return documenti.isEmpty() ? QUrl() : documenti.first().url;
}

QUrl FinestraAiuto::PaginaDi(const QWidget* w) const {
    auto paginaPropria = [this](const QWidget* x) {
        if (const int argomento = ArgomentoAiuto(x); argomento > 0) {
            const QUrl u = Documento(QStringLiteral("argomento.%1").arg(argomento));
            if (!u.isEmpty()) return u;
        }
        return Documento("finestra." + NomeFinestraAiuto(x));
    };
    // Up to the window itself: an owner's page is not the page of the window it
    // owns. A menu is no window of its own: one with no page of its own is
    // described by the window it drops from.
    for (; w; w = w->isWindow() && !qobject_cast<const QMenu*>(w) ? nullptr : w->parentWidget()) {
        // A child window of the main window is the window inside its frame.
        if (const auto* sotto = qobject_cast<const QMdiSubWindow*>(w); sotto && sotto->widget()) {
            if (const QUrl u = paginaPropria(sotto->widget()); !u.isEmpty()) return u;
        }
        if (const QUrl u = paginaPropria(w); !u.isEmpty()) return u;
    }
    return {};
}

QUrl FinestraAiuto::PaginaIniziale() const {
    return QUrl(QStringLiteral("qthelp://%1/aiuto/indice.html").arg(Spazio));
}

void FinestraAiuto::Mostra(const QUrl& pagina) {
    if (!pagina_) return;
    if (pagina_->source() != pagina) pagina_->setSource(pagina);
    // Over a modal window the help is modal too, or it could not be used.
    QWidget* modale = QApplication::activeModalWidget();
    const Qt::WindowModality modalita = modale && modale != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modalita) {
        hide();
        setWindowModality(modalita);
    }
    show();
    raise();
    activateWindow();
}

QUrl FinestraAiuto::PaginaMostrata() const { return pagina_ ? pagina_->source() : QUrl(); }

QString FinestraAiuto::TestoMostrato() const { return pagina_ ? pagina_->toPlainText() : QString(); }

// ---------------------------------------------------------------- F1 and the help pictures

Aiuto::Aiuto(Domande& domande, QWidget* proprietario)
    : QObject(proprietario), domande_(domande), proprietario_(proprietario) {
    qApp->installEventFilter(this);
    programma = this;
}

Aiuto::~Aiuto() {
    if (programma == this) programma = nullptr;
    if (qApp) qApp->removeEventFilter(this);
}

Aiuto* Aiuto::DelProgramma() { return programma; }

FinestraAiuto& Aiuto::Finestra() {
    if (!finestra_) finestra_ = new FinestraAiuto(proprietario_);
    return *finestra_;
}

bool Aiuto::Pronto() {
    if (Finestra().Prepara()) return true;
    domande_.Avviso(NuovoErrore("Aiuto:", {"", Finestra().Errore().toStdString(), "", ""}));
    return false;
}

bool Aiuto::ApriInizio() {
    if (!Pronto()) return false;
    Finestra().Mostra(Finestra().PaginaIniziale());
    return true;
}

bool Aiuto::ApriPer(QWidget* w) {
    if (!Pronto()) return false;
    const QUrl pagina = Finestra().PaginaDi(w);
    if (pagina.isEmpty()) {
        domande_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Aiuto:",
                                       {"", "Questa finestra non ha ancora una pagina nell'aiuto:",
                                        NomeFinestraAiuto(w->window()).toStdString(), ""}));
        return false;
    }
    Finestra().Mostra(pagina);
    return true;
}

bool Aiuto::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w) return false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() != Qt::Key_F1 || tasto->modifiers() != Qt::NoModifier) return false;
        // F1 in the help window itself opens nothing more.
        if (finestra_ && w->window() == finestra_) return false;
        ApriPer(w);
        return true;
    }
    case QEvent::Polish:
        // A help picture that is a button opens the help on its click (by
        // mouse or by key), once connected.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->objectName() == QLatin1String("ImageHelp") &&
                                                         !b->property("aiutoCollegato").toBool()) {
            b->setProperty("aiutoCollegato", true);
            connect(b, &QAbstractButton::clicked, this, [this, b] { ApriPer(b); });
        }
        return false;
    case QEvent::MouseButtonRelease: {
        // A help picture that is a picture or a label opens the help on a click.
        const auto* clic = static_cast<QMouseEvent*>(evento);
        if (w->objectName() != QLatin1String("ImageHelp") || qobject_cast<QAbstractButton*>(w) ||
            clic->button() != Qt::LeftButton || !w->rect().contains(clic->position().toPoint()))
            return false;
        ApriPer(w);
        return true;
    }
    default:
        return false;
    }
}
