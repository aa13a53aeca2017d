#include <gtest/gtest.h>

#include "ChartTest.h"
#include "NumberText.h"
#include "Regl_Chrct.h"
#include "Regl_Curves.h"

namespace {

using charttest::pixelAt;
using charttest::showChart;
using charttest::startUp;

// Each curve starts on the voltage axis where the motor begins to turn
// under its torque, off the 10-twip grid when that voltage is not a whole
// number of steps, and runs to the last step below 1.2 Uh.
TEST(Regl_Chrct, CurvesOfModelOne) {
    kv::Module1 m;
    startUp(m);
    charts::Regl_Curves g(m);
    EXPECT_EQ(g.Ntop(), 15000);
    EXPECT_EQ(g.Utop(), 15);
    struct Case {
        int j;
        const char* torque;
        float startX;
        std::size_t points;
        float endX;
    };
    // clang-format off
    const Case cases[] = {{0, "0", 1520, 544, 6950}, {1, "0,982", 2416, 455, 6956}, {4, "0,981", 2415.0876f, 455, 6955.0876f}};
    // clang-format on
    for (const Case& t : cases) {
        SCOPED_TRACE(t.j);
        EXPECT_EQ(kv::regionalText(g.torque(t.j), ","), t.torque);
        const charts::Curve c = g.curve(t.j);
        EXPECT_EQ(c.barBefore, 723.f * (t.j + 1));
        EXPECT_NEAR(c.start.x, t.startX, 1e-3);
        EXPECT_NEAR(c.start.y, 5160, 1e-3);
        ASSERT_EQ(c.points.size(), t.points);
        EXPECT_EQ(c.points.front().x, c.start.x);
        EXPECT_NEAR(c.points.back().x, t.endX, 1e-3);
    }
    // k runs 32 … 575: 576 lies above the end count 575.9999999999999.
    const charts::Curve magenta = g.curve(0);
    EXPECT_NEAR(magenta.points.back().y, 1888.3, 0.05);
    for (int j : {2, 3}) {
        SCOPED_TRACE(j);
        const charts::Curve c = g.curve(j);
        EXPECT_EQ(c.barBefore, 723.f * (j + 1));
        EXPECT_LT(c.points.back().x, 1200 + 10 * 576.f);
        EXPECT_GE(c.points.back().x, 1200 + 10 * 575.f);
    }
}

// For every catalogue motor each curve starts on the voltage axis where the
// model's speed under its torque, 0 to 0.6 times Ms or the rated torque, is
// zero, passes through the model's speed at Uh and ends at 1.2 Uh, mapped
// through the axis tops and tick marks that the window shows.
TEST(Regl_Chrct, CurvesRunFromTheModelsStartingVoltageThroughItsSpeedAtUh) {
    struct Curve {
        const char* what;
        double ofMs;  // the torque as a share of Ms; the rated torque when 0 > ofMs
        QColor colour;
    };
    const Curve curves[] = {{"M = 0", 0, QColor(255, 0, 255)},
                            {"0.2 Ms", 0.2, QColor(0, 0, 255)},
                            {"0.4 Ms", 0.4, QColor(255, 255, 0)},
                            {"0.6 Ms", 0.6, QColor(0, 255, 255)},
                            {"Mh", -1, QColor(255, 0, 0)}};
    charttest::expectCataloguesCourses(3, [&](ui::Form& chart, kv::Module1& motor, const kv::Mtr_Par& p) {
        const charttest::Axis U = charttest::horizontalAxis(chart, "Line2", "Line12", "Label12", motor);
        const charttest::Axis n = charttest::verticalAxis(chart, "Line1", "Line17", "Label17", motor);
        const double end = 1.2 * p.Uh;
        // The tops are the first ladder values to hold 1.2 Uh and the speed
        // there with no load.
        EXPECT_DOUBLE_EQ(U.top, kv::Axis_Max(end * 10) / 10);
        EXPECT_EQ(n.top, kv::Axis_Max(motor.Calc_n(end, 0)));
        std::vector<charttest::Course> courses;
        for (const Curve& c : curves) {
            const double M = c.ofMs < 0 ? p.Mh : c.ofMs * p.Ms;
            const double atUh = motor.Calc_n(p.Uh, M), atZero = motor.Calc_n(0, M);
            // The speed rises in a straight line with the voltage.
            const double start = -atZero * p.Uh / (atUh - atZero);
            courses.push_back(
                {c.what,
                 c.colour,
                 {{U.at(start), n.at(0)}, {U.at(p.Uh), n.at(atUh)}, {U.at(end), n.at(motor.Calc_n(end, M))}},
                 U.at(start),
                 U.at(end)});
        }
        return courses;
    });
}

// A starting voltage far below zero puts a curve's start far left of the
// window: the chain begins at its last point out of sight on the left, and
// every point from there on is the curve's own.
TEST(Regl_Chrct, ACurveFromFarLeftBeginsAtTheWindowsEdge) {
    kv::Module1 m;
    charttest::startUpArbitrary(m, [](kv::Mtr_Par& p) { p.Ut = -1e6; });
    charts::Regl_Curves g(m);
    const double dU = g.Utop() / 600, sv = 3600 / g.Ntop();
    for (int j = 0; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const charts::Curve c = g.curve(j);
        EXPECT_LT(c.start.x, -15.f);
        EXPECT_GT(c.start.x, -60.f);
        ASSERT_FALSE(c.points.empty());
        EXPECT_NEAR(c.points.front().x, c.start.x + 10, 1e-3);
        EXPECT_LT(c.points.back().x, 1200 + 10 * 576.f);
        EXPECT_GE(c.points.back().x, 1200 + 10 * 575.f);
        for (std::size_t i = 0; i < c.points.size(); i += 97) {
            const double k = (double(c.points[i].x) - 1200) / 10;
            EXPECT_NEAR(c.points[i].y, 5160 - m.Calc_n(k * dU, g.torque(j)) * sv, 0.01);
        }
    }
}

TEST(Regl_Chrct, LabelsUnderEitherDecimalSign) {
    struct Case {
        const char* sign;
        std::initializer_list<charttest::Caption> captions;
    };
    // clang-format off
    const Case cases[] = {
        {",", {{"Label17", "15000"}, {"Label16", "12000"}, {"Label15", "9000"}, {"Label14", "6000"},
               {"Label13", "3000"}, {"Label12", "15"}, {"Label11", "13,5"}, {"Label10", "12"}, {"Label9", "10,5"},
               {"Label8", "9"}, {"Label7", "7,5"}, {"Label6", "6"}, {"Label5", "4,5"}, {"Label4", "3"},
               {"Label3", "1,5"}, {"Label24", "0"}, {"Label2", "  n , об/мин"}, {"Label1", "U , В"},
               {"Label18", "М=0  мН•м"}, {"Label19", "М=0,2•Мп=0,982  мН•м"}, {"Label20", "М=0,4•Мп=1,964  мН•м"},
               {"Label22", "М=0,6•Мп=2,946  мН•м"}, {"Label21", "М=Мн=0,981  мН•м"}}},
        {".", {{"Label11", "13.5"}, {"Label3", "1.5"}, {"Label18", "М=0  мН•м"},
               {"Label19", "М=0,2•Мп=0.982  мН•м"}, {"Label21", "М=Мн=0.981  мН•м"}}}};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        charttest::expectTexts(3, c.sign, "Регулировочные характеристики", QSize(641, 477), c.captions);
    }
}

