#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

#include "ChartTest.h"
#include "Chrct_Wait.h"
#include "Controls.h"
#include "GuiTest.h"
#include "Mech_Chrct.h"
#include "Mech_Curves.h"
#include "Open.h"
#include "Regl_Chrct.h"
#include "Regl_Curves.h"
#include "Twips.h"
#include "Work_Chrct.h"
#include "Work_Curves.h"

namespace {

using charttest::showChart;
using charttest::startUp;

bool chartLoading() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ui::Form*>(t); f && f->isLoadRunning()) return true;
    return false;
}

TEST(Chrct_Wait, LooksAsDesignedWithoutTitleBarOrButton) {
    kv::Module1 m;
    startUp(m);
    QImage shot;
    charts::Chrct_Wait* seen = nullptr;
    charttest::Steps steps;
    steps.beforeTick = [&](charts::Chrct_Wait& w) {
        seen = &w;
        // No title bar: asked of the X window manager as a border alone,
        // frameless where no such hint applies.
        EXPECT_FALSE(w.windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), !uitest::onXServer());
        EXPECT_EQ(w.size(), QSize(272, 89));
        EXPECT_EQ(w.Label1->caption(), " Пожалуйста , подождите...");
        EXPECT_FALSE(w.findChild<QAbstractButton*>());
        EXPECT_EQ(w.Shape2->widthTwips(), 15.f);
        EXPECT_EQ(w.Timer1->interval(), 1);
        EXPECT_TRUE(w.Timer1->enabled());
        // Track, bar, then the eight lines above them.
        QStringList order;
        for (QObject* c : w.children())
            if (qobject_cast<ui::Graphic*>(c) && c->objectName() != "Label1") order << c->objectName();
        EXPECT_EQ(order.join(' '), "Shape1 Shape2 Line1 Line2 Line3 Line4 Line5 Line7 Line6 Line8");
        shot = w.grab().toImage();
    };
    showChart(m, 1, steps);
    ASSERT_TRUE(seen);
    // Raised outer edge, sunken track, white track and a one-pixel black bar.
    struct Pixel {
        int x, y;
        QColor c;
        const char* what;
    };
    // clang-format off
    const Pixel pixels[] = {
        {100, 0, Qt::white, "outer top"},        {0, 40, Qt::white, "outer left"},
        {100, 88, QColor(64, 64, 64), "outer bottom"}, {100, 56, QColor(64, 64, 64), "track top"},
        {16, 65, QColor(64, 64, 64), "track left"},  {100, 72, Qt::white, "track bottom"},
        {256, 65, Qt::white, "track right"},     {100, 64, Qt::white, "track"},
        {17, 64, Qt::white, "track beside the bar"}};
    // clang-format on
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(shot.pixelColor(p.x, p.y).rgb(), p.c.rgb());
    }
}

// Each kind opens its own chart, once, after the progress window has gone;
// after OK or the close box nothing remains.
TEST(Chrct_Wait, EachKindOpensItsChartOnceAndNothingRemainsAfterClosing) {
    for (int kind = 1; kind <= 3; ++kind) {
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << "chart " << kind << (closeBox ? ", close box" : ", OK"));
            kv::Module1 m;
            startUp(m);
            Qt::WindowFlags flags;
            charttest::Steps steps;
            steps.onChart = [&](ui::Form& c) { flags = c.windowFlags(); };
            steps.closeBox = closeBox;
            const charttest::Showing s = showChart(m, kind, steps);
            EXPECT_EQ(s.chartsShown, 1);
            EXPECT_TRUE(s.waitGoneFirst);
            EXPECT_TRUE(s.allClosed);
            EXPECT_EQ(s.barAtShow, 15.f);
            // The working chart's last step leaves the bar a quarter twip short.
            EXPECT_NEAR(s.barAtEnd, kind == 1 ? 3614.75 : 3615, 0.01);
            // A tool window with a close box only.
            EXPECT_TRUE(flags.testFlag(Qt::Tool));
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        }
    }
}

