#include <QFontMetrics>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "BenchTest.h"
#include "Err_M.h"
#include "Err_Mz.h"
#include "Err_U.h"
#include "Err_Uz.h"
#include "Form.h"

namespace {

using benchtest::Close;

struct Design {
    const char* name;
    std::function<void()> show;
    const char* caption;
    const char* message;
    QRect client, label;  // twips
    QPoint ok;            // twips
    bool centred;
};

// clang-format off
const Design designs[] = {
    {"Err_U", [] { ui::Form::show<bench::Err_U>(); }, "Опасный режим работы двигателя!",
     "Необходимо уменьшить напряжение!", {3315, 3600, 5040, 1680}, {120, 240, 4815, 495}, {1920, 960}, true},
    {"Err_Uz", [] { ui::Form::show<bench::Err_Uz>(); }, "Неправильно заданы параметры!",
     "Напряжение не может быть отрицательным!", {2775, 3555, 6135, 1545}, {120, 240, 5895, 375}, {2400, 840},
     true},
    {"Err_M", [] { ui::Form::show<bench::Err_M>(); }, "Опасный режим работы двигателя!",
     "Необходимо уменьшить момент на валу!", {2865, 3585, 5895, 1695}, {360, 240, 5295, 495}, {2400, 960},
     false},
    {"Err_Mz", [] { ui::Form::show<bench::Err_Mz>(); }, "Неправильно заданы параметры!",
     "Момент на валу не может быть              отрицательным!", {2955, 3480, 5715, 1875},
     {840, 240, 4095, 735}, {2160, 1200}, false},
};
// clang-format on

QRect pixels(const QRect& t) { return {t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15}; }

bool isRed(QColor c) { return c.red() > 160 && c.green() < 110 && c.blue() < 110; }

// The rows of the label's picture that hold red text, as bands of rows, each
// with the left- and rightmost red pixel.
struct Band {
    int top, bottom, left, right;
};
std::vector<Band> redBands(const QImage& img) {
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < img.height(); ++y) {
        int l = img.width(), r = -1;
        for (int x = 0; x < img.width(); ++x)
            if (isRed(img.pixelColor(x, y))) {
                l = std::min(l, x);
                r = std::max(r, x);
            }
        if (r < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y, y, l, r});
        Band& b = bands.back();
        b.bottom = y;
        b.left = std::min(b.left, l);
        b.right = std::max(b.right, r);
        inBand = true;
    }
    return bands;
}

class WarningTest : public ::testing::TestWithParam<Design> {};

TEST_P(WarningTest, DesignedLookWithTheFocusOnOk) {
    const Design& d = GetParam();
    bool ran = false;
    uitest::onModal(d.name, [&](QWidget* w) {
        auto* warning = qobject_cast<ui::Warning*>(w);
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->caption(), QString::fromUtf8(d.caption));
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_EQ(w->size(), pixels(d.client).size());
        EXPECT_EQ(warning->backColor(), 0x0000FFFFu);

        ui::Label* l = warning->Label1;
        EXPECT_EQ(l->caption(), QString::fromUtf8(d.message));
        EXPECT_EQ(l->geometry(), pixels(d.label));
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->font().pixelSize(), 16);
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, d.centred ? Qt::AlignHCenter : Qt::AlignLeft);

        ui::CommandButton* ok = warning->Command1;
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_EQ(ok->geometry(), QRect(pixels({d.ok.x(), d.ok.y(), 1215, 495})));
        EXPECT_TRUE(ok->font().bold());
        EXPECT_EQ(ok->font().pixelSize(), 16);
        EXPECT_EQ(w->focusWidget(), ok);
        EXPECT_EQ(ok->focusPolicy() != Qt::NoFocus, true);

        // Red bold text on yellow, where the alignment puts it.
        const QImage img = w->grab().toImage();
        EXPECT_EQ(img.pixelColor(1, 1), QColor(255, 255, 0));
        const QImage text = uitest::grab(l);
        EXPECT_EQ(text.pixelColor(0, text.height() - 1), QColor(255, 255, 0));
        const auto bands = redBands(text);
        ASSERT_FALSE(bands.empty());
        const Band& first = bands.front();
        if (d.centred)
            EXPECT_NEAR((first.left + first.right) / 2.0, text.width() / 2.0, 2.0);
        else
            EXPECT_LE(first.left, 2);
        ran = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    d.show();
    uitest::settle();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(uitest::modalStepTimedOut());
}

TEST_P(WarningTest, OkAndTheCloseBoxUnloadIt) {
    const Design& d = GetParam();
    for (Close how : {Close::Ok, Close::CloseBox}) {
        SCOPED_TRACE(testing::PrintToString(how));
        QPointer<QWidget> up;
        uitest::onModal(d.name, [&](QWidget* w) {
            up = w;
            if (how == Close::Ok)
                QTest::mouseClick(static_cast<ui::Warning*>(w)->Command1, Qt::LeftButton);
            else
                w->close();
        });
        d.show();  // returns only once the warning has been unloaded
        ASSERT_FALSE(up.isNull());
        EXPECT_TRUE(static_cast<ui::Form*>(up.data())->isUnloaded());
        EXPECT_FALSE(up->isVisible());
        uitest::settle();
        EXPECT_TRUE(up.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Bench, WarningTest, ::testing::ValuesIn(designs),
                         [](const auto& info) { return std::string(info.param.name); });

// The message of the negative-torque warning wraps after "быть", so that
// "отрицательным!" stands alone on the second line.
TEST(Err_Mz, MessageWrapsBeforeTheLastWord) {
    bool ran = false;
    uitest::onModal("Err_Mz", [&](QWidget* w) {
        ui::Label* l = static_cast<ui::Warning*>(w)->Label1;
        const auto bands = redBands(uitest::grab(l));
        ASSERT_EQ(bands.size(), 2u);
        const QFontMetrics fm(l->font());
        EXPECT_NEAR(bands[0].right - bands[0].left + 1, fm.horizontalAdvance("Момент на валу не может быть"),
                    3);
        EXPECT_NEAR(bands[1].right - bands[1].left + 1, fm.horizontalAdvance("отрицательным!"), 3);
        EXPECT_LE(bands[1].left, 2);
        EXPECT_LE(bands[1].bottom, l->height());
        ran = true;
        w->close();
    });
    ui::Form::show<bench::Err_Mz>();
    uitest::settle();
    EXPECT_TRUE(ran);
}

}  // namespace
