#include "Schema.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>
#include <set>

#include "DpmDrawing.h"
#include "DprDrawing.h"
#include "GuiTest.h"
#include "InfoTest.h"
#include "Open.h"

namespace {

using info::Schema;

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override { infotest::startUp(m); }

    // Shows the window for `series` the way the menu does and runs `look` on it; OK closes it.
    void open(std::uint8_t series, const std::function<void(Schema*)>& look) {
        m.win.Sch_Ser = series;
        bool seen = false;
        uitest::onModal("Schema", [&](QWidget* w) {
            seen = true;
            auto* s = static_cast<Schema*>(w);
            look(s);
            QTest::mouseClick(s->Command1, Qt::LeftButton);
        });
        info::openSchema(m);
        uitest::settle();
        EXPECT_TRUE(seen);
    }

    kv::Module1 m;
};

const char* const Arrays[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};

TEST_F(SchemaTest, EachShowingShowsOnlyTheSetOfItsSeries) {
    // In sequence, so that a later showing proves nothing of an earlier one survives.
    struct Row {
        std::uint8_t series;
        int shown;  // index of the visible set, -1 for none
        const char* caption;
    } rows[] = {
        {0, 0, "Схема двигателя серии ДПР (конструктивная)"},
        {1, 1, "Схема двигателя серии ДПМ (конструктивная)"},
        {2, -1, ""},
        {0, 0, "Схема двигателя серии ДПР (конструктивная)"},
        {255, -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.series));
        open(r.series, [&](Schema* s) {
            EXPECT_EQ(s->caption(), QString::fromUtf8(r.caption));
            EXPECT_EQ(s->Image1->isVisible(), r.shown == 0);
            EXPECT_EQ(s->Image2->isVisible(), r.shown == 1);
            for (const char* name : Arrays)
                for (int i = 0; i < 2; ++i) {
                    auto* l = uitest::find<ui::Label>(s, ui::Control::fullName(name, i));
                    ASSERT_NE(l, nullptr) << name << i;
                    EXPECT_EQ(l->isVisible(), r.shown == i) << name << "(" << i << ")";
                }
            EXPECT_TRUE(s->Command1->isVisible());
            EXPECT_EQ(s->size(), QSize(656, 528));
        });
        EXPECT_EQ(m.win.Sch_Ser, r.series);  // read, never written
    }
}

// Where a number stands: each is laid over a gap of its paragraph line, right
// after the word naming its part, and covers no letter.
TEST_F(SchemaTest, CalloutNumbersStandInTheirGapsRightAfterTheirWords) {
    // Lines as the paragraph wraps in the window's font (1 is the heading's own line).
    struct Row {
        int series, number, line;
        const char* word;  // the word the number follows, for the failure message
    } rows[] = {
        {0, 1, 2, "магнита"},    {0, 2, 2, "магнитопровода"}, {0, 3, 3, "Якорь"}, {0, 4, 6, "коллектора"},
        {0, 5, 6, "щёток"},      {1, 1, 3, "магнита"},        {1, 2, 4, "стали"}, {1, 3, 4, "обмотки"},
        {1, 4, 6, "коллектора"}, {1, 5, 7, "щёток"},
    };
    for (int series = 0; series < 2; ++series)
        open(std::uint8_t(series), [&](Schema* s) {
            ui::Label* para = s->Label3[series];
            const QImage text = uitest::grabAlone(para);  // the paragraph alone, without the numbers
            const int pitch = qRound(QFontMetricsF(para->font()).lineSpacing());
            for (const Row& r : rows) {
                if (r.series != series) continue;
                SCOPED_TRACE(QStringLiteral("%1 number %2 after %3")
                                 .arg(series)
                                 .arg(r.number)
                                 .arg(r.word)
                                 .toStdString());
                auto* num = uitest::find<ui::Label>(
                    s, ui::Control::fullName(QStringLiteral("Label%1").arg(r.number + 3), series));
                ASSERT_NE(num, nullptr);
                EXPECT_EQ(num->caption(), QString::number(r.number));
                EXPECT_TRUE(num->font().bold());
                // The digit's ink, in the paragraph's pixels.
                const QImage digit = uitest::grabAlone(num);
                QRect d;
                for (int y = 0; y < digit.height(); ++y)
                    for (int x = 0; x < digit.width(); ++x)
                        if (infotest::ink(digit, x, y)) d |= QRect(x, y, 1, 1);
                ASSERT_FALSE(d.isNull());
                d.translate(num->pos() - para->pos());
                ASSERT_TRUE(para->rect().contains(d));

                EXPECT_EQ(num->y() - para->y(), (r.line - 1) * pitch);
                // Nothing of the paragraph under the digit or a pixel around it.
                for (int y = d.top() - 1; y <= d.bottom() + 1; ++y)
                    for (int x = d.left() - 1; x <= d.right() + 1; ++x)
                        ASSERT_FALSE(infotest::ink(text, x, y)) << "covers a letter at " << x << "," << y;
                // The word ends within two blanks to the left, on the digit's rows, and
                // the digit sits on that word's line: its foot on the word's baseline.
                auto inkInColumn = [&](int x) {
                    for (int y = d.top(); y <= d.bottom(); ++y)
                        if (infotest::ink(text, x, y)) return true;
                    return false;
                };
                int left = d.left() - 1;
                while (left >= 0 && !inkInColumn(left)) --left;
                EXPECT_GE(left, 0);
                EXPECT_LE(d.left() - left, 9) << "the number stands too far from its word";
                int foot = -1;
                for (int y = d.top(); y <= d.bottom() + 4; ++y)
                    for (int x = left - 2; x <= left; ++x)
                        if (infotest::ink(text, x, y)) foot = y;
                EXPECT_EQ(foot, d.bottom()) << "the digit is not on its word's baseline";
            }
        });
}

