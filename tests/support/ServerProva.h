// A small web server on 127.0.0.1 for the download tests: each path gets its
// own answer (or the common one), optionally after a delay.
#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A port of this machine held bound but never listened on: a connection to it
// is refused, and no server of a test running beside this one can take the
// port meanwhile (as it could a port listened on and closed again).
class PortaRifiutata {
public:
    PortaRifiutata() : presa_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof indirizzo;
        if (presa_ >= 0 && ::bind(presa_, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) == 0 &&
            ::getsockname(presa_, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) == 0)
            porta_ = ntohs(indirizzo.sin_port);
    }
    ~PortaRifiutata() {
        if (presa_ >= 0) ::close(presa_);
    }
    PortaRifiutata(const PortaRifiutata&) = delete;
    PortaRifiutata& operator=(const PortaRifiutata&) = delete;
    int Porta() const { return porta_; }
    std::string Sito() const { return "http://127.0.0.1:" + std::to_string(porta_); }

private:
    int presa_;
    int porta_ = 0;
};
