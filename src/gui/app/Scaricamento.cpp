#include "gui/app/Scaricamento.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

int ErroreRispostaTroppoLunga() { return QNetworkReply::UnknownContentError; }
int ErroreTempoScaduto() { return QNetworkReply::TimeoutError; }

std::optional<QByteArray> ScaricaIndirizzo(const QString& indirizzo, qint64 massimo, int& errore, int attesaSecondi) {
    QNetworkAccessManager rete;
    QNetworkRequest richiesta{QUrl(indirizzo)};
    richiesta.setTransferTimeout(attesaSecondi * 1000);
    QNetworkReply* risposta = rete.get(richiesta);
    bool troppoLunga = false, scaduto = false;
    QObject::connect(risposta, &QNetworkReply::downloadProgress, risposta, [&](qint64 ricevuti, qint64 totale) {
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
    if (!risposta->isFinished()) attesa.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QByteArray> byte;
    if (troppoLunga) {
        errore = ErroreRispostaTroppoLunga();
    } else if (scaduto) {
        errore = ErroreTempoScaduto();
    } else if (risposta->error() != QNetworkReply::NoError) {
        errore = risposta->error();
    } else {
        byte = risposta->readAll();
        if (byte->size() > massimo) {
            errore = ErroreRispostaTroppoLunga();
            byte.reset();
        }
    }
    risposta->deleteLater();
    return byte;
}
