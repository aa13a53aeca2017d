#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "BenchTest.h"
#include "Module1.h"
#include "NumberText.h"
#include "Open.h"
#include "Stend.h"

namespace {

using benchtest::Close;
using benchtest::Warnings;

QString numText(double x) { return QString::fromStdString(kv::Num_Str(x)); }

struct Reading {
    QString speed, current;
    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << '"' << r.speed.toStdString() << "\" rpm, \"" << r.current.toStdString() << '"';
}

Reading shown(const bench::Stend& s) { return {s.Label4->caption(), s.Label1->caption()}; }

// The reading the bench must show at (U, M), taking the next two values of
// the generator, the speed's first: the scatter, the clamp, the roundings.
Reading expected(kv::Module1& twin, double U, double M) {
    const double n = twin.Calc_n(U, M), I = twin.Calc_I(U, M);
    const double r1 = twin.rnd.next(), r2 = twin.rnd.next();
    const double speed = std::max(0.0, (n - n * 0.02) + (n * 0.04) * r1);
    const double current = (I - I * 0.02) + (I * 0.04) * r2;
    return {numText(kv::roundHalfEven(speed)), numText(std::floor(current * 1000) / 1000) + " А"};
}

// Clicks into the field, selects what it holds and types text over it.
void typeInto(ui::TextBox* t, const QString& text) {
    QTest::mouseClick(t, Qt::LeftButton);
    QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(t, Qt::Key_Delete);
    else
        QTest::keyClicks(t, text);
}

void enter(ui::TextBox* t, const QString& text) {
    typeInto(t, text);
    QTest::keyClick(t, Qt::Key_Return);
}

class StendTest : public ::testing::Test {
protected:
    void SetUp() override {
        benchtest::startUp(m);
        benchtest::startUp(twin);
    }

    // Opens the bench as the menu does and runs act inside its modal show;
    // the close box then ends it, unless act has unloaded it.
    void onBench(const std::function<void(bench::Stend&)>& act) {
        bool ran = false;
        uitest::onModal("Stend", [&](QWidget* w) {
            auto& s = static_cast<bench::Stend&>(*w);
            benchtest::activate(&s);
            act(s);
            ran = true;
            if (!s.isUnloaded()) s.close();
        });
        bench::openStend(m);
        uitest::settle();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(uitest::modalStepTimedOut());
    }

