#include "About.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <climits>

#include "GuiTest.h"
#include "InfoTest.h"
#include "Open.h"

namespace {

using info::About;

// Notes every showing of the hidden window and closes it at once, as its
// 60-second timer would, so that a test never waits on it.
class HiddenWindowWatch {
public:
    explicit HiddenWindowWatch(const kv::Module1& m) {
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this, &m] {
            auto* w = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
            if (!w || w->objectName() != "MyMind" || !w->isVisible() || w->isUnloaded()) return;
            shownAtClick.push_back(m.MM_Clicks);
            aboutGoneWhenShown = true;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == "About" && t->isVisible()) aboutGoneWhenShown = false;
            uitest::find<ui::Timer>(w, "Timer1")->fire();
        });
        poll_.start();
    }
    std::vector<int> shownAtClick;  // MM_Clicks at each showing
    bool aboutGoneWhenShown = false;

private:
    QTimer poll_;
};

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        infotest::startUp(m);
        setYear(2026);
    }
    void TearDown() override { About::setToday({}); }

    static void setYear(int year) {
        About::setToday([year] { return QDate(year, year == 2000 ? 12 : 1, year == 2000 ? 31 : 1); });
    }

    // One showing of the About window from the menu; `act` runs in it, then OK
    // closes it unless it is gone already.
    void show(const std::function<void(About*)>& act) {
        bool seen = false;
        uitest::onModal("About", [&](QWidget* w) {
            seen = true;
            QPointer<About> a = static_cast<About*>(w);
            act(a);
            if (a && !a->isUnloaded()) QTest::mouseClick(a->Command1, Qt::LeftButton);
        });
        info::openAbout(m);
        uitest::settle();
        EXPECT_TRUE(seen);
    }

    // Double-clicks on the developer's name while the window is there; how many landed.
    static int doubleClicks(QPointer<About>& a, int times) {
        int done = 0;
        for (; done < times && a && !a->isUnloaded(); ++done) uitest::mouseDClick(a->Label2, Qt::LeftButton);
        return done;
    }

    kv::Module1 m;
    HiddenWindowWatch watch{m};
};

TEST_F(AboutTest, SeventhDoubleClickOpensTheHiddenWindowOnlyInAYearAfter2000) {
    struct Row {
        int year, clicks;
        std::int16_t date;
        int opensAt;  // 0: never
    } rows[] = {{2000, 10, 0, 0}, {1999, 7, 0, 0}, {2001, 6, -1, 0}, {2001, 7, -1, 7}, {2026, 8, -1, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("year %1, %2 double-clicks").arg(r.year).arg(r.clicks).toStdString());
        m = kv::Module1();
        infotest::startUp(m);
        watch.shownAtClick.clear();
        setYear(r.year);
        int landed = 0;
        show([&](About* w) {
            QPointer<About> a = w;
            EXPECT_EQ(m.MM_Clicks, 0);
            EXPECT_EQ(m.MM_Date, r.date);
            landed = doubleClicks(a, r.clicks);
        });
        if (r.opensAt) {
            ASSERT_EQ(watch.shownAtClick, std::vector<int>{r.opensAt});
            EXPECT_TRUE(watch.aboutGoneWhenShown);
            EXPECT_EQ(landed, r.opensAt);  // the About window went with the hidden one
            EXPECT_EQ(m.MM_Allow, 0);
        } else {
            EXPECT_TRUE(watch.shownAtClick.empty());
            EXPECT_EQ(m.MM_Clicks, r.clicks);
            EXPECT_EQ(m.MM_Allow, -1);
        }
        EXPECT_EQ(uitest::activeModal(), nullptr);
    }
}

