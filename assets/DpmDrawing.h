#pragma once
#include <QImage>

namespace assets {

// The construction drawing of the ДПМ series, 451 x 276 pixels: a longitudinal
// view with ball bearings at both ends, cut open in its upper half.
const QImage& dpmDrawing();

}  // namespace assets