    kv::Module1 m;
    // Replays the bench's arithmetic and draws with a generator of its own.
    kv::Module1 twin;
};

TEST_F(StendTest, LoadSetsTheRatedPointOfModelOneAndTakesAReading) {
    onBench([&](bench::Stend& s) {
        EXPECT_EQ(s.caption(), "Стенд для исследования характеристик ЛАНС");
        EXPECT_EQ(s.size(), QSize(690, 464));
        EXPECT_EQ(s.Text1->text(), " 12");
        EXPECT_EQ(s.Text2->text(), "0 .981");
        EXPECT_EQ(s.Label3->caption(), " 12 , В");
        EXPECT_EQ(s.Label6->caption(), "Момент на валу, мН·м");
        EXPECT_EQ(m.stend.StendU, 12.0);
        EXPECT_EQ(m.stend.StendM, 0.981);

        const int speed = s.Label4->caption().toInt();
        EXPECT_GE(speed, 8820);
        EXPECT_LE(speed, 9180);
        const QString current = s.Label1->caption();
        ASSERT_TRUE(current.endsWith(" А"));
        const double amps = kv::readNumber(current.chopped(2).toStdString());
        EXPECT_GE(amps, 0.118);
        EXPECT_LE(amps, 0.123);
        EXPECT_EQ(s.Label2->caption(), current);
        EXPECT_EQ(shown(s), expected(twin, 12, 0.981));

        // OK has the focus, and Tab goes on to the voltage, then the torque.
        EXPECT_EQ(s.focusWidget(), s.Command1);
        QTest::keyClick(s.Command1, Qt::Key_Tab);
        EXPECT_EQ(s.focusWidget(), s.Text1);
        QTest::keyClick(s.Text1, Qt::Key_Tab);
        EXPECT_EQ(s.focusWidget(), s.Text2);
    });
}

TEST_F(StendTest, ControlsLieAtTheirDesignedPlacesAboveThePicture) {
    onBench([&](bench::Stend& s) {
        struct Place {
            QObject* w;
            QRect twips;
        };
        const Place places[] = {
            {s.Image1, {720, 840, 8400, 4950}},  {s.Text1, {1080, 2520, 495, 285}},
            {s.Label1, {1680, 2520, 735, 255}},  {s.Label3, {3480, 1560, 735, 255}},
            {s.Text2, {5400, 1440, 855, 285}},   {s.Label2, {2280, 4200, 735, 255}},
            {s.Label4, {7800, 4800, 735, 255}},  {s.Label5, {3000, 240, 1815, 495}},
            {s.Label6, {5160, 240, 1695, 495}},  {s.Label8, {1800, 5880, 1935, 495}},
            {s.Label7, {7320, 5880, 1815, 735}}, {s.Command1, {4560, 6240, 1215, 495}},
        };
        for (const auto& p : places) {
            SCOPED_TRACE(p.w->objectName().toStdString());
            const QRect& t = p.twips;
            EXPECT_EQ(uitest::geometry(p.w), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15));
        }

        const QImage img = s.grab().toImage();
        // The readings' grey and the fields' white show over the picture.
        for (auto* l : {s.Label1, s.Label2, s.Label3, s.Label4}) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_EQ(img.pixelColor(l->geometry().topRight() + QPoint(-1, 1)), QColor(192, 192, 192));
        }
        for (auto* t : {s.Text1, s.Text2}) {
            SCOPED_TRACE(t->objectName().toStdString());
            EXPECT_EQ(img.pixelColor(t->geometry().center() + QPoint(t->width() / 2 - 4, 0)),
                      QColor(255, 255, 255));
        }
        // The frame: black along the top and down the left, white along the
        // bottom and down the right.
        EXPECT_EQ(img.pixelColor(300, 56), QColor(0, 0, 0));
        EXPECT_EQ(img.pixelColor(48, 200), QColor(0, 0, 0));
        EXPECT_EQ(img.pixelColor(100, 384), QColor(255, 255, 255));
        EXPECT_EQ(img.pixelColor(608, 200), QColor(255, 255, 255));
        EXPECT_EQ(img.pixelColor(609, 200), QColor(192, 192, 192));
    });
}

TEST_F(StendTest, PictureLeavesItsDisplaysFreeExactlyUnderTheOverlays) {
    onBench([&](bench::Stend& s) {
        const QImage& pic = assets::benchPicture();
        ASSERT_EQ(pic.size(), QSize(560, 330));
        const QPoint origin = s.Image1->pos();
        for (QObject* w :
             std::initializer_list<QObject*>{s.Text1, s.Label1, s.Label3, s.Text2, s.Label2, s.Label4}) {
            SCOPED_TRACE(w->objectName().toStdString());
            const QRect r = uitest::geometry(w).translated(-origin);
            int black = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) black += pic.pixelColor(x, y) == QColor(0, 0, 0);
            EXPECT_EQ(black, r.width() * r.height());
            // The display has a rim: the place does not run on into more black.
            EXPECT_NE(pic.pixelColor(r.left() - 1, r.top() - 1), QColor(0, 0, 0));
            EXPECT_NE(pic.pixelColor(r.right() + 2, r.bottom() + 2), QColor(0, 0, 0));
        }
        // The second supply's displays are painted, lit and blank.
        const QColor lit = pic.pixelColor(454, 120);
        EXPECT_GT(lit.lightness(), 180);
        EXPECT_EQ(pic.pixelColor(500, 120), lit);
        // On a white ground.
        EXPECT_EQ(pic.pixelColor(2, 2), QColor(255, 255, 255));
        EXPECT_EQ(pic.pixelColor(557, 327), QColor(255, 255, 255));
    });
}

// One entry by Enter in either field, against the rule of that field.
struct EntryCase {
    const char* field;
    int model;
    const char* text;
    const char* warning;  // refused with this warning, or nullptr
    bool stored;          // accepted: the operating point takes `value`
    double value;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.field << " model " << c.model << " \"" << c.text << '"';
}

