#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "ChartParts.h"
#include "ChartTest.h"
#include "Controls.h"
#include "GuiTest.h"
#include "Twips.h"
#include "Work_Chrct.h"
#include "Work_Curves.h"

namespace {

using charttest::pixelAt;
using charttest::showChart;
using charttest::startUp;

constexpr double X0 = 3840, Y0 = 5160;

charts::Work_Curves curvesOf(kv::Module1& m) { return charts::Work_Curves(m, X0, Y0); }

// Axis tops, and every curve from k = 0 up to the last whole step of the
// stall torque, with the bar advancing a fifth of the track per curve.
TEST(Work_Chrct, CurvesOfCatalogueMotors) {
    struct Case {
        int model;
        double Mtop, Ptop, Itop, Ntop;
        std::size_t points;
        float endX;
        bool endsAtStall;  // the stall torque is a whole number of steps
    };
    const Case cases[] = {{1, 5, 10, 0.55, 15000, 590, 9730, false},
                          {4, 150, 100, 3.5, 10000, 445, 8280, true}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.model);
        kv::Module1 m;
        startUp(m, t.model);
        charts::Work_Curves g = curvesOf(m);
        EXPECT_EQ(g.Mtop(), t.Mtop);
        EXPECT_EQ(g.Ptop(), t.Ptop);
        EXPECT_DOUBLE_EQ(g.Itop(), t.Itop);
        EXPECT_EQ(g.Ntop(), t.Ntop);
        const double Uh = m.par.Uh, I0 = m.par.I0;
        // Current, shaft power, input power, efficiency, speed at zero torque.
        const double startY[5] = {Y0 - I0 * 3600 / t.Itop, Y0, Y0 - Uh * I0 * 3600 / t.Ptop, Y0,
                                  Y0 - m.drv.n_0 * 3600 / t.Ntop};
        for (int c = 1; c <= 5; ++c) {
            SCOPED_TRACE(c);
            const charts::Curve cv = g.curve(c);
            ASSERT_EQ(cv.points.size(), t.points);
            EXPECT_EQ(cv.start.x, X0);
            EXPECT_NEAR(cv.start.y, startY[c - 1], 1e-3);
            // The first segment has zero length.
            EXPECT_EQ(cv.points.front().x, cv.start.x);
            EXPECT_EQ(cv.points.front().y, cv.start.y);
            EXPECT_EQ(cv.points[1].x, X0 + 10);
            EXPECT_EQ(cv.points.back().x, t.endX);
            // Speed, shaft power and efficiency are zero at the stall torque.
            if (t.endsAtStall && (c == 2 || c == 4 || c == 5)) EXPECT_NEAR(cv.points.back().y, Y0, 1e-3);
            ASSERT_EQ(cv.barAfter.size(), t.points);
            EXPECT_EQ(cv.barAfter.front(), 723.f * (c - 1));
            if (t.endsAtStall) {
                EXPECT_EQ(cv.barAfter.back(), 723.f * c);
            } else {
                EXPECT_LT(cv.barAfter.back(), 723.f * c);
                EXPECT_GT(cv.barAfter.back(), 723.f * c - 1);
            }
        }
    }
}

