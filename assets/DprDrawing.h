#pragma once
#include <QImage>

namespace assets {

// The construction drawing of the ДПР series, 640 x 291 pixels: a longitudinal
// view cut open in its upper half, and the cross-section A–A.
const QImage& dprDrawing();

}  // namespace assets
