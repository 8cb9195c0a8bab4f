// A label that answers a click (the links of the about box and of the update window).
#pragma once

#include <QLabel>
#include <QMouseEvent>

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Cliccata();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override {
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit Cliccata();
        QLabel::mouseReleaseEvent(evento);
    }
};
