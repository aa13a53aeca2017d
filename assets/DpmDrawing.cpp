#include "DpmDrawing.h"

#include "DrawingKit.h"

namespace assets {

namespace {

using namespace kit;

constexpr double C = 138;  // the motor's axis
const Axial body{C};

// A ball bearing cut through its upper half: outer and inner race and one ball.
void bearing(QPainter& p, double x1, double x2) {
    hatched(p, body.upper(x1, x2, 18, 22), 45, 3);
    hatched(p, body.upper(x1, x2, 8, 12), 45, 3);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawEllipse(QPointF((x1 + x2) / 2, C - 15), 4.5, 4.5);
    p.drawLine(QLineF(x1, C - 18, x1, C - 12));
    p.drawLine(QLineF(x2, C - 18, x2, C - 12));
}

// End turns of the winding where it leaves the slots: a rounded bundle of wire.
QPainterPath endTurns(double x1, double x2) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x1, C - 54, x2 - x1, 36), 7, 7);
    return p;
}

void upperHalf(QPainter& p) {
    // Housing and end shields; the shields carry the bearings in their bosses.
    hatched(p, body.upper(80, 362, 84, 92), 45, 4);
    QPainterPath front = body.upper(70, 80, 26, 92);
    front.addRect(QRectF(52, C - 26, 28, 4));
    hatched(p, front.simplified(), -45, 4);
    QPainterPath rear = body.upper(362, 372, 26, 92);
    rear.addRect(QRectF(362, C - 26, 38, 4));
    hatched(p, rear.simplified(), -45, 4);
    bearing(p, 56, 76);
    bearing(p, 376, 396);

    // The two-pole ring magnet under the housing.
    hatched(p, body.upper(112, 288, 62, 84), -45, 3);

    // The armature core: a stack of thin laminations on the shaft.
    const QPainterPath core = body.upper(134, 266, 8, 58);
    p.fillRect(core.boundingRect(), Paper);
    p.setPen(QPen(Ink, 1));
    for (double x = 136; x < 266; x += 3) p.drawLine(QLineF(x, C - 58, x, C - 8));
    outline(p, core);
    // A slot with the winding in it, seen where the cut passes through it.
    const QPainterPath slot = body.upper(134, 266, 40, 54);
    p.fillRect(slot.boundingRect(), Paper);
    crossHatch(p, slot, 3);
    outline(p, slot);
    // End turns at both ends of the core, and the leads to the commutator.
    for (double x : {112.0, 266.0}) {
        const QPainterPath turns = endTurns(x, x + 22);
        p.fillRect(turns.boundingRect(), Paper);
        crossHatch(p, turns, 3);
        outline(p, turns);
    }
    p.drawLine(QLineF(288, C - 30, 304, C - 20));
    p.drawLine(QLineF(288, C - 26, 302, C - 20));

    // The commutator and, over it, the brush in its holder, fixed to the rear shield.
    const QPainterPath comm = body.upper(300, 334, 8, 20);
    outline(p, comm);
    for (double x = 305; x < 334; x += 5) p.drawLine(QLineF(x, C - 20, x, C - 8));
    outline(p, body.upper(308, 326, 20, 56));
    hatched(p, body.upper(310, 324, 20, 34), 0, 2);
    for (int i = 0; i < 5; ++i) p.drawLine(QLineF(309, C - 36 - 4 * i, 325, C - 38 - 4 * i));
    p.drawLine(QLineF(326, C - 50, 362, C - 50));
    p.drawLine(QLineF(326, C - 54, 362, C - 54));
}

void lowerHalf(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(body.lower(80, 362, 92));
    p.drawRect(body.lower(70, 80, 92));
    p.drawRect(body.lower(362, 372, 92));
    p.drawRect(body.lower(52, 70, 26));
    p.drawRect(body.lower(372, 400, 26));
    p.drawLine(QLineF(80, C + 86, 362, C + 86));
    // Fixing screws of the end shields.
    for (double x : {75.0, 367.0}) {
        p.drawRect(QRectF(x - 3, C + 60, 6, 14));
        p.drawLine(QLineF(x, C + 60, x, C + 74));
    }
}

void shaft(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.fillRect(QRectF(12, C - 7, 418, 7), Paper);
    p.drawLine(QLineF(12, C - 8, 430, C - 8));
    p.drawLine(QLineF(12, C - 8, 12, C + 8));
    p.drawLine(QLineF(430, C - 8, 430, C + 8));
    p.drawLine(QLineF(12, C + 8, 52, C + 8));
    p.drawLine(QLineF(400, C + 8, 430, C + 8));
    p.drawRect(QRectF(18, C - 3, 20, 6));  // keyway
}

QImage draw() {
    QImage img = blankSheet(451, 276);
    QPainter p(&img);
    upperHalf(p);
    lowerHalf(p);
    shaft(p);
    centreLine(p, {4, C}, {446, C});

    callout(p, {200, C - 73}, {176, 22}, 1, false);
    callout(p, {317, C - 28}, {356, 22}, 5, true);
    callout(p, {123, C - 36}, {98, 258}, 3, false);
    callout(p, {200, C - 24}, {186, 258}, 2, false);
    callout(p, {317, C - 14}, {344, 258}, 4, true);
    return img;
}

}  // namespace

const QImage& dpmDrawing() {
    static const QImage img = kit::withPalette(draw());
    return img;
}

}  // namespace assets
