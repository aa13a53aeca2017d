#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ChartTest.h"
#include "Chrct_Wait.h"
#include "Controls.h"
#include "GuiTest.h"
#include "Open.h"
#include "Twips.h"

namespace {

using charttest::showChart;
using charttest::startUp;

TEST(Chrct_Wait, LooksAsDesignedWithoutTitleBarOrButton) {
    kv::Module1 m;
    startUp(m);
    QImage shot;
    charts::Chrct_Wait* seen = nullptr;
    showChart(m, 1, {[&](charts::Chrct_Wait& w) {
        seen = &w;
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(w.size(), QSize(272, 89));
        EXPECT_EQ(w.Label1->caption(), " Пожалуйста , подождите...");
        EXPECT_FALSE(w.findChild<QAbstractButton*>());
        EXPECT_EQ(w.Shape2->widthTwips(), 15.f);
        EXPECT_EQ(w.Timer1->interval(), 1);
        EXPECT_TRUE(w.Timer1->enabled());
        // Track, bar, then the eight lines above them.
        QStringList order;
        for (QObject* c : w.children())
            if (c->isWidgetType() && c->objectName() != "Label1") order << c->objectName();
        EXPECT_EQ(order.join(' '), "Shape1 Shape2 Line1 Line2 Line3 Line4 Line5 Line7 Line6 Line8");
        shot = w.grab().toImage();
    }});
    ASSERT_TRUE(seen);
    // Raised outer edge, sunken track, white track and a one-pixel black bar.
    struct Pixel { int x, y; QColor c; const char* what; };
    const Pixel pixels[] = {
        {100, 0, Qt::white, "outer top"},        {0, 40, Qt::white, "outer left"},
        {100, 88, QColor(64, 64, 64), "outer bottom"}, {100, 56, QColor(64, 64, 64), "track top"},
        {16, 65, QColor(64, 64, 64), "track left"},  {100, 72, Qt::white, "track bottom"},
        {256, 65, Qt::white, "track right"},     {100, 64, Qt::white, "track"},
        {17, 64, Qt::white, "track beside the bar"}};
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(shot.pixelColor(p.x, p.y).rgb(), p.c.rgb());
    }
}

// Each kind opens its own chart, once, after the progress window has gone;
// after OK nothing remains.
TEST(Chrct_Wait, EachKindOpensItsChartOnceAndNothingRemainsAfterOk) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        kv::Module1 m;
        startUp(m);
        const charttest::Showing s = showChart(m, kind);
        EXPECT_EQ(s.ticks, 1);
        EXPECT_EQ(s.chartsShown, 1);
        EXPECT_TRUE(s.waitGoneFirst);
        EXPECT_TRUE(s.allClosed);
        EXPECT_EQ(s.barAtShow, 15.f);
        // The working chart's last step leaves the bar a quarter twip short.
        EXPECT_NEAR(s.barAtEnd, kind == 1 ? 3614.75 : 3615, 0.01);
    }
}

// Nothing queued reaches the program while a chart loads: neither a timer
// tick nor any other event.
TEST(Chrct_Wait, NoEventIsDeliveredDuringTheLoad) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        kv::Module1 m;
        startUp(m);
        bool ran = false, duringLoad = false;
        const charttest::Showing s = showChart(m, kind, {[&](charts::Chrct_Wait& w) {
            QTimer::singleShot(0, &w, [&] {
                ran = true;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<ui::Form*>(t); f && f->isLoadRunning()) duringLoad = true;
            });
        }});
        EXPECT_TRUE(ran);
        EXPECT_FALSE(duringLoad);
        EXPECT_EQ(s.ticks, 1);
    }
}

// The bar reaches the screen during the load by synchronous repaints, each
// with a new pixel width and at most one per screen frame.
TEST(Chrct_Wait, BarIsRepaintedWhenItsPixelWidthChangesAtMostOncePerFrame) {
    // The bar's pixel width at each paint of the progress window.
    class PaintLog : public QObject {
    public:
        explicit PaintLog(charts::Chrct_Wait& w) : bar(w.Shape2) { w.installEventFilter(this); }
        QWidget* bar;
        std::vector<int> widths{bar->width()};
        std::vector<qint64> times{0};
        QElapsedTimer clock;
    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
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
    showChart(m, 1, {[&](charts::Chrct_Wait& w) {
        log = std::make_unique<PaintLog>(w);
        log->clock.start();
    }, [&](ui::Form&) { loadMs = log->clock.elapsed(); }});
    ASSERT_TRUE(log);
    ASSERT_GE(log->widths.size(), 2u) << "the bar never reached the screen during the load";
    for (std::size_t i = 1; i < log->widths.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(log->widths[i], log->widths[i - 1]);
        if (i >= 2) EXPECT_GE(log->times[i] - log->times[i - 1], 15);
    }
    EXPECT_LE(qint64(log->widths.size()) - 1, 1 + loadMs / 15);
}

// Every showing starts afresh: the bar at 15 twips again and the chart drawn
// for the motor current at that moment.
TEST(Chrct_Wait, ReopeningAfterChangingTheMotorDrawsTheNewMotor) {
    struct Case { int kind; const char* label; const char* model1; const char* model4; };
    const Case cases[] = {{1, "Label13", "5", "150"}, {2, "Label18", "6", "150"}, {3, "Label12", "15", "35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        kv::Module1 m;
        startUp(m);
        QString top;
        QImage drawing;
        const charttest::Steps read{{}, [&](ui::Form& chart) {
            top = uitest::find<ui::Label>(&chart, c.label)->caption();
            drawing = chart.surface();
        }};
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

TEST(Chrct_Wait, AnUnknownChartKindOpensNothing) {
    kv::Module1 m;
    startUp(m);
    for (int kind : {0, 4, 255}) {
        SCOPED_TRACE(kind);
        // A progress window that opened could never be closed by the user.
        bool opened = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, &rescue, [&] {
            opened = true;
            if (auto* f = qobject_cast<ui::Form*>(uitest::activeModal())) f->Unload();
        });
        rescue.start(200);
        m.win.Chrct_Sel = std::uint8_t(kind);
        charts::openChrct_Wait(m);
        EXPECT_FALSE(opened);
    }
}

}  // namespace
