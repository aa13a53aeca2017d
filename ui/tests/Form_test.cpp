#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Controls.h"
#include "Form.h"
#include "GuiTest.h"

namespace {

// A window that records what happens to it and can run code in its load.
class Probe : public ui::Form {
public:
    explicit Probe(const QString& name, std::function<void(Probe*)> onLoad = {},
                   ui::Border border = ui::Border::FixedToolWindow)
        : ui::Form(name, border), onLoad_(std::move(onLoad)) {
        setClientTwips(1500, 1500, 3000, 1500);
        Command1 = new ui::CommandButton(this, "Command1", "OK", 120, 120, 1215, 495);
        connect(Command1, &ui::CommandButton::Click, this, [this] {
            Unload();
            clicksAfterUnload = isUnloaded() ? 1 : 0;  // still safe to touch: deletion is deferred
        });
    }
    ui::CommandButton* Command1;
    bool visibleInLoad = true;
    int clicksAfterUnload = 0;

protected:
    void Form_Load() override {
        visibleInLoad = isVisible();
        if (onLoad_) onLoad_(this);
    }

private:
    std::function<void(Probe*)> onLoad_;
};

TEST(Twips, ConvertToPixelsAndColours) {
    struct Row {
        double twips;
        int pixels;
    } rows[] = {{0, 0}, {15, 1}, {255, 17}, {10155, 677}, {6135, 409}, {7, 0}, {8, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.twips);
        EXPECT_EQ(ui::px(r.twips), r.pixels);
    }
    EXPECT_EQ(ui::vbColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(ui::vbColor(0x0000FFFF), QColor(255, 255, 0));
    EXPECT_EQ(ui::toVbColor(QColor(0, 119, 0)), 0x00007700u);
    EXPECT_EQ(ui::pointsToPixels(8.25), 11);
    EXPECT_EQ(ui::pointsToPixels(9.75), 13);
    EXPECT_EQ(ui::pointsToPixels(12), 16);
}

TEST(Form, ClientAreaInTwipsAndLoadBeforeDisplay) {
    QPointer<Probe> seen;
    uitest::onModal("A", [&](QWidget* w) {
        seen = static_cast<Probe*>(w);
        EXPECT_EQ(w->size(), QSize(200, 100));
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QTest::mouseClick(static_cast<Probe*>(w)->Command1, Qt::LeftButton);
    });
    ui::Form::show<Probe>("A");
    ASSERT_TRUE(seen);  // deletion waits for the event loop
    EXPECT_FALSE(seen->visibleInLoad);
    EXPECT_TRUE(seen->isUnloaded());
    EXPECT_EQ(seen->clicksAfterUnload, 1);
    uitest::settle();
    EXPECT_FALSE(seen);
}

TEST(Form, NestedShowUnloadsTheLowerWindowFromTheUpperLoad) {
    std::vector<std::string> order;
    QPointer<Probe> lower;
    uitest::onModal("Lower", [&](QWidget* w) {
        lower = static_cast<Probe*>(w);
        uitest::onModal("Upper", [&](QWidget* up) {
            order.push_back("upper shown");
            EXPECT_FALSE(lower->isVisible());
            EXPECT_TRUE(lower->isUnloaded());
            EXPECT_EQ(uitest::activeModal(), up);
            up->close();  // the close box
        });
        ui::Form::show<Probe>("Upper", [&](Probe*) {
            order.push_back("upper load");
            lower->Unload();
        });
        order.push_back("upper show returned");
        ASSERT_TRUE(lower);  // still here: its handler is on the stack
    });
    ui::Form::show<Probe>("Lower");
    order.push_back("lower show returned");
    uitest::settle();
    EXPECT_FALSE(lower);
    EXPECT_EQ(order, (std::vector<std::string>{"upper load", "upper shown", "upper show returned",
                                               "lower show returned"}));
    EXPECT_FALSE(uitest::modalStepTimedOut());
}

TEST(Form, UnloadFromOwnLoadNeverDisplaysIt) {
    bool displayed = false;
    QPointer<Probe> p;
    ui::Form::show<Probe>("Self", [&](Probe* self) {
        p = self;
        self->Unload();
    });
    displayed = p && p->isVisible();
    EXPECT_FALSE(displayed);
    uitest::settle();
    EXPECT_FALSE(p);
}

TEST(Timer, TicksWhileANestedShowIsPendingAndStopsAtUnload) {
    int ticks = 0;
    QPointer<ui::Timer> timer;
    uitest::onModal("Lower", [&](QWidget* w) {
        timer = new ui::Timer(static_cast<ui::Form*>(w), "Timer1", 1, true);
        QObject::connect(timer, &ui::Timer::Tick, w, [&] { ++ticks; });
        uitest::onModal("Upper", [&](QWidget* up) {
            // A real 1 ms interval: the tick must arrive inside the upper show.
            EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
            up->close();
        });
        ui::Form::show<Probe>("Upper");
        static_cast<ui::Form*>(w)->Unload();
        const int atUnload = ticks;
        timer->fire();  // a stopped timer delivers nothing
        // Nor does its interval: a running 1 ms timer would tick before one
        // of 1 ms started after it.
        QTimer later;
        later.setTimerType(Qt::PreciseTimer);
        int laterTicks = 0;
        QObject::connect(&later, &QTimer::timeout, &later, [&] { ++laterTicks; });
        later.start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return laterTicks >= 2; }));
        EXPECT_EQ(ticks, atUnload);
    });
    ui::Form::show<Probe>("Lower");
    EXPECT_GT(ticks, 0);
}

