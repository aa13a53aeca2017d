#include "DrawingKit.h"

#include <QFont>
#include <QLineF>
#include <QPen>
#include <QtMath>

namespace assets::kit {

QImage withPalette(const QImage& truecolour) {
    QList<QRgb> table;
    QImage out(truecolour.size(), QImage::Format_Indexed8);
    // Drawings run in long stretches of one colour: look the last one up first.
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < truecolour.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < truecolour.width(); ++x) {
            const QRgb c = truecolour.pixel(x, y);
            if (lastIndex < 0 || c != last) {
                lastIndex = int(table.indexOf(c));
                if (lastIndex < 0) {
                    if (table.size() == 256) return truecolour;
                    lastIndex = int(table.size());
                    table.append(c);
                }
                last = c;
            }
            line[x] = uchar(lastIndex);
        }
    }
    out.setColorTable(table);
    return out;
}

QImage blankSheet(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Paper);
    return img;
}

void hatch(QPainter& p, const QPainterPath& area, double angleDeg, double step) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(QPen(Ink, 1));
    const QRectF r = area.boundingRect();
    // Lines through the bounding box: parameterise by their offset along the normal.
    const double a = qDegreesToRadians(angleDeg);
    const QPointF dir(std::cos(a), -std::sin(a));
    const QPointF normal(-dir.y(), dir.x());
    const double reach = std::hypot(r.width(), r.height());
    const QPointF c = r.center();
    for (double off = -reach / 2; off <= reach / 2; off += step) {
        const QPointF mid = c + normal * off;
        p.drawLine(QLineF(mid - dir * reach, mid + dir * reach));
    }
    p.restore();
}

void crossHatch(QPainter& p, const QPainterPath& area, double step) {
    hatch(p, area, 45, step);
    hatch(p, area, -45, step);
}

void centreLine(QPainter& p, QPointF a, QPointF b) {
    p.save();
    QPen pen(Ink, 1);
    pen.setDashPattern({12, 3, 2, 3});
    p.setPen(pen);
    p.drawLine(QLineF(a, b));
    p.restore();
}

void outline(QPainter& p, const QPainterPath& part) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 1));
    p.drawPath(part);
}

void hatched(QPainter& p, const QPainterPath& part, double angleDeg, double step) {
    hatch(p, part, angleDeg, step);
    outline(p, part);
}

QPainterPath ring(QPointF c, double r1, double r2) {
    QPainterPath p;
    p.addEllipse(c, r2, r2);
    p.addEllipse(c, r1, r1);
    return p;
}

QPainterPath Axial::upper(double x1, double x2, double r1, double r2) const {
    QPainterPath p;
    p.addRect(QRectF(x1, axis - r2, x2 - x1, r2 - r1));
    return p;
}

QFont lettering(int pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);  // the drawings keep to a few plain colours
    return f;
}

void callout(QPainter& p, QPointF target, QPointF shelf, int number, bool shelfRight) {
    constexpr double ShelfLength = 14;
    p.save();
    p.setPen(QPen(Ink, 1));
    p.drawLine(QLineF(target, shelf));
    const QPointF shelfEnd = shelf + QPointF(shelfRight ? ShelfLength : -ShelfLength, 0);
    p.drawLine(QLineF(shelf, shelfEnd));
    p.setFont(lettering(13, true));
    const QRectF numberBox(std::min(shelf.x(), shelfEnd.x()), shelf.y() - 15, ShelfLength, 14);
    p.drawText(numberBox, Qt::AlignHCenter | Qt::AlignBottom, QString::number(number));
    p.setPen(Qt::NoPen);
    p.setBrush(Mark);
    p.drawEllipse(target, 2.0, 2.0);
    p.restore();
}

void sectionMark(QPainter& p, QPointF at, int dirX, const QString& letter, bool letterAbove) {
    p.save();
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::FlatCap));
    const double sy = letterAbove ? 1 : -1;  // the stroke runs from the arrow toward the part
    p.drawLine(QLineF(at, at + QPointF(0, 12 * sy)));
    p.setPen(QPen(Ink, 1));
    const QPointF tip = at + QPointF(16 * dirX, 0);
    p.drawLine(QLineF(at, tip));
    p.setBrush(Ink);
    const QPointF head[3] = {tip, tip - QPointF(6 * dirX, 3), tip - QPointF(6 * dirX, -3)};
    p.drawPolygon(head, 3);
    p.setFont(lettering(13, true));
    const QRectF box(at.x() + (dirX < 0 ? -18 : 2), letterAbove ? at.y() - 17 : at.y() + 2, 16, 15);
    p.drawText(box, Qt::AlignCenter, letter);
    p.restore();
}

}  // namespace assets::kit
