#include "MyMind.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "About.h"
#include "GuiTest.h"
#include "InfoTest.h"
#include "Open.h"

namespace {

using info::About;
using info::MyMind;

class MyMindTest : public ::testing::Test {
protected:
    void SetUp() override {
        infotest::startUp(m);
        About::setToday([] { return QDate(2026, 12, 27); });
    }
    void TearDown() override { About::setToday({}); }

    // Opens the hidden window the user's way, from the About window, re-armed
    // there by a tick of its timer first; `act` runs in it. Whatever `act`
    // leaves open, the 60-second timer closes.
    void withHiddenWindow(const std::function<void(MyMind*)>& act) {
        bool seen = false;
        uitest::onModal("About", [&](QWidget* w) {
            about = static_cast<About*>(w);
            about->Timer1->fire();
            uitest::onModal("MyMind", [&](QWidget* h) {
                seen = true;
                QPointer<MyMind> mm = static_cast<MyMind*>(h);
                act(mm);
                if (mm && !mm->isUnloaded()) mm->Timer1->fire();
            });
            for (int i = 0; i < 7 && about && !about->isUnloaded(); ++i)
                uitest::mouseDClick(about->Label2, Qt::LeftButton);
        });
        info::openAbout(m);
        uitest::settle();
        EXPECT_TRUE(seen);
        EXPECT_EQ(uitest::activeModal(), nullptr);
        EXPECT_EQ(m.MM_Allow, 0);
    }

    // Moves over the scratch field with the left button held, one step each.
    static void rub(MyMind* w, int moves) {
        uitest::mousePress(w->Label4, Qt::LeftButton, {}, QPoint(20, 8));
        for (int i = 0; i < moves; ++i) uitest::mouseMove(w->Label4, QPoint(21 + i % 2, 8));
        uitest::mouseRelease(w->Label4, Qt::LeftButton, {}, QPoint(21, 8));
    }

    static QColor back(const ui::Label* l) { return ui::vbColor(l->backColor()); }
    static QColor fore(const ui::Label* l) { return ui::vbColor(l->foreColor()); }

    kv::Module1 m;
    QPointer<About> about;
};

TEST_F(MyMindTest, LoadClosesTheAboutWindowDisarmsAndShowsTheCoveredField) {
    withHiddenWindow([&](MyMind* w) {
        EXPECT_TRUE(!about || about->isUnloaded());
        EXPECT_FALSE(about && about->isVisible());
        EXPECT_EQ(m.MM_Allow, 0);
        EXPECT_EQ(m.MM_Step, 0);
        // No title bar: asked of the X window manager as a border alone,
        // frameless where no such hint applies.
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(w->windowFlags().testFlag(Qt::FramelessWindowHint), !uitest::onXServer());
        if (uitest::onXServer()) {
            const std::vector<std::uint32_t> frame = uitest::xFrameExtents(w);
            EXPECT_EQ(frame.size(), 4u) << "the window manager never said what frame it gave";
            EXPECT_FALSE(uitest::hasTitleBar(frame));
        }
        // The manager may report the place only once it has framed the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == QRect(113, 141, 595, 349); }))
            << w->geometry().x();
        EXPECT_EQ(w->size(), QSize(595, 349));
        const QImage img = w->grab().toImage();
        EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 0, 0));
        // The zeros are blue on blue: the field shows as one blue bar.
        EXPECT_EQ(w->Label4->caption(), QStringLiteral("000000000000000000"));
        EXPECT_EQ(back(w->Label4), QColor(0, 0, 255));
        EXPECT_EQ(fore(w->Label4), QColor(0, 0, 255));
        const QRect field = w->Label4->geometry();
        for (int x = field.left(); x <= field.right(); ++x)
            ASSERT_EQ(img.pixelColor(x, field.center().y()), QColor(0, 0, 255)) << x;
        ASSERT_NE(w->Label4->cursor(), nullptr);
        EXPECT_EQ(w->Label4->cursor()->shape(), Qt::BitmapCursor);
        EXPECT_EQ(w->Label3->caption().size(), 125);
        EXPECT_EQ(w->Label6->caption(), QStringLiteral("⇒"));
        for (auto* l : w->findChildren<ui::Label*>()) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_TRUE(infotest::captionFits(l));
        }
        struct T {
            ui::Timer* timer;
            int interval;
            bool enabled;
        } timers[] = {{w->Timer1, 60000, true}, {w->Timer2, 500, false}, {w->Timer3, 2500, false}};
        for (const T& t : timers) {
            SCOPED_TRACE(t.timer->objectName().toStdString());
            EXPECT_EQ(t.timer->interval(), t.interval);
            EXPECT_EQ(t.timer->enabled(), t.enabled);
        }
    });
}