// Nothing queued reaches the program while a chart loads: neither a timer
// tick nor any other event posted once the load has begun.
TEST(Chrct_Wait, NoEventIsDeliveredDuringTheLoad) {
    // Posts a zero-time timer and an event as soon as it sees the load running.
    class Probe : public QObject {
    public:
        Probe() { qApp->installEventFilter(this); }
        ~Probe() override { qApp->removeEventFilter(this); }
        bool posted = false, timerRan = false, eventCame = false, anyDuringLoad = false;

    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            if (!posted && chartLoading()) {
                posted = true;
                QTimer::singleShot(0, qApp, [this] {
                    timerRan = true;
                    anyDuringLoad |= chartLoading();
                });
                QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
            }
            if (e->type() == QEvent::User) {
                eventCame = true;
                anyDuringLoad |= chartLoading();
            }
            return false;
        }
    };
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        kv::Module1 m;
        startUp(m);
        std::unique_ptr<Probe> probe;
        bool tickDuringLoad = false;
        charttest::Steps steps;
        steps.beforeTick = [&](charts::Chrct_Wait& w) {
            probe = std::make_unique<Probe>();
            QObject::connect(w.Timer1, &ui::Timer::Tick, &w, [&] { tickDuringLoad |= chartLoading(); });
        };
        const charttest::Showing s = showChart(m, kind, steps);
        ASSERT_TRUE(probe);
        EXPECT_TRUE(probe->posted);
        EXPECT_TRUE(probe->timerRan);
        EXPECT_TRUE(probe->eventCame);
        EXPECT_FALSE(probe->anyDuringLoad);
        EXPECT_FALSE(tickDuringLoad);
        EXPECT_EQ(s.chartsShown, 1);
    }
}

// The bar reaches the screen during the load by synchronous repaints, each
// with a new pixel width and at most one per screen frame.
TEST(Chrct_Wait, BarIsRepaintedWhenItsPixelWidthChangesAtMostOncePerFrame) {
    // The bar's pixel width at each paint of the progress window during a chart's load.
    class PaintLog : public QObject {
    public:
        explicit PaintLog(charts::Chrct_Wait& w) : bar(w.Shape2) { w.installEventFilter(this); }
        ui::Shape* bar;
        std::vector<int> widths{bar->width()};
        std::vector<qint64> times{0};
        QElapsedTimer clock;

    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && chartLoading()) {
                widths.push_back(bar->width());
                times.push_back(clock.elapsed());
            }
            return false;
        }
    };
    kv::Module1 m;
    startUp(m);
    std::unique_ptr<PaintLog> log;
    qint64 loadMs = 0;
    charttest::Steps steps;
    steps.beforeTick = [&](charts::Chrct_Wait& w) {
        log = std::make_unique<PaintLog>(w);
        log->clock.start();
    };
    steps.onChart = [&](ui::Form&) { loadMs = log->clock.elapsed(); };
    showChart(m, 1, steps);
    ASSERT_TRUE(log);
    ASSERT_GE(log->widths.size(), 2u) << "the bar never reached the screen during the load";
    for (std::size_t i = 1; i < log->widths.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(log->widths[i], log->widths[i - 1]);
        if (i >= 2) EXPECT_GE(log->times[i] - log->times[i - 1], 15);
    }
    EXPECT_LE(qint64(log->widths.size()) - 1, 1 + loadMs / 15);
}

// Keeps the progress window's paints from it while `withhold` holds, as a
// window manager that has not mapped the window yet would.
class PaintWithheld : public QObject {
public:
    explicit PaintWithheld(std::function<bool()> withhold) : withhold_(std::move(withhold)) {
        qApp->installEventFilter(this);
    }
    ~PaintWithheld() override { qApp->removeEventFilter(this); }
    int withheld = 0, passed = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || o->objectName() != "Chrct_Wait") return false;
        if (withhold_()) {
            ++withheld;
            return true;
        }
        ++passed;
        return false;
    }

