#include "WiringDiagram.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "DrawingKit.h"

namespace assets {

namespace {

// Conductors are one crisp pixel wide; circles and slanting strokes a little
// wider, so that their smoothed edges still read as black.
const qreal Stroke = 1.0;
const qreal CurveStroke = 1.5;

QFont face(const QString& family, int pixels, bool italic) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setItalic(italic);
    return f;
}

void label(QPainter& p, const QRectF& r, const QString& s, const QFont& f) {
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, s);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    QLineF a = back;
    a.setLength(7);
    QLineF b = a;
    a.setAngle(back.angle() + 18);
    b.setAngle(back.angle() - 18);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF() << tip << a.p2() << b.p2());
    p.setBrush(Qt::NoBrush);
}

// A supply terminal: a small circle crossed by a slash, with its sign.
void terminal(QPainter& p, QPointF c, bool plus) {
    p.setPen(QPen(Qt::black, CurveStroke));
    p.drawEllipse(c, 4.5, 4.5);
    p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
    p.setPen(QPen(Qt::black, Stroke));
    const QPointF s = c + QPointF(-7, plus ? -11 : 11);
    p.drawLine(s + QPointF(-3.5, 0), s + QPointF(3.5, 0));
    if (plus) p.drawLine(s + QPointF(0, -3.5), s + QPointF(0, 3.5));
}

// A meter: a circle with its letter.
void meter(QPainter& p, QPointF c, const QString& letter) {
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, CurveStroke));
    p.drawEllipse(c, 11, 11);
    p.setBrush(Qt::NoBrush);
    label(p, QRectF(c.x() - 10, c.y() - 9, 20, 18), letter,
          face(QStringLiteral("Liberation Sans"), 13, false));
    p.setPen(QPen(Qt::black, Stroke));
}

void dot(QPainter& p, QPointF c) {
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
}

// The permanent-magnet motor: armature circle, brushes above and below, the
// bracket of the magnet at its left, the stroke of the shaft ending in the
// arrow of rotation.
void motor(QPainter& p, QPointF c) {
    const qreal r = 16;
    p.setPen(QPen(Qt::black, CurveStroke));
    p.drawEllipse(c, r, r);

    p.setBrush(Qt::black);
    p.drawRect(QRectF(c.x() - 5, c.y() - r - 6, 10, 5));
    p.drawRect(QRectF(c.x() - 5, c.y() + r + 1, 10, 5));

    QPainterPath magnet;
    magnet.moveTo(c.x() - 11, c.y() - 17);
    magnet.lineTo(c.x() - 25, c.y() - 17);
    magnet.lineTo(c.x() - 25, c.y() + 17);
    magnet.lineTo(c.x() - 11, c.y() + 17);
    magnet.lineTo(c.x() - 11, c.y() + 13);
    magnet.lineTo(c.x() - 20, c.y() + 13);
    magnet.lineTo(c.x() - 20, c.y() - 13);
    magnet.lineTo(c.x() - 11, c.y() - 13);
    magnet.closeSubpath();
    p.drawPath(magnet);
    p.setBrush(Qt::NoBrush);

    const QPointF a = c + QPointF(-14, -14);
    const QPointF e = c + QPointF(22, 22);
    p.drawLine(a, e);
    // the arrow of rotation round the end of the stroke
    const QRectF ring(e.x() - 7, e.y() - 7, 14, 14);
    QPainterPath turn;
    turn.arcMoveTo(ring, 100);
    turn.arcTo(ring, 100, 250);
    p.drawPath(turn);
    arrowHead(p, turn.pointAtPercent(1), turn.pointAtPercent(0.85));
    p.setPen(QPen(Qt::black, Stroke));
}

QImage draw() {
    QImage img(WiringDiagramWidth, WiringDiagramHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setClipRect(WiringDiagramArea);
    // Straight strokes centred on pixel centres stay crisp; curves get smoothed edges.
    p.translate(0.5, 0.5);
    p.setPen(QPen(Qt::black, Stroke));
    p.setBrush(Qt::NoBrush);

    const qreal top = 56, bottom = 140, junctionX = 196, motorX = 296;
    const QPointF plus(70, top), minus(70, bottom), ammeter(130, top), voltmeter(junctionX, 98),
        motorC(motorX, 98);

    terminal(p, plus, true);
    terminal(p, minus, false);

    // upper conductor: through the ammeter and the junction to the upper brush
    p.drawLine(plus + QPointF(4.5, 0), QPointF(motorX, top));
    p.drawLine(QPointF(motorX, top), QPointF(motorX, motorC.y() - 22));
    // lower conductor: through the junction to the lower brush
    p.drawLine(minus + QPointF(4.5, 0), QPointF(motorX, bottom));
    p.drawLine(QPointF(motorX, bottom), QPointF(motorX, motorC.y() + 22));
    // the voltmeter between the two junctions
    p.drawLine(QPointF(junctionX, top), QPointF(junctionX, bottom));
    meter(p, ammeter, QStringLiteral("A"));
    meter(p, voltmeter, QStringLiteral("V"));
    dot(p, QPointF(junctionX, top));
    dot(p, QPointF(junctionX, bottom));

    const QFont italic = face(QStringLiteral("Liberation Serif"), 15, true);
    // current arrow above the upper conductor
    p.drawLine(QPointF(150, 46), QPointF(178, 46));
    arrowHead(p, QPointF(182, 46), QPointF(150, 46));
    label(p, QRectF(157, 31, 16, 14), QStringLiteral("I"), italic);
    // voltage arrow beside the voltmeter
    p.setPen(QPen(Qt::black, Stroke));
    p.drawLine(QPointF(218, 77), QPointF(218, 115));
    arrowHead(p, QPointF(218, 119), QPointF(218, 77));
    label(p, QRectF(222, 89, 16, 17), QStringLiteral("U"), italic);

    p.setPen(QPen(Qt::black, Stroke));
    motor(p, motorC);
    label(p, QRectF(318, 128, 34, 17), QStringLiteral("n , M"),
          face(QStringLiteral("Liberation Serif"), 14, true));
    label(p, QRectF(314, 60, 38, 17), QStringLiteral("ЛАНС"),
          face(QStringLiteral("Liberation Serif"), 13, true));
    return img;
}

}  // namespace

const QImage& wiringDiagram() {
    static const QImage picture = kit::withPalette(draw());
    return picture;
}

}  // namespace assets
