#pragma once
#include <QImage>

namespace assets {

// A rivet head of the About banner: a 7 x 7 pixel disc, bright yellow in the
// middle fading to olive at its rim; the corners are transparent, so that the
// panel shows through and the disc blends into it.
const QImage& rivetHead();

}  // namespace assets