TEST_F(SchemaTest, DrawingsAtTheirSizesInTwoPixelFramesWithRedDotsAndPoles) {
    struct Row {
        int series;
        QSize size;
        int redMarks;  // a dot per callout, and on the ДПР section the letter S
    } rows[] = {{0, {640, 291}, 8 + 1}, {1, {451, 276}, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.series);
        open(std::uint8_t(r.series), [&](Schema* s) {
            ui::Image* box = r.series == 0 ? s->Image1 : s->Image2;
            EXPECT_EQ(box->size(), r.size + QSize(4, 4));
            const QImage shown = uitest::grab(box);
            const QImage drawing = r.series == 0 ? assets::dprDrawing() : assets::dpmDrawing();
            ASSERT_EQ(drawing.size(), r.size);
            EXPECT_EQ(shown.pixel(0, 0), shown.pixel(1, 1));
            EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 0, 0));
            EXPECT_EQ(shown.copy(2, 2, r.size.width(), r.size.height()).convertToFormat(QImage::Format_RGB32),
                      drawing.convertToFormat(QImage::Format_RGB32));

            // A small fixed palette, and red marks counted as connected blobs.
            std::set<QRgb> colours;
            QImage seen(drawing.size(), QImage::Format_Mono);
            seen.fill(0);
            auto red = [&](int x, int y) { return drawing.pixelColor(x, y) == QColor(255, 0, 0); };
            int blobs = 0;
            for (int y = 0; y < drawing.height(); ++y)
                for (int x = 0; x < drawing.width(); ++x) {
                    colours.insert(drawing.pixel(x, y));
                    if (!red(x, y) || seen.pixelIndex(x, y)) continue;
                    ++blobs;
                    std::vector<QPoint> todo{{x, y}};
                    seen.setPixel(x, y, 1);
                    while (!todo.empty()) {
                        const QPoint p = todo.back();
                        todo.pop_back();
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                if (const QPoint q = p + QPoint(dx, dy); drawing.rect().contains(q) &&
                                                                         red(q.x(), q.y()) &&
                                                                         !seen.pixelIndex(q.x(), q.y())) {
                                    seen.setPixel(q.x(), q.y(), 1);
                                    todo.push_back(q);
                                }
                    }
                }
            EXPECT_LE(colours.size(), 16u);
            EXPECT_EQ(blobs, r.redMarks);
            if (r.series == 0) {
                // The section A–A: N in blue above the shaft, nothing blue below it.
                int blueAbove = 0, blueBelow = 0;
                for (int y = 0; y < drawing.height(); ++y)
                    for (int x = 440; x < 610; ++x)
                        if (drawing.pixelColor(x, y) == QColor(0, 0, 255))
                            ++(y < 144 ? blueAbove : blueBelow);
                EXPECT_GT(blueAbove, 20);
                EXPECT_EQ(blueBelow, 0);
            }
        });
    }
}

TEST_F(SchemaTest, NoCaptionIsCutOff) {
    for (int series = 0; series < 2; ++series)
        open(std::uint8_t(series), [&](Schema* s) {
            for (auto* l : s->findChildren<ui::Label*>()) {
                SCOPED_TRACE(l->objectName().toStdString());
                EXPECT_TRUE(infotest::captionFits(l));
            }
        });
}

}  // namespace
