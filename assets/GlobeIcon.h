#pragma once
#include <QIcon>
#include <QImage>

namespace assets {

// 32 x 32 globe in 16 colours: blue oceans, the Americas in bright green, a
// black outline, transparent outside the disc.
QImage globeImage();
QIcon globeIcon();

}  // namespace assets
