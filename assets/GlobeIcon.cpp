#include "GlobeIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace assets {

QImage globeImage() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QRectF disc(1, 1, 29, 29);
    QPainterPath globe;
    globe.addEllipse(disc);
    p.fillPath(globe, QColor(0, 0, 255));

    // The Americas seen from above the Atlantic, clipped to the disc.
    p.setClipPath(globe);
    const QPolygonF north{{5, 4},   {9, 3},   {14, 3},  {17, 5},  {16, 7},  {18, 8},
                          {17, 10}, {15, 11}, {14, 13}, {12, 14}, {11, 16}, {12, 17},
                          {10, 17}, {8, 14},  {6, 12},  {4, 11},  {3, 8}};
    const QPolygonF greenland{{18, 2}, {22, 2}, {21, 5}, {19, 6}};
    const QPolygonF south{{12, 18}, {15, 17}, {19, 18}, {22, 20}, {21, 23}, {18, 25},
                          {16, 28}, {15, 31}, {14, 28}, {13, 24}, {11, 21}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    for (const auto& land : {north, greenland, south}) p.drawPolygon(land);
    p.setClipping(false);

    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(1, 1, 29, 29));
    p.end();
    return img;
}

QIcon globeIcon() { return QIcon(QPixmap::fromImage(globeImage())); }

}  // namespace assets