TEST(Regl_Chrct, PixelsOfModelOne) {
    kv::Module1 m;
    startUp(m);
    kv::Module1 copy = m;
    charts::Regl_Curves g(copy);
    const auto [s, surface, window] = charttest::drawChart(m, 3);
    EXPECT_EQ(s.barAtEnd, 3615.f);
    ASSERT_FALSE(surface.isNull());
    // The rated-torque curve, drawn last, covers the 0.2 Ms curve beside it.
    for (int j : {0, 2, 3, 4}) {
        SCOPED_TRACE(j);
        EXPECT_GE(charttest::shareInColour(surface, g.curve(j)), 0.95);
    }
    // The voltage axis covers the curves' starts.
    const charts::Curve magenta = g.curve(0);
    EXPECT_EQ(pixelAt(surface, magenta.start.x, magenta.start.y).rgb(), QColor(255, 0, 255).rgb());
    EXPECT_EQ(pixelAt(window, magenta.start.x, magenta.start.y).rgb(), QColor(0, 0, 0).rgb());
    EXPECT_EQ(pixelAt(window, magenta.points[200].x, magenta.points[200].y).rgb(), QColor(255, 0, 255).rgb());
    // Nothing beyond the last step below 1.2 Uh.
    for (int x = 466; x < surface.width(); ++x)
        for (int y = 0; y < surface.height(); ++y) ASSERT_EQ(qAlpha(surface.pixel(x, y)), 0) << x << "," << y;
    // clang-format off
    charttest::expectThickness(window, {
        {"voltage axis", 500, 344, true, Qt::black, 2},     {"speed axis", 80, 150, false, Qt::black, 2},
        {"voltage tick", 120, 340, false, Qt::black, 1},     {"speed tick", 74, 104, true, Qt::black, 1},
        {"M = 0 swatch", 16, 416, true, QColor(255, 0, 255), 3},
        {"0.2 Ms swatch", 16, 440, true, QColor(0, 0, 255), 3},
        {"Mh swatch", 240, 416, true, QColor(255, 0, 0), 3},
        {"0.4 Ms swatch", 464, 416, true, QColor(255, 255, 0), 3},
        {"0.6 Ms swatch", 464, 440, true, QColor(0, 255, 255), 3}});
    // clang-format on
}

}  // namespace
