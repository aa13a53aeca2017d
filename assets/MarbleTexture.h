#pragma once
#include <QImage>

namespace assets {

// The banner of the About window: grey-blue marble with reddish-brown veins,
// 480 x 203 pixels in an 8-bit palette.
const QImage& marbleTexture();

}  // namespace assets
