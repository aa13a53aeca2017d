#pragma once
// What the chart tests share: a motor as start-up leaves it, the way through
// the progress window to a chart window and back, and pixel readings.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Chrct_Wait.h"
#include "Curve.h"
#include "Module1.h"

namespace charttest {

// Start-up's motor (model 1), then catalogue model `model`, under Russian
// regional settings; derived quantities computed.
void startUp(kv::Module1& m, int model = 1);

// Start-up's motor turned into the arbitrary type, its reference data
// changed by `set`, derived quantities computed; Russian regional settings.
void startUpArbitrary(kv::Module1& m, const std::function<void(kv::Mtr_Par&)>& set);

// What one showing of a chart did.
struct Showing {
    int chartsShown = 0;         // chart windows that came on screen
    float barAtShow = -1;        // bar width when the progress window showed
    float barAtEnd = -1;         // bar width once the chart's load had ended
    bool waitGoneFirst = false;  // the progress window was unloaded and hidden when the chart showed
    bool allClosed = false;      // after OK no window of the program remains
};

struct Steps {
    std::function<void(charts::Chrct_Wait&)> beforeTick;  // on the progress window before its tick
    std::function<void(ui::Form&)> onChart;               // on the chart window once shown
    bool closeBox = false;                                // close the chart by its close box, not by OK
};

// Sets Chrct_Sel, opens the progress window, fires its timer and, once the
// chart window is shown, inspects it and presses its OK (or its close box).
Showing showChart(kv::Module1& m, int kind, const Steps& steps = {});
// The same with a look at the chart window only.
Showing showChart(kv::Module1& m, int kind, const std::function<void(ui::Form&)>& onChart);

QString chartName(int kind);

// The chart's persistent surface and the whole window, as first shown.
struct Drawn {
    Showing showing;
    QImage surface;
    QImage window;
};
Drawn drawChart(kv::Module1& m, int kind);

// The pixel at a point given in twips, or an invalid colour outside.
QColor pixelAt(const QImage& img, double xTwips, double yTwips);
// How many pixels of colour c a line crosses at (x, y) pixels: scanned
// downwards for a horizontal line, rightwards for a vertical one.
int thickness(const QImage& img, int x, int y, bool horizontalLine, const QColor& c);
// A line crossed at (x, y) pixels: how many pixels of colour c it shows there.
struct Across {
    const char* what;
    int x, y;
    bool horizontal;
    QColor c;
    int pixels;
};
void expectThickness(const QImage& img, std::initializer_list<Across> lines);

struct Caption {
    const char* label;
    const char* text;  // UTF-8
};
void expectCaptions(const ui::Form& chart, std::initializer_list<Caption> captions);
// Opens the chart of model 1 under the given decimal sign and checks its
// caption, client size in pixels and label texts.
void expectTexts(int kind, const char* decimalSign, const QString& caption, QSize size,
                 std::initializer_list<Caption> captions);

// The share of a curve's points inside the image whose pixel has the
// curve's colour.
double shareInColour(const QImage& img, const charts::Curve& c);

// An axis as the chart window shows it: where its zero and its top lie along
// it, in twips, read from the axis line's end at the origin and from the top
// tick mark, and the value that the top's tick label reads under the decimal
// sign in use.
struct Axis {
    double zeroAt = 0, topAt = 0, top = 0;
    // Where the value v lies along the axis, in twips.
    double at(double v) const { return zeroAt + (topAt - zeroAt) * v / top; }
};
Axis horizontalAxis(ui::Form& chart, const char* line, const char* topTick, const char* topLabel,
                    const kv::Module1& m);
Axis verticalAxis(ui::Form& chart, const char* line, const char* topTick, const char* topLabel,
                  const kv::Module1& m);

// Where a curve must run, from the motor's own data: points it passes
// through and the span of x it covers, in twips of the window.
struct Course {
    const char* what;
    QColor colour;
    std::vector<QPointF> through;
    double fromX, toX;
};
// Pixels of a chart's surface within which a curve passes a point.
inline constexpr int Near = 2;
// The surface shows each curve, the courses given in drawing order: a pixel
// of the curve's colour within Near pixels of each point it passes through,
// and none left of its span or right of it by more than that. Where a later
// curve passes a point of its own within Near pixels of an earlier curve's
// point, it may cover that point.
void expectCourses(const QImage& surface, const std::vector<Course>& courses);
// The courses of one chart window, planned from the axes it shows, the
// model's equations (`motor`, a motor as the chart's) and the catalogue row.
using Plan = std::function<std::vector<Course>(ui::Form& chart, kv::Module1& motor, const kv::Mtr_Par& p)>;
// Opens the chart of `kind` for each catalogue motor in turn and holds its
// surface against the courses that `plan` gives.
void expectCataloguesCourses(int kind, const Plan& plan);

}  // namespace charttest
