/*
 * Downloads an address into memory, or through memory into a file, while the caller waits in a
 * local event loop. ScaricaInFile runs ScaricaIndirizzo up to twice and writes only a whole answer
 * within the cap. Inside a fetch the cap and the time limit each set a flag and abort the reply;
 * the flags are read before the reply's own error, which Causa puts into words.
 */
#include "gui/app/Scaricamento.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "core/app/TestoFile.h"

int ErroreRispostaTroppoLunga() { return QNetworkReply::UnknownContentError; }
int ErroreTempoScaduto() { return QNetworkReply::TimeoutError; }

namespace {

// The failure of a reply told in words.
std::string Causa(const QNetworkReply& r) {
    // The HTTP status goes first, being more exact than Qt's error code; it is not valid when no
    // HTTP answer came.
    const QVariant stato = r.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (stato.isValid() && stato.toInt() >= 400) {
        const QString motivo = r.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        return "risposta HTTP " + std::to_string(stato.toInt()) + (motivo.isEmpty() ? "" : " " + motivo.toStdString()) + ".";
    }
    switch (r.error()) {
    case QNetworkReply::ConnectionRefusedError: return "connessione rifiutata (il sito non accetta collegamenti).";
    case QNetworkReply::HostNotFoundError: return "sito non trovato (nome sconosciuto).";
    case QNetworkReply::RemoteHostClosedError: return "il sito ha chiuso la connessione.";
    case QNetworkReply::TimeoutError: return "il sito non ha risposto in tempo.";
    case QNetworkReply::SslHandshakeFailedError: return "connessione sicura non riuscita.";
    case QNetworkReply::ProtocolUnknownError: return "indirizzo non valido (protocollo sconosciuto).";
    default: break;
    }
    const QString testo = r.errorString().trimmed();
    return testo.isEmpty() ? "errore di rete." : testo.toStdString() + ".";
}

}  // namespace

std::optional<QByteArray> ScaricaIndirizzo(const QString& indirizzo, qint64 massimo, int& errore, int attesaSecondi,
                                           std::string* causa) {
    QNetworkAccessManager rete;
    QNetworkRequest richiesta{QUrl(indirizzo)};
    richiesta.setTransferTimeout(attesaSecondi * 1000);
    QNetworkReply* risposta = rete.get(richiesta);
    bool troppoLunga = false, scaduto = false;
    QObject::connect(risposta, &QNetworkReply::downloadProgress, risposta, [&](qint64 ricevuti, qint64 totale) {
        // `totale` is -1 while the length is unknown, so the bytes received are checked too; a
        // declared length past the cap stops the fetch early.
        if (ricevuti > massimo || totale > massimo) {
            troppoLunga = true;
            risposta->abort();
        }
    });
    // The whole fetch, not only each pause between two packets, has its limit.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, risposta, [&] {
        scaduto = true;
        risposta->abort();
    });
    limite.start(attesaSecondi * 1000);
    QEventLoop attesa;
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    // A reply already finished would never quit the loop. User input is held back, while timers
    // and network events still run.
    if (!risposta->isFinished()) attesa.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QByteArray> byte;
    std::string perche;
    // abort() leaves OperationCanceledError in the reply, so the flags must be asked first to name
    // the true cause.
    if (troppoLunga) {
        errore = ErroreRispostaTroppoLunga();
        perche = "la risposta supera la dimensione ammessa.";
    } else if (scaduto) {
        errore = ErroreTempoScaduto();
        perche = "il sito non ha risposto in tempo.";
    } else if (risposta->error() != QNetworkReply::NoError) {
        errore = risposta->error();
        perche = Causa(*risposta);
    } else {
        byte = risposta->readAll();
        if (byte->size() > massimo) {
            errore = ErroreRispostaTroppoLunga();
            perche = "la risposta supera la dimensione ammessa.";
            byte.reset();
        }
    }
    if (causa) *causa = perche;
    risposta->deleteLater();
    return byte;
}

bool ScaricaInFile(const std::string& indirizzo, qint64 massimo, const std::filesystem::path& file,
                   std::array<std::string, 4>& guasto, int attesaSecondi) {
    int errore = 0;
    std::string causa;
    // A failed write uses up an attempt too. Two timeouts hold the caller for twice
    // `attesaSecondi`, 40 seconds at the default; the last attempt's error is the one reported.
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        const auto byte = ScaricaIndirizzo(QString::fromStdString(indirizzo), massimo, errore, attesaSecondi, &causa);
        if (!byte) continue;
        try {
            ScriviFileAtomico(file, std::string_view(byte->constData(), byte->size()));
            return true;
        } catch (const ErroreScrittura& e) {
            // Qt's network error numbers are not negative, so -1 marks a failed write.
            errore = -1;
            causa = e.what();
        }
    }
    guasto[1] = "Indirizzo: " + indirizzo;
    guasto[2] = "Causa: " + causa;
    // A blank stands in for the missing minus sign: HostNotFoundError gives two blanks and 3, a
    // failed write one blank and -1.
    guasto[3] = "Errore N°= " + std::string(errore < 0 ? "" : " ") + std::to_string(errore);
    return false;
}
