#pragma once
// What the tests of the information windows share.

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "Controls.h"
#include "Module1.h"

namespace infotest {

// The state that start-up leaves: hidden window armed, catalogue model 1 loaded.
inline void startUp(kv::Module1& m) { m.Start_Up(); }

// The label's caption fits inside it as it wraps: nothing is cut off. A single
// line may hang the empty part of its descent below the box; its ink may not.
inline bool captionFits(const ui::Label* l) {
    const QRect box = l->contentsRect();
    const QFontMetrics fm(l->font());
    const QRect need = fm.boundingRect(box, int(l->alignment()) | Qt::TextWordWrap, l->caption());
    if (box.contains(need)) return true;
    if (need.height() >= 2 * fm.lineSpacing()) return false;
    return box.contains(fm.tightBoundingRect(l->caption()).translated(need.left(), need.top() + fm.ascent()));
}

// Pixels darker than mid grey: ink of a text or a drawing.
inline bool ink(const QImage& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 100;
}

}  // namespace infotest
