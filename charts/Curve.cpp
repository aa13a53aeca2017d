#include "Curve.h"

#include <cmath>
#include <limits>

namespace charts {

namespace {
// A point one pixel beyond an edge of the client area is out of sight.
constexpr double Margin = 15;
// Beyond this magnitude adding 1 no longer steps a double exactly.
constexpr double CountLimit = 4503599627370496.0;  // 2^52
}  // namespace

float toTwips(double v) {
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<float>::infinity(), v);
    }
    return static_cast<float>(v);
}

void traceCurve(Curve& c, double x0, double k0, double kEnd, double clientWidth,
                const std::function<double(double k)>& yAt, const std::function<void(double k)>& afterPoint) {
    if (!(std::fabs(k0) < CountLimit)) return;

    double k = k0;
    // Every point with k below leftK lies left of the window; segments
    // between two of them cannot be seen.
    const double leftK = (-Margin - x0) / 10;
    if (k < leftK - 3) {
        const double hidden = k0 + (std::floor(leftK - k0) - 2);
        if (!(hidden <= kEnd)) return;
        c.start = {toTwips(x0 + 10 * hidden), toTwips(yAt(hidden))};
        k = hidden + 1;
    }

    for (; k <= kEnd; k += 1) {
        const double x = x0 + 10 * k;
        const double y = yAt(k);
        c.points.push_back({toTwips(x), toTwips(y)});
        if (afterPoint) afterPoint(k);
        if (x > clientWidth + Margin) break;
    }
}

}  // namespace charts