private:
    std::function<bool()> withhold_;
};

// However late the first paint comes, the chart opens right after it, once,
// and not before it: ticks before it wait for it.
TEST(Chrct_Wait, APaintThatComesLateOpensTheChartRightAfterIt) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        kv::Module1 m;
        startUp(m);
        int ticks = 0, ticksAtPaint = -1, ticksAtChart = -1;
        bool released = false;
        PaintWithheld paints([&] { return !released; });
        charttest::Steps steps;
        steps.beforeTick = [&](charts::Chrct_Wait& w) {
            // From the twentieth tick on, once a paint has been kept back.
            QObject::connect(w.Timer1, &ui::Timer::Tick, &w, [&, wait = &w] {
                if (++ticks < 20 || released || paints.withheld == 0) return;
                released = true;
                ticksAtPaint = ticks;
                wait->update();  // the paint comes at last
            });
        };
        steps.onChart = [&](ui::Form&) { ticksAtChart = ticks; };
        const charttest::Showing s = showChart(m, kind, steps);
        EXPECT_EQ(s.chartsShown, 1);
        EXPECT_TRUE(s.allClosed);
        EXPECT_GT(paints.passed, 0);
        ASSERT_GE(ticksAtPaint, 20);
        // Right after the paint, not at the end of the wait for one.
        EXPECT_GE(ticksAtChart, ticksAtPaint);
        EXPECT_LT(ticksAtChart, ticksAtPaint + 100);
    }
}

// A progress window that is never painted still opens its chart, once.
TEST(Chrct_Wait, APaintThatNeverComesDelaysTheChartButDoesNotKeepIt) {
    kv::Module1 m;
    startUp(m);
    PaintWithheld paints([] { return true; });
    int ticks = 0;
    charttest::Steps steps;
    steps.beforeTick = [&](charts::Chrct_Wait& w) {
        QObject::connect(w.Timer1, &ui::Timer::Tick, &w, [&] { ++ticks; });
    };
    const charttest::Showing s = showChart(m, 2, steps);
    EXPECT_EQ(s.chartsShown, 1);
    EXPECT_TRUE(s.waitGoneFirst);
    EXPECT_TRUE(s.allClosed);
    EXPECT_EQ(paints.passed, 0);
    // The ticks before it waited for the paint.
    EXPECT_GT(ticks, 1);
}