class EntryTest : public StendTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, EnterAppliesTheRuleOfTheField) {
    const EntryCase& c = GetParam();
    const auto k = std::uint8_t(c.model);
    m.Load_Mtr(k);
    twin.Load_Mtr(k);
    twin.Calc_Drv();
    const bool voltage = std::string(c.field) == "Text1";
    Warnings warnings;
    onBench([&](bench::Stend& s) {
        const double U0 = m.par.Uh, M0 = m.par.Mh;
        EXPECT_EQ(shown(s), expected(twin, U0, M0));
        const Reading before = shown(s);
        const QString label3 = s.Label3->caption();
        ui::TextBox* field = voltage ? s.Text1 : s.Text2;
        enter(field, QString::fromUtf8(c.text));

        if (c.warning) {
            EXPECT_EQ(warnings.names(), QStringList{c.warning});
            EXPECT_EQ(field->text(), numText(voltage ? U0 : M0));
            EXPECT_EQ(s.focusWidget(), field);
        } else {
            EXPECT_TRUE(warnings.seen.empty());
            EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
        }
        const double U = voltage && c.stored ? c.value : U0;
        const double M = !voltage && c.stored ? c.value : M0;
        EXPECT_EQ(m.stend.StendU, U);
        EXPECT_EQ(m.stend.StendM, M);
        if (c.stored) {
            EXPECT_EQ(shown(s), expected(twin, U, M));
            EXPECT_EQ(s.Label2->caption(), s.Label1->caption());
            EXPECT_EQ(s.Label3->caption(), voltage ? numText(U) : label3);
        } else {
            EXPECT_EQ(shown(s), before);
            EXPECT_EQ(s.Label3->caption(), label3);
        }
    });
    // Exactly the draws of the readings taken: the next value agrees.
    EXPECT_EQ(m.rnd.next(), twin.rnd.next());
}

INSTANTIATE_TEST_SUITE_P(
    Voltage, EntryTest,
    ::testing::Values(
        // The limit is 1.2 * Uh in double precision: just below 14.4 for 12 V.
        EntryCase{"Text1", 1, "14.39", nullptr, true, 14.39},
        EntryCase{"Text1", 1, "14.4", "Err_U", false, 0}, EntryCase{"Text1", 3, "32.4", nullptr, true, 32.4},
        EntryCase{"Text1", 8, "34.8", nullptr, true, 34.8}, EntryCase{"Text1", 8, "34.81", "Err_U", false, 0},
        EntryCase{"Text1", 1, "1e999", "Err_U", false, 0}, EntryCase{"Text1", 1, "-0.1", "Err_Uz", false, 0},
        EntryCase{"Text1", 1, "-1e999", "Err_Uz", false, 0},
        EntryCase{"Text1", 1, "1 0 .5", nullptr, true, 10.5}, EntryCase{"Text1", 1, "7,5", nullptr, true, 7},
        // Below the starting voltage the motor stands: the speed shows 0.
        EntryCase{"Text1", 1, "0.5", nullptr, true, 0.5},
        // No voltage at all: nothing happens, and the field keeps the text.
        EntryCase{"Text1", 1, "0", nullptr, false, 0}, EntryCase{"Text1", 1, "-0", nullptr, false, 0},
        EntryCase{"Text1", 1, "", nullptr, false, 0}, EntryCase{"Text1", 1, "abc", nullptr, false, 0}));

INSTANTIATE_TEST_SUITE_P(Torque, EntryTest,
                         ::testing::Values(EntryCase{"Text2", 1, "2", nullptr, true, 2},
                                           EntryCase{"Text2", 1, "0", nullptr, true, 0},
                                           EntryCase{"Text2", 1, "abc", nullptr, true, 0},
                                           EntryCase{"Text2", 1, "", nullptr, true, 0},
                                           // The stall torque itself is accepted; the motor stands.
                                           EntryCase{"Text2", 1, "4.91", nullptr, true, 4.91},
                                           EntryCase{"Text2", 1, "4.92", "Err_M", false, 0},
                                           EntryCase{"Text2", 1, "1e999", "Err_M", false, 0},
                                           EntryCase{"Text2", 1, "-0.1", "Err_Mz", false, 0},
                                           EntryCase{"Text2", 1, "-1e999", "Err_Mz", false, 0}));

TEST_F(StendTest, AStandingMotorShowsSpeedZeroAndStillTheCurrent) {
    onBench([&](bench::Stend& s) {
        enter(s.Text2, "4.91");
        EXPECT_EQ(s.Label4->caption(), " 0");
        EXPECT_TRUE(s.Label1->caption().endsWith(" А"));
        EXPECT_GT(kv::readNumber(s.Label1->caption().toStdString()), 0.5);
        enter(s.Text1, "0.5");
        EXPECT_EQ(s.Label4->caption(), " 0");
    });
}