TEST_F(AboutTest, DisarmedSeventhOpensNothingNorDoLaterOnesAfterTheTickButTheArmingLasts) {
    m.MM_Allow = kv::False;
    show([&](About* w) {
        QPointer<About> a = w;
        // Double-clicks elsewhere do not count.
        for (QObject* other : std::initializer_list<QObject*>{a->Label1, a->Label13, a->Text1->viewport()})
            uitest::mouseDClick(other, Qt::LeftButton);
        uitest::mouseDClick(a, Qt::LeftButton, {}, QPoint(4, a->height() - 4));  // the window's own ground
        EXPECT_EQ(m.MM_Clicks, 0);
        doubleClicks(a, 7);
        a->Timer1->fire();
        EXPECT_EQ(m.MM_Allow, -1);
        doubleClicks(a, 3);
        EXPECT_EQ(m.MM_Clicks, 10);
    });
    EXPECT_TRUE(watch.shownAtClick.empty());
    EXPECT_EQ(m.MM_Allow, -1);  // OK leaves the armed state to the next showing
    show([&](About* w) {
        QPointer<About> a = w;
        doubleClicks(a, 7);
    });
    EXPECT_EQ(watch.shownAtClick, std::vector<int>{7});
}

TEST_F(AboutTest, AfterTheHiddenWindowQuickClicksOpenNothingUntilATick) {
    show([&](About* w) {
        QPointer<About> a = w;
        doubleClicks(a, 7);
    });
    ASSERT_EQ(watch.shownAtClick.size(), 1u);
    show([&](About* w) {
        QPointer<About> a = w;
        doubleClicks(a, 7);
        EXPECT_EQ(m.MM_Allow, 0);
        a->close();  // the close box: no handler, the state stays
    });
    EXPECT_EQ(watch.shownAtClick.size(), 1u);
    EXPECT_EQ(m.MM_Allow, 0);
    show([&](About* w) {
        QPointer<About> a = w;
        doubleClicks(a, 6);
        a->Timer1->fire();
        doubleClicks(a, 1);
    });
    EXPECT_EQ(watch.shownAtClick, (std::vector<int>{7, 7}));
}

TEST_F(AboutTest, CountStopsAt255SoNoLaterDoubleClickComesRoundToSeven) {
    m.MM_Allow = kv::False;
    show([&](About* w) {
        QPointer<About> a = w;
        doubleClicks(a, 255);
        a->Timer1->fire();  // armed again: a counter that wrapped would reach 7 at the 263rd
        doubleClicks(a, 20);
        EXPECT_EQ(m.MM_Clicks, 255);
    });
    EXPECT_TRUE(watch.shownAtClick.empty());
}

TEST_F(AboutTest, PanelTextsAndInformationAsDesigned) {
    show([&](About* a) {
        EXPECT_EQ(a->caption(), QStringLiteral("О программе..."));
        EXPECT_EQ(a->size(), QSize(562, 521));
        EXPECT_EQ(a->Timer1->interval(), 15000);
        EXPECT_TRUE(a->Timer1->enabled());

        const QImage img = a->grab().toImage();
        // Marble under the panel, stretched over it; the raised frame; yellow rivets in the corners.
        const QColor stone = img.pixelColor(280, 75);
        EXPECT_GT(stone.blue(), stone.red());
        EXPECT_EQ(img.pixelColor(8, 8), QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(img.pixelColor(552, 152), QColor(0x40, 0x40, 0x40));
        for (ui::Image* rivet : a->Image2) {
            const QColor c = img.pixelColor(rivet->geometry().center());
            EXPECT_GT(c.red(), 150);
            EXPECT_GT(c.green(), 150);
            EXPECT_LT(c.blue(), 100);
        }
        // The underlines and foot rules show whole, also where a label lies over them.
        for (ui::Line* line : {a->Line2, a->Line3, a->Line5, a->Line6, a->Line7}) {
            SCOPED_TRACE(line->objectName().toStdString());
            for (int x = ui::px(line->X1()); x <= ui::px(line->X2()); ++x)
                ASSERT_EQ(img.pixelColor(x, ui::px(line->Y1())), QColor(0, 0, 0)) << x;
        }
        for (ui::Label* l : {a->Label3, a->Label10, a->Label14, a->Label15}) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_EQ(l->foreColor(), 0x0000FFFFu);
            EXPECT_TRUE(l->isTransparent());
        }
        for (auto* l : a->findChildren<ui::Label*>()) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_TRUE(infotest::captionFits(l));
        }

        // 18 lines, each ending with a line break, read-only: typing changes nothing.
        const QString text = a->Text1->text();
        EXPECT_EQ(text.count('\n'), 18);
        EXPECT_TRUE(text.endsWith('\n'));
        const QStringList lines = text.split('\n');
        EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Назначение"));
        EXPECT_EQ(lines[5].trimmed(), QStringLiteral("Сведения о конфигурации"));
        EXPECT_EQ(lines[11], QStringLiteral("Операционная система:"));
        EXPECT_EQ(lines[14], QStringLiteral("Настройки операционной системы:"));
        for (int i : {8, 9, 12, 15, 16, 17}) EXPECT_TRUE(lines[i].trimmed().startsWith('-')) << i;
        EXPECT_TRUE(lines[12].contains(QStringLiteral("Debian 12")));
        // No line wraps in the box: the structure stays as written.
        const QFontMetrics fm(a->Text1->font());
        const int room = a->Text1->viewport()->width() - 2 * int(a->Text1->document()->documentMargin());
        for (const QString& line : lines) EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
        EXPECT_TRUE(a->Text1->isReadOnly());
        QTest::keyClicks(a->Text1, "abc");
        EXPECT_EQ(a->Text1->text(), text);
        EXPECT_EQ(a->Text1->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    });
}

