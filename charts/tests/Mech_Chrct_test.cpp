#include <gtest/gtest.h>

#include "ChartTest.h"
#include "Mech_Chrct.h"
#include "Mech_Curves.h"
#include "NumberText.h"

namespace {

using charttest::pixelAt;
using charttest::showChart;
using charttest::startUp;

// Five falling lines from the no-load speed to the stall torque of their
// voltage, lowest voltage first; the bar is widened before each.
TEST(Mech_Chrct, CurvesOfModelOne) {
    kv::Module1 m;
    startUp(m);
    charts::Mech_Curves g(m);
    EXPECT_EQ(g.Mtop(), 6);
    EXPECT_EQ(g.Ntop(), 15000);
    struct Case {
        int j;
        const char* volts;
        std::size_t points;
        float endX;
    };
    // clang-format off
    const Case cases[] = {{2, "4,8", 176, 2950}, {3, "7,2", 281, 4000}, {4, "9,6", 386, 5050},
                          {5, "12", 492, 6110}, {6, "14,4", 597, 7160}};
    // clang-format on
    for (const Case& t : cases) {
        SCOPED_TRACE(t.j);
        const double U = g.voltage(t.j);
        EXPECT_EQ(kv::regionalText(U, ","), t.volts);
        const charts::Curve c = g.curve(t.j);
        EXPECT_EQ(c.barBefore, 723.f * (t.j - 1));
        EXPECT_TRUE(c.barAfter.empty());
        EXPECT_EQ(c.start.x, 1200.f);
        EXPECT_NEAR(c.start.y, 5160 - m.Calc_n(U, 0) * 0.24, 1e-3);
        ASSERT_EQ(c.points.size(), t.points);
        EXPECT_EQ(c.points.front().x, 1200.f);
        EXPECT_EQ(c.points.back().x, t.endX);
        // Each stops less than a step short of zero speed: one step of 0.01 mN·m
        // is n_0 / Ms · 0.01 rpm, at 0.24 twips per rpm.
        EXPECT_LE(c.points.back().y, 5160.f);
        EXPECT_GT(c.points.back().y, 5160 - m.drv.n_0 / m.par.Ms * 0.01 * 0.24);
    }
    // The rated-voltage curve ends exactly on the torque axis at the stall torque.
    const charts::Curve red = g.curve(5);
    EXPECT_EQ(red.points.back().x, 6110.f);
    EXPECT_EQ(red.points.back().y, 5160.f);
}

// For every catalogue motor each curve runs from the no-load speed that the
// model gives at its voltage, 0.4 to 1.2 times Uh, down to zero speed at the
// torque where the model's speed line meets the torque axis, mapped through
// the axis tops and tick marks that the window shows.
TEST(Mech_Chrct, CurvesRunFromTheModelsNoLoadSpeedToItsStallTorque) {
    struct Curve {
        const char* what;
        double factor;  // of Uh
        QColor colour;
    };
    const Curve curves[] = {{"0.4 Uh", 0.4, QColor(0, 0, 255)},
                            {"0.6 Uh", 0.6, QColor(255, 255, 0)},
                            {"0.8 Uh", 0.8, QColor(0, 100, 0)},
                            {"Uh", 1.0, QColor(255, 0, 0)},
                            {"1.2 Uh", 1.2, QColor(255, 0, 255)}};
    charttest::expectCataloguesCourses(2, [&](ui::Form& chart, kv::Module1& motor, const kv::Mtr_Par& p) {
        const charttest::Axis M = charttest::horizontalAxis(chart, "Line1", "Line12", "Label18", motor);
        const charttest::Axis n = charttest::verticalAxis(chart, "Line2", "Line17", "Label8", motor);
        std::vector<charttest::Course> courses;
        for (const Curve& c : curves) {
            const double U = c.factor * p.Uh;
            const double noLoad = motor.Calc_n(U, 0);
            // The speed falls in a straight line with the torque.
            const double stall = p.Ms * noLoad / (noLoad - motor.Calc_n(U, p.Ms));
            courses.push_back(
                {c.what, c.colour, {{M.at(0), n.at(noLoad)}, {M.at(stall), n.at(0)}}, M.at(0), M.at(stall)});
            // The tops are the first ladder values to hold the highest curve.
            if (c.factor == 1.2) {
                EXPECT_DOUBLE_EQ(M.top, kv::Axis_Max(stall * 100) / 100);
                EXPECT_EQ(n.top, kv::Axis_Max(noLoad));
            }
        }
        return courses;
    });
}

// Tick labels and legends follow the regional decimal sign; the factors in
// the legend prefixes keep their commas.
TEST(Mech_Chrct, LabelsUnderEitherDecimalSign) {
    struct Case {
        const char* sign;
        std::initializer_list<charttest::Caption> captions;
    };
    // clang-format off
    const Case cases[] = {
        {",", {{"Label18", "6"}, {"Label17", "5,4"}, {"Label16", "4,8"}, {"Label15", "4,2"}, {"Label14", "3,6"},
               {"Label13", "3"}, {"Label12", "2,4"}, {"Label11", "1,8"}, {"Label10", "1,2"}, {"Label9", "0,6"},
               {"Label8", "15000"}, {"Label7", "12000"}, {"Label6", "9000"}, {"Label5", "6000"},
               {"Label4", "3000"}, {"Label3", "0"}, {"Label1", "n , об/мин"}, {"Label2", "М , мН•м"},
               {"Label23", "U=0,4•Uн=4,8  В"}, {"Label22", "U=0,6•Uн=7,2  В"}, {"Label21", "U=0,8•Uн=9,6  В"},
               {"Label20", "U=Uн=12  В"}, {"Label19", "U=1,2•Uн=14,4  В"}}},
        {".", {{"Label17", "5.4"}, {"Label15", "4.2"}, {"Label9", "0.6"}, {"Label8", "15000"},
               {"Label23", "U=0,4•Uн=4.8  В"}, {"Label19", "U=1,2•Uн=14.4  В"}}}};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        charttest::expectTexts(2, c.sign, "Механические характеристики", QSize(640, 470), c.captions);
    }
}

