#include "BenchPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>
#include <initializer_list>

namespace assets {

namespace {

const QColor PanelBlack(18, 18, 20);
const QColor PanelEdge(92, 92, 98);
const QColor TitleOrange(255, 140, 0);
const QColor MarkYellow(255, 230, 0);
const QColor TitleCyan(0, 216, 255);
const QColor LetterGreen(40, 230, 70);
const QColor TerminalRed(225, 20, 20);
const QColor TerminalBlue(20, 70, 230);
const QColor WireRed(205, 0, 0);
const QColor WireBlue(0, 50, 205);
const QColor MotorBlue(0, 60, 200);

QFont face(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void text(QPainter& p, const QRect& r, const QString& s, const QColor& c, int pixels,
          int flags = Qt::AlignCenter) {
    p.setFont(face(pixels));
    p.setPen(c);
    p.drawText(r, flags, s);
}

// A black instrument case with a bevelled rim.
void panel(QPainter& p, const QRectF& r) {
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    rim.setColorAt(0, QColor(150, 150, 158));
    rim.setColorAt(1, QColor(40, 40, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(r, 5, 5);
    p.setBrush(PanelBlack);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
}

// A place for a reading: a sunken black window, or a light lit panel.
void display(QPainter& p, const QRect& r, bool lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(PanelEdge);
    p.drawRect(r.adjusted(-2, -2, 2, 2));
    p.setBrush(lit ? QColor(214, 226, 206) : QColor(0, 0, 0));
    p.drawRect(r);
}

// A binding post seen from the front, with its sign beside it.
void terminal(QPainter& p, QPointF c, const QColor& colour, const QString& sign, QPointF signAt,
              const QColor& signColour = Qt::white) {
    QRadialGradient g(c + QPointF(-1.5, -1.5), 6);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(180));
    p.setPen(QPen(colour.darker(250), 1));
    p.setBrush(g);
    p.drawEllipse(c, 5, 5);
    p.setBrush(QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 1.6, 1.6);
    text(p, QRectF(signAt.x() - 6, signAt.y() - 7, 12, 14).toRect(), sign, signColour, 12);
}

// A cable along the given points; a white rim lets crossings read as one
// cable lying over another.
void wire(QPainter& p, std::initializer_list<QPointF> pts, const QColor& c) {
    QPainterPath path;
    auto it = pts.begin();
    path.moveTo(*it);
    for (++it; it != pts.end(); ++it) path.lineTo(*it);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void junction(QPainter& p, QPointF c, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, 3.2, 3.2);
}

// A DC supply: title, a knob over a scale from MIN to MAX, the two markings
// with their displays, and the output terminals.
void supply(QPainter& p, int x, int y, bool litDisplays) {
    panel(p, QRectF(x, y, 122, 162));
    text(p, QRect(x + 4, y + 4, 114, 12), QStringLiteral("источник"), TitleOrange, 11);
    text(p, QRect(x + 4, y + 16, 114, 12), QStringLiteral("постоянного тока"), TitleOrange, 11);

    const QPointF knob(x + 61, y + 58);
    p.setPen(QPen(QColor(40, 110, 255), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(knob.x() - 21, knob.y() - 21, 42, 42), -45 * 16, 270 * 16);
    for (int k = 0; k <= 6; ++k) {
        p.save();
        p.translate(knob);
        p.rotate(-135 + 45 * k);
        p.drawLine(QPointF(0, -21), QPointF(0, -25));
        p.restore();
    }
    QRadialGradient g(knob + QPointF(-4, -4), 16);
    g.setColorAt(0, QColor(235, 235, 235));
    g.setColorAt(0.7, QColor(160, 160, 160));
    g.setColorAt(1, QColor(95, 95, 95));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(g);
    p.drawEllipse(knob, 14, 14);
    p.setPen(QPen(QColor(50, 50, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knob, knob + QPointF(-7, -8));
    text(p, QRect(x + 10, y + 78, 30, 10), QStringLiteral("MIN"), QColor(90, 150, 255), 9);
    text(p, QRect(x + 82, y + 78, 30, 10), QStringLiteral("MAX"), QColor(90, 150, 255), 9);

    text(p, QRect(x + 18, y + 90, 33, 14), QStringLiteral("−U"), MarkYellow, 13);
    text(p, QRect(x + 58, y + 90, 49, 14), QStringLiteral("−I"), MarkYellow, 13);
    display(p, QRect(x + 18, y + 106, 33, 19), litDisplays);
    display(p, QRect(x + 58, y + 106, 49, 17), litDisplays);
}

void supplyTerminals(QPainter& p, int x, int y) {
    terminal(p, QPointF(x + 34, y + 144), TerminalRed, QStringLiteral("+"), QPointF(x + 22, y + 144));
    terminal(p, QPointF(x + 90, y + 144), TerminalBlue, QStringLiteral("−"), QPointF(x + 102, y + 144));
}

// A meter: title, a large letter for its quantity and the display beneath.
void meter(QPainter& p, const QRectF& body, const QString& title, const QString& letter, const QRect& shown) {
    panel(p, body);
    const int cx = shown.center().x() + 1;
    text(p, QRect(cx - 48, int(body.top()) + 4, 96, 12), title, TitleCyan, 10);
    text(p, QRect(cx - 30, int(body.top()) + 13, 60, shown.top() - int(body.top()) - 14), letter, LetterGreen,
         28);
    display(p, shown, false);
}

// The torque meter: a funnel-shaped head with its display, a column with a
// clamp that holds the coupling of the motor shaft, and a base.
void torqueMeter(QPainter& p) {
    // base
    QLinearGradient base(0, 232, 0, 252);
    base.setColorAt(0, QColor(70, 70, 76));
    base.setColorAt(1, QColor(20, 20, 22));
    p.setPen(QPen(QColor(110, 110, 118), 1));
    p.setBrush(base);
    p.drawRoundedRect(QRectF(304, 232, 112, 20), 3, 3);

    // column
    QLinearGradient col(340, 0, 356, 0);
    col.setColorAt(0, QColor(60, 60, 64));
    col.setColorAt(0.4, QColor(170, 170, 176));
    col.setColorAt(1, QColor(40, 40, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawRect(QRectF(342, 100, 12, 133));

    // funnel head
    QPolygonF funnel;
    funnel << QPointF(290, 4) << QPointF(392, 4) << QPointF(392, 64) << QPointF(362, 102) << QPointF(334, 102)
           << QPointF(290, 64);
    QLinearGradient rim(290, 0, 392, 0);
    rim.setColorAt(0, QColor(140, 140, 148));
    rim.setColorAt(1, QColor(40, 40, 44));
    p.setBrush(rim);
    p.drawPolygon(funnel);
    QPolygonF inner;
    inner << QPointF(293, 7) << QPointF(389, 7) << QPointF(389, 63) << QPointF(360, 99) << QPointF(336, 99)
          << QPointF(293, 63);
    p.setBrush(PanelBlack);
    p.drawPolygon(inner);
    text(p, QRect(293, 8, 96, 12), QStringLiteral("моментомер"), TitleCyan, 10);
    text(p, QRect(320, 17, 40, 22), QStringLiteral("M"), LetterGreen, 22);
    display(p, BenchTorqueMeterDisplay, false);
    p.setPen(QPen(QColor(80, 80, 86), 1));
    p.drawLine(QPointF(326, 74), QPointF(370, 74));
    p.drawLine(QPointF(334, 84), QPointF(362, 84));

    // clamp gripping the coupling from the column
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(55, 55, 60));
    p.drawRect(QRectF(332, 186, 12, 8));
    p.drawRect(QRectF(332, 210, 12, 8));
    p.drawRect(QRectF(312, 182, 22, 6));
    p.drawRect(QRectF(312, 216, 22, 6));
    p.setBrush(QColor(200, 200, 205));
    p.drawEllipse(QPointF(348, 190), 2.5, 2.5);
    p.drawEllipse(QPointF(348, 214), 2.5, 2.5);
}

// The motor: a grey cylinder with its shaft to the right in the coupling,
// its two leads at the back end, on a small mounting foot.
void motor(QPainter& p) {
    const QRectF body(238, 178, 66, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 96));
    p.drawRect(QRectF(246, 224, 50, 8));
    p.drawRect(QRectF(238, 230, 66, 4));

    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, QColor(120, 120, 126));
    g.setColorAt(0.25, QColor(238, 238, 240));
    g.setColorAt(0.6, QColor(160, 160, 166));
    g.setColorAt(1, QColor(78, 78, 84));
    p.setBrush(g);
    p.drawRect(body);
    // ribs of the housing
    p.setPen(QPen(QColor(100, 100, 106, 140), 1));
    for (int x = 252; x < 300; x += 8) p.drawLine(QPointF(x, body.top() + 2), QPointF(x, body.bottom() - 2));
    // end shields
    p.setPen(QPen(QColor(70, 70, 76), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(232, body.top(), 12, body.height()));
    QLinearGradient front(0, body.top() + 6, 0, body.bottom() - 6);
    front.setColorAt(0, QColor(200, 200, 206));
    front.setColorAt(1, QColor(90, 90, 96));
    p.setBrush(front);
    p.drawRect(QRectF(304, body.top() + 6, 6, body.height() - 12));

    // shaft and coupling
    QLinearGradient shaft(0, 197, 0, 205);
    shaft.setColorAt(0, QColor(150, 150, 156));
    shaft.setColorAt(0.4, QColor(245, 245, 245));
    shaft.setColorAt(1, QColor(100, 100, 106));
    p.setPen(Qt::NoPen);
    p.setBrush(shaft);
    p.drawRect(QRectF(310, 197, 10, 8));
    QLinearGradient coup(0, 188, 0, 216);
    coup.setColorAt(0, QColor(120, 100, 60));
    coup.setColorAt(0.35, QColor(230, 205, 140));
    coup.setColorAt(1, QColor(100, 80, 40));
    p.setBrush(coup);
    p.drawRoundedRect(QRectF(318, 188, 16, 28), 2, 2);

    // the signs of the two leads at the back end
    text(p, QRect(210, 176, 14, 14), QStringLiteral("−"), WireBlue, 14);
    text(p, QRect(220, 223, 14, 14), QStringLiteral("+"), WireRed, 14);

    // the abbreviation painted above the motor
    text(p, QRect(226, 150, 90, 24), QStringLiteral("ЛАНС"), MotorBlue, 21);
}

// The tachometer with its optical probe lying on its cable in front of it.
void tachometer(QPainter& p) {
    meter(p, QRectF(446, 210, 102, 82), QStringLiteral("ТАХОМЕТР"), QStringLiteral("n"),
          BenchTachometerDisplay);

    QPainterPath cable;
    cable.moveTo(497, 292);
    cable.cubicTo(497, 318, 470, 320, 452, 310);
    p.setPen(QPen(QColor(30, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);

    QLinearGradient g(0, 303, 0, 315);
    g.setColorAt(0, QColor(80, 80, 86));
    g.setColorAt(0.35, QColor(200, 200, 206));
    g.setColorAt(1, QColor(30, 30, 34));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(414, 303, 40, 12), 4, 4);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(402, 305, 12, 8));
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(402, 309), 2.5, 3.5);
}

QImage draw() {
    QImage img(BenchPictureWidth, BenchPictureHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    supply(p, 6, 6, false);
    supply(p, 420, 6, true);
    meter(p, QRectF(160, 4, 98, 98), QStringLiteral("ВОЛЬТМЕТР"), QStringLiteral("U"), BenchVoltmeterDisplay);
    meter(p, QRectF(80, 180, 98, 110), QStringLiteral("АМПЕРМЕТР"), QStringLiteral("I"), BenchAmmeterDisplay);
    torqueMeter(p);
    motor(p);
    tachometer(p);

    // The cables, plugged into the terminals on the fronts.
    // First supply to the ammeter, the ammeter to the junction of motor and voltmeter.
    wire(p, {{40, 150}, {40, 310}, {100, 310}, {100, 268}}, WireRed);
    wire(p, {{156, 268}, {156, 310}, {194, 310}, {194, 248}}, WireRed);
    wire(p, {{194, 248}, {194, 84}}, WireRed);
    wire(p, {{194, 248}, {214, 248}, {214, 220}, {236, 220}}, WireRed);
    // Return from the motor and voltmeter to the first supply; it crosses the red cable.
    wire(p, {{96, 150}, {96, 170}, {228, 170}}, WireBlue);
    wire(p, {{228, 170}, {228, 84}}, WireBlue);
    wire(p, {{228, 170}, {228, 184}, {236, 184}}, WireBlue);
    // Second supply to the torque meter.
    wire(p, {{454, 150}, {454, 186}, {376, 186}, {376, 242}}, WireRed);
    wire(p, {{510, 150}, {510, 200}, {400, 200}, {400, 242}}, WireBlue);
    junction(p, {194, 248}, WireRed);
    junction(p, {228, 170}, WireBlue);

    supplyTerminals(p, 6, 6);
    supplyTerminals(p, 420, 6);
    terminal(p, QPointF(194, 84), TerminalRed, QStringLiteral("+"), QPointF(180, 84));
    terminal(p, QPointF(228, 84), TerminalBlue, QStringLiteral("−"), QPointF(242, 84));
    terminal(p, QPointF(100, 268), TerminalRed, QStringLiteral("+"), QPointF(114, 268));
    terminal(p, QPointF(156, 268), TerminalBlue, QStringLiteral("−"), QPointF(142, 268));
    terminal(p, QPointF(376, 242), TerminalRed, QStringLiteral("+"), QPointF(376, 258), Qt::black);
    terminal(p, QPointF(400, 242), TerminalBlue, QStringLiteral("−"), QPointF(400, 258), Qt::black);
    return img;
}

}  // namespace

const QImage& benchPicture() {
    static const QImage picture = draw();
    return picture;
}

}  // namespace assets