// The installed faces are not as wide as the design's fonts: the blanks of the
// information text and the underlines are measured in the fonts shown.
TEST_F(AboutTest, InformationHeadingsCentredAndValuesLinedUpInTheBoxesFont) {
    show([&](About* a) {
        const QFontMetrics fm(a->Text1->font());
        const int blank = fm.horizontalAdvance(' ');
        const double room = a->Text1->viewport()->width() - 2 * a->Text1->document()->documentMargin();
        const QStringList lines = a->Text1->text().split('\n');
        const auto lineWith = [&](const QString& part) {
            for (const QString& l : lines)
                if (l.contains(part)) return l;
            ADD_FAILURE() << "no line with " << part.toStdString();
            return QString();
        };

        for (const char* text : {"Назначение", "Сведения о конфигурации"}) {
            const QString heading = QString::fromUtf8(text);
            const QString line = lineWith(heading);
            const int lead = fm.horizontalAdvance(line.left(line.indexOf(heading)));
            EXPECT_NEAR(lead + fm.horizontalAdvance(heading) / 2.0, room / 2, blank) << heading.toStdString();
        }

        struct Item {
            QString name, value;
        };
        const std::vector<std::vector<Item>> sections = {
            {{"процессор", "x86-64, 1 ГГц"}, {"память", "1 Гб  ОЗУ"}},
            {{"Рабочий стол:", "не менее 800 на 600 точек"},
             {"Цветовая палитра:", "не менее 256 цветов"},
             {"Размер шрифта:", "Мелкий шрифт"}}};
        for (const std::vector<Item>& items : sections) {
            int first = INT_MAX, last = INT_MIN;
            for (const Item& item : items) {
                SCOPED_TRACE(item.name.toStdString());
                const QString line = lineWith(item.name);
                // Indent, "-  name", blanks, and the value to the end of the line.
                ASSERT_TRUE(line.endsWith(item.value)) << line.toStdString();
                const QString before = line.chopped(item.value.size());
                ASSERT_EQ(before.trimmed(), "-  " + item.name);
                ASSERT_TRUE(before.endsWith("  "));
                const int start = fm.horizontalAdvance(before);
                first = std::min(first, start);
                last = std::max(last, start);
            }
            EXPECT_LE(last - first, blank) << items[0].name.toStdString();
        }
    });
}

TEST_F(AboutTest, UnderlinesSpanTheirWordsInTheLabelsFont) {
    show([&](About* a) {
        const struct {
            ui::Label* label;
            QString word;
            ui::Line* line;
        } rows[] = {{a->Label1, "Исполнитель:", a->Line2}, {a->Label7, "Руководители:", a->Line3}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.word.toStdString());
            ASSERT_TRUE(r.label->caption().startsWith(r.word));
            const int word = QFontMetrics(r.label->font()).horizontalAdvance(r.word);
            EXPECT_EQ(ui::px(r.line->X1()), r.label->x());
            EXPECT_EQ(ui::px(r.line->X2()) - ui::px(r.line->X1()), word);
        }
    });
}

}  // namespace
