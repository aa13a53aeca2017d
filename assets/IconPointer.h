#pragma once
#include <QImage>

namespace assets {

// The icon-like mouse pointer over the hidden window's scratch field: a small
// square within a square, 16 x 16 pixels, its hot spot in the middle.
const QImage& iconPointer();

}  // namespace assets
