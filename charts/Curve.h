#pragma once
// The common rule by which every chart computes a curve: a chain of points
// 10 twips apart, counted by a step number k from k0 while k <= kEnd, as
// single-precision twips before anything is drawn.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace charts {

struct TwipPoint {
    float x = 0;
    float y = 0;
};

// One curve as the load draws it: in its colour, a segment from `start` to
// the first point, then from each point to the next.
struct Curve {
    std::uint32_t color = 0;         // 0x00BBGGRR
    std::optional<float> barBefore;  // progress-bar width set before the curve
    TwipPoint start;
    std::vector<TwipPoint> points;  // the points of k0, k0 + 1, k0 + 2, ...
    std::vector<float> barAfter;    // bar width after each segment, or empty
};

// A coordinate in twips to the nearest single-precision value; one beyond
// the range of a float becomes an infinity, which is never drawn.
float toTwips(double v);

// Appends the points of one curve to c.points, c.start being already set:
// for k = k0, k0 + 1, ... while k <= kEnd (compared as doubles),
// x = x0 + 10 k and y = yAt(k); `afterPoint` hears each k once its point is
// in. Only what can be seen is computed, so that no data make a long chain:
// the chain stops after its first point beyond the right edge of the
// client area (`clientWidth`, twips), and when it begins far left of the
// window it begins instead at its last point out of sight on the left,
// which then takes the place of the start point. What is drawn stays the
// same. A first counter value too large to count on from gives no points.
void traceCurve(Curve& c, double x0, double k0, double kEnd, double clientWidth,
                const std::function<double(double k)>& yAt,
                const std::function<void(double k)>& afterPoint = {});

}  // namespace charts
