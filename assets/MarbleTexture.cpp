#include "MarbleTexture.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace assets {

namespace {

constexpr int W = 480, H = 203;

// Smooth value noise on a fixed lattice: the same stone at every start.
class Noise {
public:
    Noise() {
        std::uint32_t s = 0x2545F491u;
        for (auto& v : lattice_) {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            v = (s & 0xFFFF) / 65535.0;
        }
    }
    double at(double x, double y) const {
        const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
        const double fx = smooth(x - xi), fy = smooth(y - yi);
        const double a = node(xi, yi), b = node(xi + 1, yi);
        const double c = node(xi, yi + 1), d = node(xi + 1, yi + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
    // Sum of octaves, about 0..1.
    double turbulence(double x, double y) const {
        double sum = 0, amp = 0.5;
        for (int o = 0; o < 5; ++o) {
            sum += amp * at(x, y);
            x *= 2;
            y *= 2;
            amp /= 2;
        }
        return sum;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double node(int x, int y) const { return lattice_[((x & 63) + 64 * (y & 63)) & 4095]; }
    std::array<double, 4096> lattice_{};
};

// 256 shades: grey-blue stone, then the last band toward reddish brown for the veins.
QList<QRgb> palette() {
    QList<QRgb> pal;
    pal.reserve(256);
    for (int i = 0; i < 256; ++i) {
        if (i < 200) {
            const double t = i / 199.0;  // dark to light stone
            pal.append(qRgb(int(78 + 92 * t), int(92 + 96 * t), int(118 + 92 * t)));
        } else {
            const double t = (i - 200) / 55.0;  // vein edge to vein core
            pal.append(qRgb(int(150 - 10 * t), int(104 - 50 * t), int(100 - 62 * t)));
        }
    }
    return pal;
}

QImage draw() {
    const Noise noise;
    QImage img(W, H, QImage::Format_Indexed8);
    img.setColorTable(palette());
    for (int y = 0; y < H; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < W; ++x) {
            const double u = x / 60.0, v = y / 60.0;
            const double stone = noise.turbulence(u * 1.3 + 7, v * 1.3 + 3);
            // Veins: thin bands where a warped diagonal wave crosses zero.
            const double warp = noise.turbulence(u, v) * 4.0;
            const double wave = std::abs(std::sin(u * 1.6 + v * 0.9 + warp));
            const double fine = std::abs(std::sin(u * 0.5 - v * 2.3 + warp * 1.7));
            const double vein = std::max(std::pow(1.0 - wave, 10.0), 0.55 * std::pow(1.0 - fine, 18.0));
            int index;
            if (vein > 0.25)
                index = 200 + std::min(55, static_cast<int>((vein - 0.25) / 0.75 * 55.0 + 0.5));
            else
                index = std::clamp(static_cast<int>(stone * 230.0 - 10 - vein * 120.0), 0, 199);
            row[x] = static_cast<uchar>(index);
        }
    }
    return img;
}

}  // namespace

const QImage& marbleTexture() {
    static const QImage img = draw();
    return img;
}

}  // namespace assets