// Every showing starts afresh: the bar at 15 twips again and the chart drawn
// for the motor current at that moment.
TEST(Chrct_Wait, ReopeningAfterChangingTheMotorDrawsTheNewMotor) {
    struct Case {
        int kind;
        const char* label;
        const char* model1;
        const char* model4;
    };
    const Case cases[] = {{1, "Label13", "5", "150"}, {2, "Label18", "6", "150"}, {3, "Label12", "15", "35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        kv::Module1 m;
        startUp(m);
        QString top;
        QImage drawing;
        const auto read = [&](ui::Form& chart) {
            top = uitest::find<ui::Label>(&chart, c.label)->caption();
            drawing = chart.surface();
        };
        showChart(m, c.kind, read);
        EXPECT_EQ(top, c.model1);
        const QImage first = drawing;
        m.Set_Free(0);
        m.Set_Ser(0);
        m.Load_Mtr(4);
        const charttest::Showing s = showChart(m, c.kind, read);
        EXPECT_EQ(top, c.model4);
        EXPECT_EQ(s.barAtShow, 15.f);
        EXPECT_EQ(s.chartsShown, 1);
        EXPECT_NE(first, drawing);
    }
}

std::vector<charts::Curve> curvesOf(kv::Module1& m, int kind) {
    std::vector<charts::Curve> all;
    if (kind == 1) {
        charts::Work_Curves g(m, charts::Work_Curves::X0, charts::Work_Curves::Y0);
        for (int c = 1; c <= 5; ++c) all.push_back(g.curve(c));
    } else if (kind == 2) {
        charts::Mech_Curves g(m);
        for (int j = 2; j <= 6; ++j) all.push_back(g.curve(j));
    } else {
        charts::Regl_Curves g(m);
        for (int j = 0; j <= 4; ++j) all.push_back(g.curve(j));
    }
    return all;
}

// Reference data of an arbitrary motor that break the equations' limits or
// push the curves far off the chart: every chart opens and closes, computes
// only what can be seen (no curve has more points than fit across its
// window), and leaves the bar on its track.
TEST(Chrct_Wait, ArbitraryDataNeitherHangNorBreakTheBar) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(kv::Mtr_Par&)> set;
    };
    const Case cases[] = {{"no stall torque", [](kv::Mtr_Par& p) { p.Ms = 0; }},
                          {"starting voltage equal to the rated one", [](kv::Mtr_Par& p) { p.Ut = p.Uh; }},
                          {"rated torque equal to the stall torque", [](kv::Mtr_Par& p) { p.Mh = p.Ms; }},
                          {"no rated torque", [](kv::Mtr_Par& p) { p.Mh = 0; }},
                          {"brush drop equal to the rated voltage", [](kv::Mtr_Par& p) { p.dUsh = p.Uh; }},
                          {"everything zero", [](kv::Mtr_Par& p) { p = {}; }},
                          {"stall torque below the rated one", [](kv::Mtr_Par& p) { p.Ms = 0.5; }},
                          {"negative stall torque", [](kv::Mtr_Par& p) { p.Ms = -5; }},
                          {"huge stall torque", [](kv::Mtr_Par& p) { p.Ms = 1e7; }},
                          {"tiny stall torque", [](kv::Mtr_Par& p) { p.Ms = 1e-300; }},
                          {"starting voltage far below zero", [](kv::Mtr_Par& p) { p.Ut = -1e9; }},
                          {"starting voltage far above the rated one", [](kv::Mtr_Par& p) { p.Ut = 1e9; }},
                          {"huge rated voltage", [](kv::Mtr_Par& p) { p.Uh = 1e300; }},
                          {"huge rated speed", [](kv::Mtr_Par& p) { p.nh = 1e300; }},
                          {"infinite rated voltage", [inf](kv::Mtr_Par& p) { p.Uh = inf; }},
                          {"negative values",
                           [](kv::Mtr_Par& p) { p = {-12, -1, -9000, -1, -0.1, -60, -0.02, -5, -1, -0.2}; }}};
    for (const Case& c : cases) {
        for (int kind = 1; kind <= 3; ++kind) {
            SCOPED_TRACE(testing::Message() << c.what << ", chart " << kind);
            kv::Module1 m;
            charttest::startUpArbitrary(m, c.set);
            kv::Module1 copy = m;
            for (const charts::Curve& cv : curvesOf(copy, kind)) EXPECT_LE(cv.points.size(), 1000u);
            const charttest::Showing s = showChart(m, kind);
            EXPECT_EQ(s.chartsShown, 1);
            EXPECT_TRUE(s.allClosed);
            EXPECT_TRUE(std::isfinite(s.barAtEnd));
            EXPECT_GE(s.barAtEnd, 0.f);
            EXPECT_LE(s.barAtEnd, 3615.f);
        }
    }
}

TEST(Chrct_Wait, AnUnknownChartKindOpensNothing) {
    kv::Module1 m;
    startUp(m);
    for (int kind : {0, 4, 255}) {
        SCOPED_TRACE(kind);
        // A progress window that opened could never be closed by the user.
        // Its show would run an event loop, and this timer in it.
        bool opened = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, &rescue, [&] {
            opened = true;
            if (auto* f = qobject_cast<ui::Form*>(uitest::activeModal())) f->Unload();
        });
        rescue.start(0);
        m.win.Chrct_Sel = std::uint8_t(kind);
        charts::openChrct_Wait(m);
        EXPECT_FALSE(opened);
    }
}

}  // namespace
