#include "GlobeIcon.h"

#include <QPainter>
#include <QPolygonF>

namespace assets {

QImage globeImage() {
    // The land masses, drawn on their own and then laid on the disc pixel by pixel.
    QImage land(32, 32, QImage::Format_ARGB32);
    land.fill(Qt::transparent);
    {
        QPainter p(&land);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QPolygonF north{{5, 4},   {9, 3},   {14, 3},  {17, 5},  {16, 7},  {18, 8},
                              {17, 10}, {15, 11}, {14, 13}, {12, 14}, {11, 16}, {12, 17},
                              {10, 17}, {8, 14},  {6, 12},  {4, 11},  {3, 8}};
        const QPolygonF greenland{{18, 2}, {22, 2}, {21, 5}, {19, 6}};
        const QPolygonF south{{12, 18}, {15, 17}, {19, 18}, {22, 20}, {21, 23}, {18, 25},
                              {16, 28}, {15, 31}, {14, 28}, {13, 24}, {11, 21}};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const auto& poly : {north, greenland, south}) p.drawPolygon(poly);
    }

    const QRgb ocean = qRgb(0, 0, 255), green = qRgb(0, 255, 0), outline = qRgb(0, 0, 0);
    auto inside = [](int x, int y) {
        const double dx = x - 15.5, dy = y - 15.5;
        return x >= 0 && y >= 0 && x < 32 && y < 32 && dx * dx + dy * dy <= 15.0 * 15.0;
    };
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            img.setPixel(x, y, edge ? outline : (qAlpha(land.pixel(x, y)) ? green : ocean));
        }
    return img;
}

QIcon globeIcon() { return QIcon(QPixmap::fromImage(globeImage())); }

}  // namespace assets