TEST_F(MyMindTest, RubbingDarkensTheFieldAndBringsUpTheZerosThenSaysAdieu) {
    struct Row {
        int n;
        QColor back, fore;
    } rows[] = {
        {1, {0, 0, 254}, {0, 0, 255}},      {15, {0, 0, 240}, {0, 0, 255}},
        {16, {0, 0, 239}, {1, 1, 254}},     {100, {0, 0, 155}, {39, 39, 216}},
        {200, {0, 0, 55}, {156, 156, 99}},  {218, {0, 0, 37}, {186, 186, 69}},
        {219, {0, 0, 36}, {255, 255, 255}},
    };
    withHiddenWindow([&](MyMind* w) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.n);
            rub(w, r.n - m.MM_Step);
            ASSERT_EQ(m.MM_Step, r.n);
            EXPECT_EQ(back(w->Label4), r.back);
            EXPECT_EQ(fore(w->Label4), r.fore);
            EXPECT_EQ(w->Label4->caption(),
                      r.n < 219 ? QStringLiteral("000 000 000 000") : QStringLiteral("Adieu"));
            EXPECT_EQ(w->Timer2->enabled(), r.n < 219);
            EXPECT_EQ(w->Timer3->enabled(), r.n == 219);
        }
        const QImage img = w->grab().toImage();
        EXPECT_EQ(img.pixelColor(w->Label4->geometry().topLeft() + QPoint(1, 1)), QColor(0, 0, 36));
        // Moves after the farewell change nothing.
        rub(w, 5);
        EXPECT_EQ(m.MM_Step, 219);
        EXPECT_EQ(w->Label4->caption(), QStringLiteral("Adieu"));
        EXPECT_FALSE(w->Timer2->enabled());
    });
}

TEST_F(MyMindTest, MovesWithoutTheLeftButtonAloneCountNoStep) {
    const std::vector<Qt::MouseButton> rows[] = {{},
                                                 {Qt::RightButton},
                                                 {Qt::MiddleButton},
                                                 {Qt::LeftButton, Qt::RightButton},
                                                 {Qt::LeftButton, Qt::MiddleButton}};
    withHiddenWindow([&](MyMind* w) {
        auto moveHolding = [&](const std::vector<Qt::MouseButton>& held) {
            for (Qt::MouseButton b : held) uitest::mousePress(w->Label4, b, {}, QPoint(20, 8));
            uitest::mouseMove(w->Label4, QPoint(30, 8));
            uitest::mouseMove(w->Label4, QPoint(31, 9));
            for (Qt::MouseButton b : held) uitest::mouseRelease(w->Label4, b, {}, QPoint(31, 9));
        };
        for (int stepsBefore : {0, 1}) {
            rub(w, stepsBefore - m.MM_Step);
            const QString caption = w->Label4->caption();
            const QColor b = back(w->Label4), f = fore(w->Label4);
            const bool prompt = w->Timer2->enabled();
            for (const auto& held : rows) {
                SCOPED_TRACE(QStringLiteral("after %1 steps, %2 buttons")
                                 .arg(stepsBefore)
                                 .arg(held.size())
                                 .toStdString());
                moveHolding(held);
                EXPECT_EQ(m.MM_Step, stepsBefore);
                EXPECT_EQ(w->Label4->caption(), caption);
                EXPECT_EQ(back(w->Label4), b);
                EXPECT_EQ(fore(w->Label4), f);
                EXPECT_EQ(w->Timer2->enabled(), prompt);
            }
        }
    });
}

TEST_F(MyMindTest, APauseBringsThePromptAndTheNextStepTheZerosAgain) {
    withHiddenWindow([&](MyMind* w) {
        rub(w, 10);
        for (int tick = 0; tick < 2; ++tick) {
            w->Timer2->fire();
            EXPECT_EQ(w->Label4->caption(), QStringLiteral("Трите дальше"));
            EXPECT_EQ(fore(w->Label4), QColor(255, 0, 0));
            EXPECT_EQ(back(w->Label4), QColor(0, 0, 245));
        }
        rub(w, 1);
        EXPECT_EQ(m.MM_Step, 11);
        EXPECT_EQ(w->Label4->caption(), QStringLiteral("000 000 000 000"));
        EXPECT_EQ(back(w->Label4), QColor(0, 0, 244));
        EXPECT_EQ(fore(w->Label4), QColor(0, 0, 255));
        EXPECT_TRUE(w->Timer2->enabled());
    });
}

TEST_F(MyMindTest, ClosesAfterTheFarewellOrSixtySecondsAndEachShowingStartsCovered) {
    struct Row {
        int steps;
        bool byFarewellTimer;  // else the 60-second timer
    } rows[] = {{0, false}, {100, false}, {219, true}, {219, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 steps").arg(r.steps).toStdString());
        QPointer<MyMind> shown;
        withHiddenWindow([&](MyMind* w) {
            shown = w;
            EXPECT_EQ(m.MM_Step, 0);
            EXPECT_EQ(w->Label4->caption(), QStringLiteral("000000000000000000"));
            rub(w, r.steps);
            (r.byFarewellTimer ? w->Timer3 : w->Timer1)->fire();
            EXPECT_TRUE(w->isUnloaded());
            EXPECT_FALSE(w->isVisible());
        });
        uitest::settle();
        EXPECT_TRUE(shown.isNull());
        EXPECT_EQ(m.MM_Step, r.steps);
    }
}

}  // namespace
