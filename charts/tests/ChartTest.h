#pragma once
// What the chart tests share: a motor as start-up leaves it, the way through
// the progress window to a chart window and back, and pixel readings.

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

#include "Chrct_Wait.h"
#include "Curve.h"
#include "Module1.h"

namespace charttest {

// Start-up's motor (model 1), then catalogue model `model`, under Russian
// regional settings; derived quantities computed.
void startUp(kv::Module1& m, int model = 1);

// What one showing of a chart did.
struct Showing {
    int ticks = 0;                // ticks of Timer1 that reached the program
    int chartsShown = 0;          // chart windows that came on screen
    float barAtShow = -1;         // bar width when the progress window showed
    float barAtEnd = -1;          // bar width once the chart's load had ended
    bool waitGoneFirst = false;   // the progress window was unloaded and hidden when the chart showed
    bool allClosed = false;       // after OK no window of the program remains
};

struct Steps {
    std::function<void(charts::Chrct_Wait&)> beforeTick;  // on the progress window before its tick
    std::function<void(ui::Form&)> onChart;                // on the chart window once shown
};

// Sets Chrct_Sel, opens the progress window, fires its timer and, once the
// chart window is shown, inspects it and presses its OK.
Showing showChart(kv::Module1& m, int kind, const Steps& steps = {});

QString chartName(int kind);

// The pixel at a point given in twips, or an invalid colour outside.
QColor pixelAt(const QImage& img, double xTwips, double yTwips);
// How many pixels of colour c a line crosses at (x, y) pixels: scanned
// downwards for a horizontal line, rightwards for a vertical one.
int thickness(const QImage& img, int x, int y, bool horizontalLine, const QColor& c);
// The share of a curve's points inside the image whose pixel has the
// curve's colour.
double shareInColour(const QImage& img, const charts::Curve& c);

}  // namespace charttest
