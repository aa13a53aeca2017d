#pragma once
// What the chart tests share: a motor as start-up leaves it, the way through
// the progress window to a chart window and back, and pixel readings.

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>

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

}  // namespace charttest
