/*
 * Draws the pictures in code: each one starts from a transparent pixmap made by Vuota and is
 * painted from back to front, with SegnoCentrato adding the sign where there is one. The message
 * pictures and the tiles use fixed pixel coordinates, while ImmagineProgramma scales with the side
 * it is given. The toolbar and command icons all go through IconaPulsante, so a change to the tile
 * there shows in all of them.
 */
#include "gui/app/Disegni.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "gui/app/PulsantiBarra.h"

namespace {

// The fill is needed: a new QPixmap holds undefined pixels, which would show around the shapes.
QPixmap Vuota(int lato) {
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    return pm;
}

// The size in punti is set in pixels, so the sign keeps its proportion to the picture whatever the
// screen's resolution. The font and pen set here stay on the painter after the call.
void SegnoCentrato(QPainter& pit, const QRectF& r, const QString& segno, const QColor& colore, qreal punti) {
    QFont f = pit.font();
    f.setBold(true);
    f.setPixelSize(qRound(punti));
    pit.setFont(f);
    pit.setPen(colore);
    pit.drawText(r, Qt::AlignCenter, segno);
}

// Ten corners 36 degrees apart, the even ones on the outer radius and the odd ones on the inner.
// Starting at -90 degrees puts a point at the top, as y grows downwards: for a picture of side 32
// the centre is (16, 16.96) and the outer radius 13.44, so the first corner is (16, 3.52).
QPainterPath Stella(QPointF centro, qreal esterno, qreal interno) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal raggio = (i % 2 == 0) ? esterno : interno;
        const qreal angolo = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centro.x() + raggio * qCos(angolo), centro.y() + raggio * qSin(angolo));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QPixmap ImmagineAvviso(int quale) {
    QPixmap pm = Vuota(32);
    QPainter pit(&pm);
    pit.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto(1, 1, 30, 30);
    switch (quale) {
    case 0:
        pit.setPen(QPen(QColor(90, 70, 0), 1.5));
        pit.setBrush(QColor(255, 220, 0));
        pit.drawEllipse(tutto);
        SegnoCentrato(pit, tutto, "?", QColor(60, 40, 0), 24);
        break;
    case 1: {
        QPainterPath triangolo;
        triangolo.moveTo(16, 1);
        triangolo.lineTo(31, 30);
        triangolo.lineTo(1, 30);
        triangolo.closeSubpath();
        pit.setPen(QPen(QColor(110, 0, 0), 1.5));
        pit.setBrush(QColor(220, 20, 20));
        pit.drawPath(triangolo);
        SegnoCentrato(pit, QRectF(1, 7, 30, 24), "!", Qt::white, 22);
        break;
    }
    // Any value other than 0 and 1 ends here, not just 2.
    default: {
        // Crossbones behind, then the skull.
        pit.setPen(QPen(QColor(235, 235, 220), 4, Qt::SolidLine, Qt::RoundCap));
        pit.drawLine(QPointF(5, 20), QPointF(27, 30));
        pit.drawLine(QPointF(27, 20), QPointF(5, 30));
        pit.setPen(QPen(Qt::black, 1));
        pit.setBrush(QColor(245, 245, 230));
        pit.drawEllipse(QRectF(6, 1, 20, 18));
        pit.drawRoundedRect(QRectF(10, 14, 12, 8), 2, 2);
        pit.setBrush(Qt::black);
        pit.drawEllipse(QRectF(9.5, 7, 5, 5));
        pit.drawEllipse(QRectF(17.5, 7, 5, 5));
        pit.drawPolygon(QPolygonF({QPointF(16, 12), QPointF(14.5, 15), QPointF(17.5, 15)}));
        for (int x = 12; x <= 20; x += 2) pit.drawLine(QPointF(x, 18), QPointF(x, 21.5));
        break;
    }
    }
    return pm;
}

QIcon IconaAvviso() {
    QPixmap pm = Vuota(32);
    QPainter pit(&pm);
    pit.setRenderHint(QPainter::Antialiasing);
    QPainterPath fumetto;
    fumetto.addRoundedRect(QRectF(1, 1, 30, 22), 8, 8);
    QPainterPath coda;
    coda.moveTo(8, 20);
    coda.lineTo(6, 31);
    coda.lineTo(16, 21);
    coda.closeSubpath();
    pit.setPen(QPen(QColor(40, 40, 40), 1.2));
    pit.setBrush(Qt::white);
    // The tail overlaps the balloon between y 20 and 23; uniting the paths keeps the outline from
    // being drawn across the join.
    pit.drawPath(fumetto.united(coda));
    SegnoCentrato(pit, QRectF(1, 1, 30, 22), "?", QColor(20, 60, 200), 19);
    return QIcon(pm);
}

QPixmap ImmagineProgramma(int lato) {
    QPixmap pm = Vuota(lato);
    QPainter pit(&pm);
    pit.setRenderHint(QPainter::Antialiasing);
    const qreal l = lato;
    QRadialGradient sfera(QPointF(l * 0.35, l * 0.35), l * 0.7);
    sfera.setColorAt(0, QColor(120, 180, 255));
    sfera.setColorAt(1, QColor(10, 40, 130));
    pit.setPen(Qt::NoPen);
    pit.setBrush(sfera);
    pit.drawEllipse(QRectF(l * 0.03, l * 0.03, l * 0.94, l * 0.94));
    pit.setPen(QPen(QColor(140, 90, 0), l / 40));
    pit.setBrush(QColor(255, 215, 0));
    pit.drawPath(Stella(QPointF(l / 2, l * 0.53), l * 0.42, l * 0.17));
    return pm;
}

// Entries without a key are passed over before the comparison, because a null pointer cannot be
// compared with a string_view. The first match wins, and an unknown key gives a null icon.
QIcon IconaDellaBarra(std::string_view chiave) {
    for (const PulsanteBarra& b : PulsantiBarra())
        if (b.Chiave && chiave == b.Chiave) return IconaPulsante(QString::fromUtf8(b.Segno), QColor::fromRgb(b.Colore));
    return {};
}

QIcon IconaRicercaArchivio() { return IconaPulsante("Ri", QColor(40, 110, 160)); }
QIcon IconaAnteprimaStampa() { return IconaPulsante("Ap", QColor(60, 90, 140)); }
QIcon IconaEsportaExcel() { return IconaPulsante("XL", QColor(33, 115, 70)); }
QIcon IconaSalvaTesto() { return IconaPulsante("TXT", QColor(90, 90, 90)); }
QIcon IconaStampa() { return IconaPulsante("St", QColor(50, 50, 120)); }
QIcon IconaStampaPagina() { return IconaPulsante("P1", QColor(50, 50, 120)); }

QIcon IconaPulsante(const QString& segno, const QColor& colore) {
    QPixmap pm = Vuota(24);
    QPainter pit(&pm);
    pit.setRenderHint(QPainter::Antialiasing);
    pit.setPen(QPen(colore.darker(160), 1));
    pit.setBrush(colore);
    // With a pen 1 wide, edges at 1.5 and 22.5 cover whole pixels, which keeps the straight sides
    // sharp.
    pit.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    // Longer signs get smaller type to fit the tile: 14 pixels for one character, 10 for two
    // ("Ri"), 8 from three up ("TXT").
    SegnoCentrato(pit, QRectF(1, 1, 22, 22), segno, Qt::white, segno.size() > 2 ? 8 : (segno.size() > 1 ? 10 : 14));
    return QIcon(pm);
}