// For every catalogue motor the curves pass through its rated point as its
// own data give it, at the rated torque Mh: current Ih, shaft power P2h,
// input power Uh·Ih, efficiency KPDh and speed nh. They start at no load
// where the model puts current and speed (the powers and the efficiency at
// zero) and end at the stall torque Ms, each mapped through the axis tops
// and tick marks that the window shows.
TEST(Work_Chrct, CurvesPassThroughEachCatalogueMotorsRatedPoint) {
    charttest::expectCataloguesCourses(1, [](ui::Form& chart, kv::Module1& motor, const kv::Mtr_Par& p) {
        using charttest::Axis;
        const Axis M = charttest::horizontalAxis(chart, "Line3", "Line14", "Label13", motor);
        const Axis I = charttest::verticalAxis(chart, "Line1(1)", "Line23(1)", "Label20(1)", motor);
        const Axis P = charttest::verticalAxis(chart, "Line1(0)", "Line23(0)", "Label20(0)", motor);
        const Axis eta = charttest::verticalAxis(chart, "Line1(2)", "Line23(2)", "Label20(2)", motor);
        const Axis n = charttest::verticalAxis(chart, "Line2", "Line24", "Label25", motor);
        const double n0 = motor.Calc_n(p.Uh, 0), Is = motor.Calc_I(p.Uh, p.Ms);
        // Each top is the first ladder value to hold what its axis must: the
        // stall torque, the input power and the current at stall, the no-load
        // speed; the efficiency's is 100 percent.
        EXPECT_DOUBLE_EQ(M.top, kv::Axis_Max(p.Ms * 10) / 10);
        EXPECT_DOUBLE_EQ(P.top, kv::Axis_Max(p.Uh * Is * 100) / 100);
        EXPECT_DOUBLE_EQ(I.top, kv::Axis_Max(Is * 100) / 100);
        EXPECT_EQ(eta.top, 100);
        EXPECT_EQ(n.top, kv::Axis_Max(n0));
        const auto at = [&](double torque, const Axis& a, double v) {
            return QPointF(M.at(torque), a.at(v));
        };
        const double from = M.at(0), to = M.at(p.Ms);
        // clang-format off
        return std::vector<charttest::Course>{
            {"current", QColor(0, 0, 255), {at(0, I, p.I0), at(p.Mh, I, p.Ih), at(p.Ms, I, Is)}, from, to},
            {"shaft power", QColor(255, 0, 200), {at(0, P, 0), at(p.Mh, P, p.P2h), at(p.Ms, P, 0)}, from, to},
            {"input power", QColor(0, 128, 0),
             {at(0, P, p.Uh * p.I0), at(p.Mh, P, p.Uh * p.Ih), at(p.Ms, P, p.Uh * Is)}, from, to},
            {"efficiency", QColor(255, 255, 0), {at(0, eta, 0), at(p.Mh, eta, p.KPDh), at(p.Ms, eta, 0)}, from, to},
            {"speed", QColor(255, 0, 0), {at(0, n, n0), at(p.Mh, n, p.nh), at(p.Ms, n, 0)}, from, to}};
        // clang-format on
    });
}

TEST(Work_Chrct, TickLabelsAndFixedTextsOfModelOne) {
    // clang-format off
    charttest::expectTexts(1, ",", "Рабочие характеристики", QSize(777, 481), {
        {"Label13", "5"}, {"Label12", "4,5"}, {"Label11", "4"}, {"Label10", "3,5"}, {"Label9", "3"},
        {"Label8", "2,5"}, {"Label7", "2"}, {"Label6", "1,5"}, {"Label5", "1"}, {"Label4", "0,5"},
        {"Label20(0)", "10"}, {"Label19(0)", "8"}, {"Label18(0)", "6"}, {"Label17(0)", "4"}, {"Label16(0)", "2"},
        {"Label20(1)", "0,55"}, {"Label19(1)", "0,44"}, {"Label18(1)", "0,33"}, {"Label17(1)", "0,22"},
        {"Label16(1)", "0,11"},
        {"Label25", "15000"}, {"Label24", "12000"}, {"Label23", "9000"}, {"Label22", "6000"}, {"Label21", "3000"},
        {"Label20(2)", "100"}, {"Label19(2)", "80"}, {"Label18(2)", "60"}, {"Label17(2)", "40"}, {"Label16(2)", "20"},
        {"Label15(0)", "0"}, {"Label15(1)", "0"}, {"Label15(2)", "0"}, {"Label14", "0"},
        {"Label2", "M , мН•м"}, {"Label3(1)", "η  "}, {"Label34", ",%"}, {"Label3(0)", " P  ,P  , Вт"},
        {"Label32(1)", "1"}, {"Label33(1)", "2"}, {"Label3(2)", "I , А"}, {"Label1", "n , об/мин"},
        {"Label28", "КПД ,"}, {"Label29", "η"}, {"Label30", "Потребляемая мощность , P"}, {"Label32(0)", "1"},
        {"Label31", "Мощность на валу , P"}, {"Label33(0)", "2"}, {"Label26", "Потребляемый ток , I"},
        {"Label27", "Частота вращения вала , n"}});
    // clang-format on
}