// A refusal puts back the value accepted last, not the rated one, and gives
// the field the focus; Enter on the restored text accepts it. The close box
// of the warning leaves the same state as its OK.
class RefusalTest : public StendTest, public ::testing::WithParamInterface<std::tuple<bool, Close>> {};

TEST_P(RefusalTest, RestoresTheLastAcceptedValueWithTheFocus) {
    const auto [voltage, close] = GetParam();
    Warnings warnings(close);
    onBench([&](bench::Stend& s) {
        ui::TextBox* field = voltage ? s.Text1 : s.Text2;
        enter(field, voltage ? "10" : "2");
        const Reading accepted = shown(s);
        enter(field, "-0.1");
        ASSERT_EQ(warnings.names(), QStringList{voltage ? "Err_Uz" : "Err_Mz"});
        EXPECT_TRUE(warnings.seen[0].okHasFocus);
        EXPECT_EQ(field->text(), voltage ? " 10" : " 2");
        EXPECT_EQ(s.focusWidget(), field);
        EXPECT_EQ(shown(s), accepted);
        EXPECT_EQ(m.stend.StendU, voltage ? 10.0 : 12.0);
        EXPECT_EQ(m.stend.StendM, voltage ? 0.981 : 2.0);

        EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(warnings.seen.size(), 1u);
        // The readings of the load and of the first entry came before; the
        // refusal drew none.
        expected(twin, 12, 0.981);
        expected(twin, voltage ? 10 : 12, voltage ? 0.981 : 2);
        EXPECT_EQ(shown(s), expected(twin, voltage ? 10 : 12, voltage ? 0.981 : 2));
    });
}

INSTANTIATE_TEST_SUITE_P(BothFieldsBothWaysOut, RefusalTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Close::Ok, Close::CloseBox)));

TEST_F(StendTest, EnterThenLeavingTheFieldAppliesTheRuleTwice) {
    onBench([&](bench::Stend& s) {
        expected(twin, 12, 0.981);  // the load's reading
        enter(s.Text1, "10");
        EXPECT_EQ(shown(s), expected(twin, 10, 0.981));
        QTest::keyClick(s.Text1, Qt::Key_Tab);
        EXPECT_EQ(s.focusWidget(), s.Text2);
        EXPECT_EQ(m.stend.StendU, 10.0);
        EXPECT_EQ(shown(s), expected(twin, 10, 0.981));

        enter(s.Text2, "1");
        EXPECT_EQ(shown(s), expected(twin, 10, 1));
        QTest::mouseClick(s.Text1, Qt::LeftButton);
        EXPECT_EQ(shown(s), expected(twin, 10, 1));
    });
    EXPECT_EQ(m.rnd.next(), twin.rnd.next());
}

TEST_F(StendTest, LeavingAFieldByTabMouseOrOkAppliesItsRule) {
    Warnings warnings;
    bool unloaded = false;
    onBench([&](bench::Stend& s) {
        expected(twin, 12, 0.981);
        typeInto(s.Text1, "8");
        QTest::keyClick(s.Text1, Qt::Key_Tab);
        EXPECT_EQ(m.stend.StendU, 8.0);
        EXPECT_EQ(s.Label3->caption(), " 8");
        EXPECT_EQ(shown(s), expected(twin, 8, 0.981));

        typeInto(s.Text2, "3");
        QTest::mouseClick(s.Text1, Qt::LeftButton);
        EXPECT_EQ(m.stend.StendM, 3.0);
        EXPECT_EQ(shown(s), expected(twin, 8, 3));

        // A refused value left by Tab: one warning, the field back with the focus.
        typeInto(s.Text1, "-0.1");
        QTest::keyClick(s.Text1, Qt::Key_Tab);
        EXPECT_EQ(warnings.names(), QStringList{"Err_Uz"});
        EXPECT_EQ(s.Text1->text(), " 8");
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.Text1->hasFocus(); }));

        typeInto(s.Text1, "9");
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        unloaded = s.isUnloaded();
    });
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(m.stend.StendU, 9.0);
    expected(twin, 9, 3);
    EXPECT_EQ(m.rnd.next(), twin.rnd.next());
}

