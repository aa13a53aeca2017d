#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "BenchTest.h"
#include "Module1.h"
#include "Open.h"
#include "Schema2.h"
#include "WiringDiagram.h"

namespace {

using benchtest::Close;

class Schema2Test : public ::testing::TestWithParam<Close> {
protected:
    void SetUp() override { benchtest::startUp(m); }
    kv::Module1 m;
};

TEST_P(Schema2Test, ShowsTheDiagramUntilOkOrTheCloseBox) {
    const Close how = GetParam();
    QPointer<QWidget> up;
    uitest::onModal("Schema2", [&](QWidget* w) {
        up = w;
        auto* s = static_cast<bench::Schema2*>(w);
        EXPECT_EQ(s->caption(), "Схема проведения эксперимента");
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(w->size(), QSize(521, 325));
        EXPECT_EQ(s->Image1->geometry(), QRect(32, 24, 463, 234));
        EXPECT_EQ(s->Image1->picture().size(), QSize(459, 230));
        EXPECT_EQ(s->Command1->geometry(), QRect(224, 280, 81, 33));
        EXPECT_EQ(s->Command1->text(), "OK");
        EXPECT_TRUE(s->Command1->font().bold());
        EXPECT_EQ(s->Command1->font().pixelSize(), 16);
        EXPECT_EQ(w->focusWidget(), s->Command1);

        // Inside a one-pixel black border, at its natural size.
        const QImage img = uitest::grab(s->Image1);
        EXPECT_EQ(img.pixelColor(0, 100), QColor(0, 0, 0));
        EXPECT_EQ(img.pixelColor(200, 0), QColor(0, 0, 0));
        const QImage& diagram = assets::wiringDiagram();
        for (QPoint p : {QPoint(70, 56), QPoint(196, 98), QPoint(296, 80)})
            EXPECT_EQ(img.pixelColor(p + QPoint(1, 1)), diagram.pixelColor(p));
        if (how == Close::Ok)
            QTest::mouseClick(s->Command1, Qt::LeftButton);
        else
            w->close();
    });
    bench::openSchema2(m);
    ASSERT_FALSE(up.isNull());
    EXPECT_TRUE(static_cast<ui::Form*>(up.data())->isUnloaded());
    uitest::settle();
    EXPECT_TRUE(up.isNull());
    EXPECT_FALSE(uitest::modalStepTimedOut());
}

INSTANTIATE_TEST_SUITE_P(BothWaysOut, Schema2Test, ::testing::Values(Close::Ok, Close::CloseBox));

// A black line drawing with smoothed edges, on white, within its area.
TEST(WiringDiagram, BlackDrawingWithinItsAreaOnWhite) {
    const QImage& d = assets::wiringDiagram();
    ASSERT_EQ(d.size(), QSize(459, 230));
    const QRect area(59, 32, 294, 122);
    QRect inked;
    int black = 0, grey = 0;
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const QColor c = d.pixelColor(x, y);
            ASSERT_EQ(c.red(), c.green()) << x << ',' << y;
            ASSERT_EQ(c.green(), c.blue()) << x << ',' << y;
            if (c == Qt::white) continue;
            inked |= QRect(x, y, 1, 1);
            (c.red() < 40 ? black : grey) += 1;
        }
    EXPECT_TRUE(area.contains(inked))
        << inked.x() << ',' << inked.y() << ' ' << inked.width() << 'x' << inked.height();
    // It fills the area: from the terminals' signs at the left to the labels at the right.
    EXPECT_LE(inked.left(), 62);
    EXPECT_GE(inked.right(), 345);
    EXPECT_LE(inked.top(), 36);
    EXPECT_GE(inked.bottom(), 148);
    // Mostly black, smoothed by greys at the edges of curves and letters.
    EXPECT_GT(black, grey);
    EXPECT_GT(grey, 0);
    // The two conductors are solid black lines from the terminals to the motor.
    for (int x = 80; x <= 290; x += 10) {
        if (x > 118 && x < 142) continue;  // the ammeter
        SCOPED_TRACE(x);
        EXPECT_EQ(d.pixelColor(x, 56), QColor(0, 0, 0));
        EXPECT_EQ(d.pixelColor(x, 140), QColor(0, 0, 0));
    }
}

}  // namespace