// The curves lie on the persistent surface beneath the controls, in their
// colours, and stop at their last step; axes are two pixels wide and the
// legend swatches three, the input power's a darker green than its curve.
TEST(Work_Chrct, PixelsOfModelOne) {
    kv::Module1 m;
    startUp(m);
    kv::Module1 copy = m;
    charts::Work_Curves g = curvesOf(copy);
    const auto [s, surface, window] = charttest::drawChart(m, 1);
    ASSERT_FALSE(surface.isNull());
    charts::Curve speed;
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        const charts::Curve cv = g.curve(c);
        // Later curves cover earlier ones where they cross.
        EXPECT_GE(charttest::shareInColour(surface, cv), c == 5 ? 1.0 : 0.8);
        if (c == 5) speed = cv;
    }
    // Nothing right of the curves' last point, 10 twips short of the stall torque.
    for (int x = 650; x < surface.width(); ++x)
        for (int y = 0; y < surface.height(); ++y) ASSERT_EQ(qAlpha(surface.pixel(x, y)), 0) << x << "," << y;
    // The speed axis covers the start of the speed curve; in the open the curve shows.
    EXPECT_EQ(pixelAt(surface, speed.start.x, speed.start.y).rgb(), QColor(255, 0, 0).rgb());
    EXPECT_EQ(pixelAt(window, speed.start.x, speed.start.y).rgb(), QColor(0, 0, 0).rgb());
    EXPECT_EQ(pixelAt(window, speed.points[300].x, speed.points[300].y).rgb(), QColor(255, 0, 0).rgb());

    // clang-format off
    charttest::expectThickness(window, {
        {"torque axis", 700, 344, true, Qt::black, 2},       {"speed axis", 256, 80, false, Qt::black, 2},
        {"power axis", 128, 80, false, Qt::black, 2},        {"current axis", 192, 80, false, Qt::black, 2},
        {"efficiency axis", 64, 80, false, Qt::black, 2},    {"stub", 66, 344, true, Qt::black, 2},
        {"torque tick", 656, 340, false, Qt::black, 1},       {"speed tick", 256 - 6, 104, true, Qt::black, 1},
        {"efficiency swatch", 64, 408, true, QColor(255, 255, 0), 3},
        {"input power swatch", 64, 456, true, QColor(0, 119, 0), 3},
        {"input power swatch, not the curve's green", 64, 456, true, QColor(0, 128, 0), 0},
        {"shaft power swatch", 328, 408, true, QColor(255, 0, 200), 3},
        {"current swatch", 568, 408, true, QColor(0, 0, 255), 3},
        {"speed swatch", 568, 456, true, QColor(255, 0, 0), 3}});
    // clang-format on
}

// With the stall torque a whole number of steps the curves end on it and
// the bar fills the track exactly.
TEST(Work_Chrct, ModelFourEndsOnTheStallTorqueWithTheBarFull) {
    kv::Module1 m;
    startUp(m, 4);
    const auto [s, surface, window] = charttest::drawChart(m, 1);
    EXPECT_EQ(s.barAtEnd, 3615.f);
    EXPECT_EQ(pixelAt(surface, 8280, 5160).rgb(), QColor(255, 0, 0).rgb());
    EXPECT_EQ(qAlpha(surface.pixel(553, 300)), 0);
}

// A stall torque beyond the capped torque axis: the curves run on past the
// last tick and stop with their first point beyond the window's right edge.
TEST(Work_Chrct, CurvesStopBeyondTheRightEdge) {
    kv::Module1 m;
    charttest::startUpArbitrary(m, [](kv::Mtr_Par& p) { p.Ms = 1e7; });
    charts::Work_Curves g = curvesOf(m);
    EXPECT_EQ(g.Mtop(), 10000);
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        const charts::Curve cv = g.curve(c);
        ASSERT_EQ(cv.points.size(), 785u);
        EXPECT_EQ(cv.points.back().x, 11680.f);
        EXPECT_EQ(cv.points[cv.points.size() - 2].x, 11670.f);
    }
}

// With no no-load current the efficiency has no value at zero torque: that
// point is not drawn and the curve goes on from the next one.
TEST(Work_Chrct, EfficiencyWithoutNoLoadCurrentStartsAtTheFirstStep) {
    kv::Module1 m;
    charttest::startUpArbitrary(m, [](kv::Mtr_Par& p) { p.I0 = 0; });
    kv::Module1 copy = m;
    charts::Work_Curves g = curvesOf(copy);
    g.curve(1);
    g.curve(2);
    g.curve(3);
    const charts::Curve eta = g.curve(4);
    ASSERT_GE(eta.points.size(), 3u);
    EXPECT_TRUE(std::isnan(eta.start.y));
    EXPECT_TRUE(std::isnan(eta.points[0].y));
    EXPECT_TRUE(std::isfinite(eta.points[1].y));
    const auto [s, surface, window] = charttest::drawChart(m, 1);
    EXPECT_EQ(s.chartsShown, 1);
    EXPECT_EQ(pixelAt(surface, eta.points[1].x, eta.points[1].y).rgb(), QColor(255, 255, 0).rgb());
}

