#include "DprDrawing.h"

#include "DrawingKit.h"

namespace assets {

namespace {

using namespace kit;

constexpr double C = 140;  // the motor's axis

const Axial body{C};

QPainterPath upper(double x1, double x2, double r1, double r2) { return body.upper(x1, x2, r1, r2); }
QRectF lower(double x1, double x2, double r) { return body.lower(x1, x2, r); }

void longitudinalView(QPainter& p) {
    // Upper half, cut open. Housing and magnetic circuit in one thick shell.
    hatched(p, upper(74, 340, 72, 86), 45, 5);
    // End shields and their bearing bosses.
    hatched(p, upper(62, 74, 5, 86), -45, 5);
    hatched(p, upper(46, 62, 5, 16), -45, 5);
    hatched(p, upper(340, 350, 5, 86), -45, 5);
    hatched(p, upper(350, 366, 5, 16), -45, 5);
    // The stationary magnet on its sleeve, fixed to the front shield.
    hatched(p, upper(74, 292, 8, 50), 45, 3);
    hatched(p, upper(74, 80, 5, 8), -45, 5);
    // The cup-shaped armature: a thin wall, its bottom and the hub on the shaft.
    QPainterPath cup = upper(88, 306, 56, 62);
    cup.addRect(QRectF(300, C - 62, 6, 50));
    crossHatch(p, cup.simplified(), 3);
    outline(p, cup.simplified());
    p.fillRect(QRectF(300, C - 14, 14, 9), Ink);
    // The commutator: segments on an insulating bush.
    const QPainterPath comm = upper(316, 336, 5, 15);
    p.fillRect(comm.boundingRect(), Paper);
    outline(p, comm);
    for (double x = 320; x < 336; x += 4) p.drawLine(QLineF(x, C - 15, x, C - 5));
    // Brush holder over the commutator with its brush, and its bracket to the shell.
    outline(p, upper(318, 334, 15, 48));
    hatched(p, upper(320, 332, 15, 28), 0, 2);
    p.drawLine(QLineF(326, C - 48, 326, C - 72));
    p.drawLine(QLineF(322, C - 48, 322, C - 72));
    // A spring behind the brush.
    for (int i = 0; i < 5; ++i) p.drawLine(QLineF(321, C - 30 - 4 * i, 331, C - 32 - 4 * i));

    // The shaft, sticking out to the left; inside the housing only its cut half shows.
    p.setPen(QPen(Ink, 1));
    p.fillRect(QRectF(18, C - 4, 362, 4), Paper);
    p.drawLine(QLineF(18, C - 5, 380, C - 5));
    p.drawLine(QLineF(18, C - 5, 18, C + 5));
    p.drawLine(QLineF(380, C - 5, 380, C + 5));

    // Lower half: the outside.
    p.setBrush(Qt::NoBrush);
    p.drawRect(lower(74, 340, 86));
    p.drawRect(lower(62, 74, 86));
    p.drawRect(lower(340, 350, 86));
    p.drawRect(lower(46, 62, 16));
    p.drawRect(lower(350, 366, 16));
    p.drawLine(QLineF(74, C + 80, 340, C + 80));  // chamfer edges of the shell
    p.drawLine(QLineF(18, C + 5, 46, C + 5));
    p.drawLine(QLineF(366, C + 5, 380, C + 5));
    // A keyway on the shaft end.
    p.drawRect(QRectF(24, C - 2, 16, 4));

    centreLine(p, {8, C}, {392, C});

    // The cutting plane A–A, just right of the middle.
    sectionMark(p, {232, C - 96}, -1, QStringLiteral("А"), true);
    sectionMark(p, {232, C + 96}, -1, QStringLiteral("А"), false);

    callout(p, {150, C - 79}, {130, 22}, 2, false);
    callout(p, {326, C - 40}, {352, 22}, 5, true);
    callout(p, {170, C - 18}, {150, 268}, 1, false);
    callout(p, {303, C - 34}, {262, 268}, 3, false);
    callout(p, {326, C - 8}, {346, 268}, 4, true);
}

void crossSection(QPainter& p) {
    const QPointF o(522, C + 4);
    p.setFont(lettering(15, true));
    p.setPen(Ink);
    p.drawText(QRectF(o.x() - 30, 18, 60, 20), Qt::AlignCenter, QStringLiteral("А–А"));
    p.drawLine(QLineF(o.x() - 18, 38, o.x() + 18, 38));

    hatched(p, ring(o, 72, 86), 45, 5);
    const QPainterPath armature = ring(o, 56, 62);
    crossHatch(p, armature, 3);
    outline(p, armature);
    QPainterPath magnet = ring(o, 8, 50);
    outline(p, magnet);
    p.drawLine(QLineF(o.x() - 50, o.y(), o.x() - 8, o.y()));  // neutral line between the poles
    p.drawLine(QLineF(o.x() + 8, o.y(), o.x() + 50, o.y()));
    QPainterPath shaft;
    shaft.addEllipse(o, 5, 5);
    hatched(p, shaft, -45, 2);

    centreLine(p, {o.x() - 96, o.y()}, {o.x() + 96, o.y()});
    centreLine(p, {o.x(), o.y() - 96}, {o.x(), o.y() + 96});
    // The poles over the centre lines, so that both letters stay whole.
    p.setFont(lettering(20, true));
    p.setPen(North);
    p.drawText(QRectF(o.x() - 15, o.y() - 40, 30, 28), Qt::AlignCenter, QStringLiteral("N"));
    p.setPen(Mark);
    p.drawText(QRectF(o.x() - 15, o.y() + 12, 30, 28), Qt::AlignCenter, QStringLiteral("S"));

    callout(p, o + QPointF(56, -56), {618, 44}, 2, false);
    callout(p, o + QPointF(-22, 32), {470, 272}, 1, false);
    callout(p, o + QPointF(42, 40), {600, 250}, 3, true);
}

QImage draw() {
    QImage img = blankSheet(640, 291);
    QPainter p(&img);
    longitudinalView(p);
    crossSection(p);
    return img;
}

}  // namespace

const QImage& dprDrawing() {
    static const QImage img = kit::withPalette(draw());
    return img;
}

}  // namespace assets