TEST(Timer, SwitchingOffAndOnRestartsTheInterval) {
    Probe f("T");
    ui::Timer t(&f, "Timer1", 15000, true);
    int ticks = 0;
    QObject::connect(&t, &ui::Timer::Tick, &f, [&] { ++ticks; });
    t.fire();
    EXPECT_EQ(ticks, 1);
    t.setEnabled(false);
    t.fire();
    EXPECT_EQ(ticks, 1);
    t.setEnabled(true);
    EXPECT_TRUE(t.enabled());
    t.fire();
    EXPECT_EQ(ticks, 2);
}

TEST(Form, PersistentDrawingSurvivesRepaintBeneathTheControls) {
    Probe f("Draw");
    f.setBackColor(0x00C0C0C0);
    f.setForeColor(0x000000FF);
    f.drawLine(0, 750, 2985, 750);        // row 50, across the whole window
    f.drawLine(NAN, 0, 100, 100);         // not finite: nothing
    f.drawLine(-1e30f, 900, 1e30f, 900);  // far outside: cut to the window, row 60
    auto* cover = new ui::Label(&f, "Label1", 1500, 0, 1500, 1500);
    cover->setBackColor(0x00FFFFFF);
    f.show();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const QImage img = f.grab().toImage();
        EXPECT_EQ(img.pixelColor(10, 50), QColor(255, 0, 0));
        EXPECT_EQ(img.pixelColor(50, 60), QColor(255, 0, 0));
        EXPECT_EQ(img.pixelColor(10, 51), QColor(192, 192, 192));
        EXPECT_EQ(img.pixelColor(150, 50), QColor(255, 255, 255));  // the label stacks above the drawing
        f.repaint();
    }
    f.hide();
}

// Notes the close requests that reach a window.
class Closes : public QObject {
public:
    explicit Closes(QWidget* w) { w->installEventFilter(this); }
    int seen = 0, fromTheDesktop = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            ++seen;
            if (e->spontaneous()) ++fromTheDesktop;
        }
        return false;
    }
};

// The desktop's close, as a window manager's close box (or its key for it)
// sends it on X: WM_DELETE_WINDOW to the window itself. It unloads a window
// with a title bar as its close box does, running no handler, and is refused
// by a window without one, which has no close box.
TEST(Form, DesktopCloseUnloadsATitledWindowAndIsRefusedWithoutTitleBar) {
    if (!uitest::onXServer()) GTEST_SKIP() << "sent by an X window manager";
    const struct {
        const char* name;
        ui::Border border;
        bool closes;
    } rows[] = {{"title bar", ui::Border::FixedToolWindow, true},
                {"border alone", ui::Border::FixedNoTitle, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        bool clicked = false, stayed = false, ran = false;
        uitest::onModal("C", [&](QWidget* w) {
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            Closes closes(w);
            uitest::xClientMessageToWindow(w, "WM_PROTOCOLS",
                                           {uitest::xAtom("WM_DELETE_WINDOW"), 0 /* now */});
            EXPECT_TRUE(QTest::qWaitFor([&] { return closes.seen > 0; })) << "the close never came";
            EXPECT_EQ(closes.fromTheDesktop, closes.seen);
            uitest::settle();
            auto* f = static_cast<ui::Form*>(w);
            stayed = w->isVisible() && !f->isUnloaded();
            f->Unload();
        });
        ui::Form::show<Probe>(
            "C",
            [&](Probe* p) {
                QObject::connect(p->Command1, &ui::CommandButton::Click, p, [&] { clicked = true; });
            },
            r.border);
        EXPECT_TRUE(ran);
        EXPECT_EQ(stayed, !r.closes);
        EXPECT_FALSE(clicked);
        uitest::settle();
    }
}

TEST(Form, CloseBoxUnloadsWithoutHandlers) {
    bool clicked = false;
    uitest::onModal("C", [&](QWidget* w) { w->close(); });
    ui::Form::show<Probe>("C", [&](Probe* p) {
        QObject::connect(p->Command1, &ui::CommandButton::Click, p, [&] { clicked = true; });
    });
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(uitest::modalStepTimedOut());
}

}  // namespace

namespace {

// A window whose button opens another window and uses its own controls after
// that window has closed.
class Opener : public Probe {
public:
    Opener() : Probe("Opener") {
        disconnect(Command1, nullptr, this, nullptr);
        connect(Command1, &ui::CommandButton::Click, this, [this] {
            ui::Form::show<Probe>("Upper");
            captionAfter = Command1->text();  // this window was unloaded meanwhile
        });
    }
    QString captionAfter;
};

TEST(Form, WindowUnloadedUnderItsOwnWaitingHandlerStaysUntilTheHandlerReturns) {
    QPointer<Opener> opener;
    QString seen;
    uitest::onModal("Opener", [&](QWidget* w) {
        opener = static_cast<Opener*>(w);
        uitest::onModal("Upper", [&](QWidget* up) {
            opener->Unload();
            uitest::settle();  // every queued event runs, deferred deletions included
            up->close();
        });
        QTest::mouseClick(opener->Command1, Qt::LeftButton);
        if (opener) seen = opener->captionAfter;
    });
    ui::Form::show<Opener>();
    EXPECT_EQ(seen, "OK");
    uitest::settle();
    EXPECT_FALSE(opener);
}

}  // namespace