TEST(Mech_Chrct, PixelsOfModelOne) {
    kv::Module1 m;
    startUp(m);
    kv::Module1 copy = m;
    charts::Mech_Curves g(copy);
    const auto [s, surface, window] = charttest::drawChart(m, 2);
    EXPECT_EQ(s.barAtEnd, 3615.f);
    ASSERT_FALSE(surface.isNull());
    for (int j = 2; j <= 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_GE(charttest::shareInColour(surface, g.curve(j)), 0.95);
    }
    EXPECT_EQ(pixelAt(surface, 6110, 5160).rgb(), QColor(255, 0, 0).rgb());
    // The speed axis covers the curves' starts.
    const charts::Curve blue = g.curve(2);
    EXPECT_EQ(pixelAt(surface, blue.start.x, blue.start.y).rgb(), QColor(0, 0, 255).rgb());
    EXPECT_EQ(pixelAt(window, blue.start.x, blue.start.y).rgb(), QColor(0, 0, 0).rgb());
    EXPECT_EQ(pixelAt(window, blue.points[80].x, blue.points[80].y).rgb(), QColor(0, 0, 255).rgb());
    // clang-format off
    charttest::expectThickness(window, {
        {"torque axis", 500, 344, true, Qt::black, 2},     {"speed axis", 80, 150, false, Qt::black, 2},
        {"torque tick", 120, 340, false, Qt::black, 1},     {"speed tick", 74, 104, true, Qt::black, 1},
        {"1.2 Uh swatch", 24, 416, true, QColor(255, 0, 255), 3},
        {"Uh swatch", 24, 448, true, QColor(255, 0, 0), 3},
        {"0.8 Uh swatch", 232, 416, true, QColor(0, 100, 0), 3},
        {"0.6 Uh swatch", 448, 416, true, QColor(255, 255, 0), 3},
        {"0.4 Uh swatch", 448, 448, true, QColor(0, 0, 255), 3}});
    // clang-format on
}

}  // namespace
