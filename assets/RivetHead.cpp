#include "RivetHead.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

QImage draw() {
    constexpr int N = 7;
    constexpr double R = 3.5;
    QImage img(N, N, QImage::Format_ARGB32);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Light falls from the upper left, so the bright spot sits off centre.
            const double dx = x + 0.5 - R, dy = y + 0.5 - R;
            const double d = std::hypot(dx, dy);
            const double spot = std::hypot(dx + 1, dy + 1) / (R + 1.5);
            const double t = std::clamp(spot, 0.0, 1.0);  // 0 bright yellow .. 1 olive
            const int r = static_cast<int>(255 - 127 * t);
            const int g = static_cast<int>(255 - 127 * t);
            const int b = static_cast<int>(96 * (1 - t));
            // Coverage of the pixel by the disc, so the rim is soft.
            const double cover = std::clamp(R + 0.5 - d, 0.0, 1.0);
            img.setPixel(x, y, qRgba(r, g, b, static_cast<int>(255 * cover)));
        }
    return img;
}

}  // namespace

const QImage& rivetHead() {
    static const QImage img = draw();
    return img;
}

}  // namespace assets
