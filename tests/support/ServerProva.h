// A small web server on 127.0.0.1 for the download tests: each path gets its
// own answer (or the common one), optionally after a delay.
#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <string>

class ServerProva : public QObject {
public:
    explicit ServerProva(QByteArray corpo = {}, QByteArray stato = "200 OK") : corpo_(std::move(corpo)), stato_(stato) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                const QByteArray prima = s->readAll().split('\r').constFirst();
                richieste_ << prima;
                const QList<QByteArray> parti = prima.split(' ');
                const QByteArray corpo = parti.size() > 1 ? pagine_.value(parti[1], corpo_) : corpo_;
                auto rispondi = [this, s, corpo] {
                    s->write("HTTP/1.1 " + stato_ + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
                    s->disconnectFromHost();
                };
                if (ritardo_ > 0) QTimer::singleShot(ritardo_, s, rispondi);
                else rispondi();
            });
        });
    }
    // The answer to one path ("/archivi/prelquint2/archivio.txt").
    void Pagina(const QByteArray& percorso, QByteArray corpo) { pagine_[percorso] = std::move(corpo); }
    // Milliseconds every answer waits before it is sent.
    void Ritardo(int ms) { ritardo_ = ms; }
    std::string Sito() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    QList<QByteArray> richieste_;

private:
    QTcpServer server_;
    QByteArray corpo_;
    QByteArray stato_;
    QHash<QByteArray, QByteArray> pagine_;
    int ritardo_ = 0;
};