// Pressing OK leaves the field, whose refused value brings up the warning:
// the release goes to the warning, so OK must not stay pressed, and the bench
// stays open at its last accepted value until the next click on OK.
TEST_F(StendTest, PressOnOkWithARefusedFieldLeavesOkUpAndTheBenchOpen) {
    Warnings warnings;
    bool unloaded = false;
    onBench([&](bench::Stend& s) {
        enter(s.Text1, "10");
        const Reading accepted = shown(s);
        typeInto(s.Text1, "-0.1");
        QTest::mousePress(s.Command1, Qt::LeftButton);
        EXPECT_EQ(warnings.names(), QStringList{"Err_Uz"});
        EXPECT_FALSE(s.Command1->isDown());
        QTest::mouseRelease(s.Command1, Qt::LeftButton);
        EXPECT_FALSE(s.isUnloaded());
        EXPECT_EQ(s.Text1->text(), " 10");
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.Text1->hasFocus(); }));
        EXPECT_EQ(shown(s), accepted);
        EXPECT_EQ(m.stend.StendU, 10.0);
        // OK is drawn up: as it looks before any press.
        EXPECT_EQ(s.Command1->grab().toImage(), [&] {
            bench::Stend fresh(m);
            fresh.Command1->resize(s.Command1->size());
            return fresh.Command1->grab().toImage();
        }());

        QTest::mouseClick(s.Command1, Qt::LeftButton);
        unloaded = s.isUnloaded();
    });
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(warnings.seen.size(), 1u);
}

// The ink of a box's text, within its sunken frame: first and last column.
std::pair<int, int> inkColumns(const QImage& img, QRect area) {
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (img.pixelColor(x, y) != QColor(255, 255, 255)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// A box shows its text whole: as wide as the text drawn by itself, and clear
// of the frame, nothing scrolled out of view.
void expectShownWhole(ui::TextBox* t) {
    SCOPED_TRACE(t->objectName().toStdString() + " \"" + t->text().toStdString() + '"');
    ASSERT_FALSE(t->hasFocus());  // no cursor among the letters
    const QImage box = t->grab().toImage();
    // Inside the one-pixel frame and the shadow line beneath its top.
    const auto [first, last] = inkColumns(box, t->rect().adjusted(1, 2, -2, -2));
    QImage alone(200, t->height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setFont(t->font());
        p.setPen(Qt::black);
        p.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignVCenter, t->text());
    }
    const auto [aloneFirst, aloneLast] = inkColumns(alone, alone.rect());
    EXPECT_GE(first, 2) << "the text touches the frame";
    EXPECT_LE(last, t->width() - 3) << "the text touches the frame";
    EXPECT_EQ(last - first, aloneLast - aloneFirst) << "part of the text is out of view";
}

// Every text the bench writes into its boxes for a catalogue motor shows
// whole: the rated point at the load, and the last accepted value that a
// refusal puts back, voltages up to 1.2 times the rated one; and so does the
// highest voltage of two decimals as the user types it.
TEST_F(StendTest, TextsTheBenchWritesShowWhole) {
    for (std::uint8_t k = 1; k <= 10; ++k) {
        SCOPED_TRACE(int(k));
        Warnings warnings;
        m.Load_Mtr(k);
        const kv::Mtr_Par p = m.par;
        // The highest voltage of one decimal within the limit.
        double highest = std::floor(1.2 * p.Uh * 10) / 10;
        if (highest > 1.2 * p.Uh) highest = (std::floor(1.2 * p.Uh * 10) - 1) / 10;
        onBench([&](bench::Stend& s) {
            expectShownWhole(s.Text1);
            expectShownWhole(s.Text2);
            const auto putBack = [&](ui::TextBox* field, double value) {
                enter(field, numText(value));
                enter(field, "-1");
                EXPECT_EQ(field->text(), numText(value));
                QTest::keyClick(field, Qt::Key_Tab);  // the focus goes on; the value is taken again
                expectShownWhole(field);
            };
            for (double v : {highest, p.Ut, p.dUsh}) {
                putBack(s.Text1, v);
                EXPECT_EQ(m.stend.StendU, v);
            }
            putBack(s.Text2, p.Ms);
            EXPECT_EQ(m.stend.StendM, p.Ms);

            double typed = std::floor(1.2 * p.Uh * 100) / 100;
            if (typed > 1.2 * p.Uh) typed = (std::floor(1.2 * p.Uh * 100) - 1) / 100;
            enter(s.Text1, QString::number(typed));
            EXPECT_EQ(m.stend.StendU, typed);
            QTest::keyClick(s.Text1, Qt::Key_Tab);
            expectShownWhole(s.Text1);
        });
    }
}

// The close box unloads the bench and runs no handler: what was typed and not
// yet entered is neither stored nor warned about.
TEST_F(StendTest, CloseBoxAppliesNoRule) {
    Warnings warnings;
    for (const char* text : {"10", "-1"}) {
        SCOPED_TRACE(text);
        onBench([&](bench::Stend& s) {
            typeInto(s.Text1, text);
            s.close();
            EXPECT_TRUE(s.isUnloaded());
        });
        EXPECT_TRUE(warnings.seen.empty());
        EXPECT_EQ(m.stend.StendU, 12.0);
    }
}

TEST_F(StendTest, EveryLoadStartsAfreshAtTheRatedPoint) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        onBench([&](bench::Stend& s) {
            EXPECT_EQ(s.Label6->caption(), "Момент на валу, мН·м");
            EXPECT_EQ(s.Label3->caption(), " 12 , В");
            EXPECT_EQ(s.Text1->text(), " 12");
            EXPECT_EQ(s.Text2->text(), "0 .981");
            enter(s.Text1, "6");
            enter(s.Text2, "2");
            EXPECT_EQ(s.Label3->caption(), " 6");
        });
    }
}

