#pragma once
// What the three chart windows share: the look of their labels and button,
// the texts of their tick labels and the drawing of a computed curve.

#include <QString>
#include <cstddef>

#include "Controls.h"
#include "Curve.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace charts {

class Chrct_Wait;

inline constexpr std::uint32_t ChartGrey = 0x00C0C0C0;

// Fractions of an axis top that its tick labels show, the top first.
inline constexpr double HorizontalTicks[10] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
inline constexpr double VerticalTicks[5] = {1.0, 0.8, 0.6, 0.4, 0.2};

// A label on the window's grey in MS Sans Serif bold.
ui::Label* chartLabel(ui::Form* f, const QString& name, int left, int top, int width, int height,
                      double points, bool italic, ui::Align align, const QString& caption = {},
                      int index = -1);
// A tick label or a "0" label: 8.25 pt, 255 twips high.
ui::Label* tickLabel(ui::Form* f, const QString& name, int left, int top, int width, ui::Align align,
                     int index = -1);
// An axis title or a legend text: 9.75 pt bold italic.
ui::Label* titleLabel(ui::Form* f, const QString& name, int left, int top, int width, int height,
                      ui::Align align, const QString& caption, int index = -1);
// The axis geometry that every chart shares, about its origin (x0, y0):
// tick mark i = 1 … 10 of the horizontal axis at x0 + 600 i and its label
// box below it (the top's, i = 10, wider); tick mark i = 1 … 5 of a vertical
// axis at abscissa xa and height y0 - 720 i, its right-aligned label box on
// the left; the "0" label at the foot of a vertical axis.
ui::Line* horizontalTick(ui::Form* f, const QString& name, int x0, int y0, int i);
ui::Label* horizontalTickLabel(ui::Form* f, const QString& name, int x0, int y0, int i);
ui::Line* verticalTick(ui::Form* f, const QString& name, int xa, int y0, int i, int index = -1);
ui::Label* verticalTickLabel(ui::Form* f, const QString& name, int xa, int y0, int i, int index = -1);
ui::Label* zeroLabel(ui::Form* f, const QString& name, int xa, int y0, int index = -1);
// A subscript digit: transparent, Small Fonts 6.75 pt bold italic.
ui::Label* subscriptLabel(ui::Form* f, const QString& name, int left, int top, const QString& digit,
                          int index);
// The frame of the plot area: unfilled, border two pixels wide.
ui::Shape* plotFrame(ui::Form* f, int left, int top, int width, int height);
// "OK", 2055 x 375 twips, MS Sans Serif 12 pt bold.
ui::CommandButton* okButton(ui::Form* f, int left, int top);

// A number as the user's regional settings write it.
QString regional(double x, const kv::Module1& m);

// Writes the regional text of top x fraction into each label, the labels
// given from the axis top down.
template <std::size_t N>
void writeTicks(ui::Label* const (&labels)[N], const double (&fractions)[N], double top,
                const kv::Module1& m) {
    for (std::size_t i = 0; i < N; ++i) labels[i]->setCaption(regional(top * fractions[i], m));
}

// Draws a curve on the chart's persistent surface in its colour, setting the
// progress bar's width as the curve's schedule says.
void drawCurve(ui::Form& chart, Chrct_Wait* wait, const Curve& c);

}  // namespace charts
