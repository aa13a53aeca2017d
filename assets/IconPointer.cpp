#include "IconPointer.h"

#include <QPainter>

namespace assets {

namespace {

QImage draw() {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Each square is black with a white rim, so it shows on any background.
    for (const QRect& r : {QRect(1, 1, 13, 13), QRect(5, 5, 5, 5)}) {
        p.setPen(Qt::white);
        p.drawRect(r.adjusted(-1, -1, 1, 1));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::black);
        p.drawRect(r);
    }
    return img;
}

}  // namespace

const QImage& iconPointer() {
    static const QImage img = draw();
    return img;
}

}  // namespace assets