// Arbitrary data can make the restored text of both fields a refused one:
// leaving one field for the other then warns once, not back and forth.
TEST_F(StendTest, TwoRefusedFieldsWarnOnceWhenLeftForEachOther) {
    m.Set_Free(-1);
    m.Load_Mtr(1);
    m.par.Uh = -5;
    m.par.Mh = -1;
    Warnings warnings;
    onBench([&](bench::Stend& s) {
        QTest::mouseClick(s.Text1, Qt::LeftButton);
        QTest::keyClick(s.Text1, Qt::Key_Tab);
        uitest::settle();
        EXPECT_EQ(warnings.names(), QStringList{"Err_Uz"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.Text1->hasFocus(); }));
        EXPECT_EQ(s.Text1->text(), "-5");
    });
}

// Readings taken in the same order from program start are the same in every
// run: nothing but the program's own generator, never reseeded, scatters them.
TEST(StendRuns, SameReadingsFromProgramStart) {
    auto session = [] {
        kv::Module1 m;
        benchtest::startUp(m);
        std::vector<Reading> seen;
        for (int opening = 0; opening < 2; ++opening) {
            uitest::onModal("Stend", [&](QWidget* w) {
                auto& s = static_cast<bench::Stend&>(*w);
                benchtest::activate(&s);
                seen.push_back(shown(s));
                enter(s.Text1, "10");
                seen.push_back(shown(s));
                enter(s.Text2, "1.5");
                seen.push_back(shown(s));
                s.close();
            });
            bench::openStend(m);
            uitest::settle();
        }
        return seen;
    };
    const std::vector<Reading> first = session();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(session(), first);
}

// Reference data of an arbitrary motor can take the equations beyond what a
// 16-bit reading holds, or beyond any number.
TEST_F(StendTest, ArbitraryDataShowTheTrueSpeedOrADash) {
    m.Set_Free(-1);
    m.Load_Mtr(1);
    m.par.nh = 40000;
    onBench([&](bench::Stend& s) {
        const int speed = s.Label4->caption().toInt();
        EXPECT_GE(speed, 39200);
        EXPECT_LT(speed, 40800);
    });

    m.par.nh = 9000;
    m.par.Mh = m.par.Ms;  // no speed line through the rated point
    onBench([&](bench::Stend& s) {
        EXPECT_EQ(s.Label4->caption(), "—");
        EXPECT_TRUE(s.Label1->caption().endsWith(" А"));
        EXPECT_FALSE(s.Label1->caption().contains("—"));
    });

    m.par.Uh = m.par.Ut;  // no relative voltage at all
    onBench([&](bench::Stend& s) {
        EXPECT_EQ(s.Label4->caption(), "—");
        EXPECT_EQ(s.Label1->caption(), "— А");
        EXPECT_EQ(s.Label2->caption(), "— А");
    });
}

}  // namespace