bool isInk(const QImage& img, int x, int y) {
    return img.pixel(x, y) != ui::vbColor(charts::ChartGrey).rgb();
}

// Runs of adjacent pixel columns of an area in which an image shows ink,
// anything but the chart's grey, left to right.
struct Columns {
    int first, last;
    bool operator==(const Columns&) const = default;
    friend void PrintTo(const Columns& c, std::ostream* os) { *os << c.first << '-' << c.last; }
};
std::vector<Columns> inkColumns(const QImage& img, const QRect& area) {
    std::vector<Columns> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y) ink = isInk(img, x, y);
        if (!ink) continue;
        if (!runs.empty() && runs.back().last == x - 1)
            runs.back().last = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The smallest rectangle holding an image's ink within an area.
QRect inkBox(const QImage& img, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// A label painted by itself on the chart's grey, in the window's pixels.
QImage alone(const ui::Label* l) {
    QImage img(l->form()->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(ui::vbColor(charts::ChartGrey));
    QPainter(&img).drawImage(l->pos(), uitest::grabAlone(l));
    return img;
}

// Where η meets a comma every sign shows by itself: over both labels the
// window's runs of ink columns are those of each label alone, in reading
// order, so no sign runs into or covers another.
TEST(Work_Chrct, EtaAndCommaStandApart) {
    struct Case {
        const char* left;
        const char* right;
        std::size_t rightSigns;  // ink runs of the right label by itself
    };
    const Case cases[] = {{"Label3(1)", "Label34", 2},  // η, then "," and "%"
                          {"Label28", "Label29", 1}};   // "КПД ,", then η
    kv::Module1 m;
    startUp(m);
    bool seen = false;
    showChart(m, 1, [&](ui::Form& chart) {
        seen = true;
        const QImage window = chart.grab().toImage();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.right);
            const auto* left = chart.findChild<ui::Label*>(c.left);
            const auto* right = chart.findChild<ui::Label*>(c.right);
            ASSERT_TRUE(left && right);
            const QRect area = left->geometry() | right->geometry();
            std::vector<Columns> want = inkColumns(alone(left), area);
            const std::vector<Columns> ofRight = inkColumns(alone(right), area);
            EXPECT_EQ(ofRight.size(), c.rightSigns);
            want.insert(want.end(), ofRight.begin(), ofRight.end());
            EXPECT_EQ(inkColumns(window, area), want);
        }
    });
    EXPECT_TRUE(seen);
}

// In the legend each subscript stands to its P, the last letter of its
// label's second line, as the other does: as many blank columns after the
// P's ink and as far below its foot.
TEST(Work_Chrct, LegendSubscriptsFollowTheirPAlike) {
    struct Case {
        const char* text;
        const char* subscript;
    };
    const Case cases[] = {{"Label30", "Label32(0)"}, {"Label31", "Label33(0)"}};
    kv::Module1 m;
    startUp(m);
    std::vector<QPoint> gaps;
    showChart(m, 1, [&](ui::Form& chart) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const auto* text = chart.findChild<ui::Label*>(c.text);
            const auto* sub = chart.findChild<ui::Label*>(c.subscript);
            ASSERT_TRUE(text && sub);
            const QImage letters = alone(text);
            const QRect second = text->geometry().adjusted(0, QFontMetrics(text->font()).lineSpacing(), 0, 0);
            const std::vector<Columns> runs = inkColumns(letters, second);
            ASSERT_FALSE(runs.empty());
            const QRect p = inkBox(letters, QRect(QPoint(runs.back().first, second.top()),
                                                  QPoint(runs.back().last, second.bottom())));
            const QRect digit = inkBox(alone(sub), sub->geometry());
            ASSERT_FALSE(digit.isNull());
            gaps.push_back({digit.left() - p.right() - 1, digit.top() - p.bottom()});
        }
    });
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_LE(std::abs(gaps[1].x() - gaps[0].x()), 1) << gaps[0].x() << " vs " << gaps[1].x();
    EXPECT_LE(std::abs(gaps[1].y() - gaps[0].y()), 1) << gaps[0].y() << " vs " << gaps[1].y();
}

}  // namespace
