// The motor selection window, driven with real clicks on the offscreen platform.

#include "Sel_Data.h"

#include <array>
#include <cstring>

#include "Controls.h"
#include "Open.h"
#include "Selection_testing.h"
#include "Twips.h"

namespace {

using selection::Sel_Data;
using selection::testing::click;
using selection::testing::control;
using selection::testing::startUp;

const QString Ticked = QStringLiteral("\u221A");

const std::array<QString, 5> DPR = {"ДПР-2-Н1-01", "ДПР-32-Н1-07", "ДПР-42-Н1-02", "ДПР-52-Н1-02",
                                    "ДПР-62-Н1-02"};
const std::array<QString, 5> DPM = {"ДПМ-20-Н1-02", "ДПМ-20-Н1-12", "ДПМ-25-Н1-01", "ДПМ-30-Н1-01/02",
                                    "ДПМ-35-Н1-02"};

void withSel(kv::Module1& m, const std::function<void(Sel_Data*)>& act) {
    selection::testing::withWindow<Sel_Data>(
        "Sel_Data", [&] { selection::openSel_Data(m); }, act);
}

enum class Mode { DPR, DPM, FreeAfterDPR, FreeAfterDPM };

const char* modeName(Mode s) {
    switch (s) {
    case Mode::DPR: return "ДПР";
    case Mode::DPM: return "ДПМ";
    case Mode::FreeAfterDPR: return "arbitrary after ДПР";
    case Mode::FreeAfterDPM: return "arbitrary after ДПМ";
    }
    return "";
}

// What the window shows and holds in a mode, with the row k selected.
// `blank` is what the unticked marks show: empty after the load, one blank
// after a click on a mark.
void expectShows(Sel_Data* w, Mode mode, int row, int mtrSel, const QString& blank) {
    SCOPED_TRACE(modeName(mode));
    const bool free = mode == Mode::FreeAfterDPR || mode == Mode::FreeAfterDPM;
    const int ticked = free ? 2 : mode == Mode::DPR ? 0 : 1;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->Label6[i]->caption(), i == ticked ? Ticked : blank) << "Label6(" << i << ")";
    for (int k = 1; k <= 5; ++k) {
        auto* o = uitest::find<ui::OptionButton>(w, QString("Option%1").arg(k));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->value(), k == row) << "Option" << k;
        EXPECT_EQ(o->isEnabled(), !free) << "Option" << k;
        const QString name = free ? QString() : mode == Mode::DPR ? DPR[k - 1] : DPM[k - 1];
        EXPECT_EQ(w->Label7[k - 1]->caption(), name) << "Label7(" << k - 1 << ")";
    }
    EXPECT_EQ(w->MtrSel, mtrSel);
    EXPECT_EQ(w->Loc_Ser, mode == Mode::DPR || mode == Mode::FreeAfterDPR ? 0 : 5);
    EXPECT_EQ(w->Fr_Dm, free ? kv::True : kv::False);
}

bool sameParameters(const kv::Mtr_Par& a, const kv::Mtr_Par& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Sel_Data, FirstOpeningAfterStartUpShowsModelOneAndOkReloadsIt) {
    kv::Module1 m = startUp();
    m.par.Uh = 99;  // a reload of row 1 puts the catalogue value back
    withSel(m, [&](Sel_Data* w) {
        EXPECT_EQ(w->caption(), "Выбор исследуемого двигателя");
        expectShows(w, Mode::DPR, 1, 1, "");
        click(w, "Command1");
    });
    EXPECT_EQ(m.sel.MtrNum, 1);
    EXPECT_EQ(m.sel.MtrSer, 0);
    EXPECT_EQ(m.sel.MtrFree, kv::False);
    EXPECT_EQ(m.MtrName, "ДПР-2-Н1-01");
    EXPECT_TRUE(sameParameters(m.par, kv::Mtr_Cat[0].par));
}

// One row of the transition table: the committed selection that the window
// loads, one click, and the state that the click leads to.
struct Transition {
    const char* what;
    std::int16_t free;
    std::uint8_t ser;
    std::uint8_t num;
    const char* control;
    Mode to;
    int mtrSel;
};

void PrintTo(const Transition& t, std::ostream* os) { *os << t.what; }

class Sel_DataTransition : public ::testing::TestWithParam<Transition> {};

TEST_P(Sel_DataTransition, ClickThenOkCommitsWhatTheWindowShows) {
    const Transition& t = GetParam();
    kv::Module1 m = startUp();
    m.Set_Free(t.free);
    m.Set_Ser(t.ser);
    m.Load_Mtr(t.num);
    const kv::Mtr_Par before = m.par;
    const int row = (t.num - 1) % 5 + 1;
    const Mode from = t.free  ? (t.ser ? Mode::FreeAfterDPM : Mode::FreeAfterDPR)
                      : t.ser ? Mode::DPM
                              : Mode::DPR;
    const bool optionClick = QString(t.control).startsWith("Option");
    const bool optionTakes = optionClick && t.free == kv::False;

    withSel(m, [&](Sel_Data* w) {
        {
            SCOPED_TRACE("loaded");
            expectShows(w, from, row, t.num, "");
        }
        click(w, t.control);
        const int rowAfter = optionTakes ? QString(t.control).mid(6).toInt() : row;
        const bool markClick = QString(t.control).startsWith("Label6");
        expectShows(w, t.to, rowAfter, t.mtrSel, markClick ? " " : "");
        click(w, "Command1");
    });

    const bool free = t.to == Mode::FreeAfterDPR || t.to == Mode::FreeAfterDPM;
    EXPECT_EQ(m.sel.MtrFree, free ? kv::True : kv::False);
    EXPECT_EQ(m.sel.MtrSer, t.to == Mode::DPR || t.to == Mode::FreeAfterDPR ? 0 : 5);
    EXPECT_EQ(m.sel.MtrNum, t.mtrSel);
    if (free) {
        EXPECT_EQ(m.MtrName, "Произвольный");
        EXPECT_TRUE(sameParameters(m.par, before));
    } else {
        EXPECT_EQ(m.MtrName, kv::Mtr_Cat[t.mtrSel - 1].name);
        EXPECT_TRUE(sameParameters(m.par, kv::Mtr_Cat[t.mtrSel - 1].par));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryState, Sel_DataTransition,
    ::testing::Values(
        Transition{"ДПР row 3, mark ДПР: no change", 0, 0, 3, "Label6(0)", Mode::DPR, 3},
        Transition{"ДПР row 3, mark ДПМ: +5", 0, 0, 3, "Label6(1)", Mode::DPM, 8},
        Transition{"ДПР row 3, arbitrary mark", 0, 0, 3, "Label6(2)", Mode::FreeAfterDPR, 3},
        Transition{"ДПР row 3, Option5", 0, 0, 3, "Option5", Mode::DPR, 5},
        Transition{"ДПМ row 4, mark ДПР: -5", 0, 5, 9, "Label6(0)", Mode::DPR, 4},
        Transition{"ДПМ row 4, mark ДПМ: no change", 0, 5, 9, "Label6(1)", Mode::DPM, 9},
        Transition{"ДПМ row 4, arbitrary mark", 0, 5, 9, "Label6(2)", Mode::FreeAfterDPM, 9},
        Transition{"ДПМ row 4, Option1", 0, 5, 9, "Option1", Mode::DPM, 6},
        Transition{"arbitrary after ДПР row 2, mark ДПР", -1, 0, 2, "Label6(0)", Mode::DPR, 2},
        Transition{"arbitrary after ДПР row 2, mark ДПМ: +5", -1, 0, 2, "Label6(1)", Mode::DPM, 7},
        Transition{"arbitrary after ДПР row 2, arbitrary mark", -1, 0, 2, "Label6(2)", Mode::FreeAfterDPR, 2},
        Transition{"arbitrary after ДПР row 2, disabled Option4", -1, 0, 2, "Option4", Mode::FreeAfterDPR, 2},
        Transition{"arbitrary after ДПМ row 5, mark ДПР: -5", -1, 5, 10, "Label6(0)", Mode::DPR, 5},
        Transition{"arbitrary after ДПМ row 5, mark ДПМ", -1, 5, 10, "Label6(1)", Mode::DPM, 10},
        Transition{"arbitrary after ДПМ row 5, arbitrary mark", -1, 5, 10, "Label6(2)", Mode::FreeAfterDPM,
                   10},
        Transition{"arbitrary after ДПМ row 5, disabled Option1", -1, 5, 10, "Option1", Mode::FreeAfterDPM,
                   10},
        // Only the marks and the options react.
        Transition{"text ДПМ", 0, 0, 3, "Label4", Mode::DPR, 3},
        Transition{"text Произвольный тип", 0, 0, 3, "Label5", Mode::DPR, 3},
        Transition{"type name of row 5", 0, 0, 3, "Label7(4)", Mode::DPR, 3},
        Transition{"text ДПР", 0, 5, 9, "Label3", Mode::DPM, 9}));

TEST(Sel_Data, DpmThenOption3GivesModel8AndTheNextOpeningShowsIt) {
    kv::Module1 m = startUp();
    withSel(m, [&](Sel_Data* w) {
        click(w, "Label6(1)");
        click(w, "Option3");
        click(w, "Command1");
    });
    EXPECT_EQ(m.sel.MtrNum, 8);
    EXPECT_EQ(m.MtrName, "ДПМ-25-Н1-01");
    withSel(m, [&](Sel_Data* w) {
        expectShows(w, Mode::DPM, 3, 8, "");
        w->close();
    });
}

// A caption-less option reacts anywhere in its designed box, not only on its
// round indicator.
TEST(Sel_Data, AClickAnywhereInAnOptionsBoxSelectsIt) {
    kv::Module1 m = startUp();
    withSel(m, [&](Sel_Data* w) {
        auto* first = uitest::find<ui::OptionButton>(w, "Option1");
        auto* o = uitest::find<ui::OptionButton>(w, "Option3");
        ASSERT_EQ(o->size(), QSize(25, 17));
        const QPoint spots[] = {
            {o->width() - 1, 0}, {o->width() - 1, o->height() - 1}, {o->width() - 5, 8}, {0, 0}};
        for (const QPoint& at : spots) {
            SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
            uitest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 2, 8));
            ASSERT_TRUE(first->value());
            uitest::mouseClick(o, Qt::LeftButton, {}, at);
            EXPECT_TRUE(o->value());
            EXPECT_EQ(w->MtrSel, 3);
        }
        // Just beside the box nothing reacts.
        uitest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 2, 8));
        uitest::mouseClick(w, Qt::LeftButton, {}, o->geometry().topRight() + QPoint(2, 8));
        EXPECT_TRUE(first->value());
        EXPECT_EQ(w->MtrSel, 1);
        w->close();
    });
}

TEST(Sel_Data, ChangeOfSeriesKeepsTheRow) {
    kv::Module1 m = startUp();
    withSel(m, [&](Sel_Data* w) {
        click(w, "Label6(1)");
        click(w, "Option4");
        click(w, "Command1");
    });
    ASSERT_EQ(m.MtrName, "ДПМ-30-Н1-01/02");
    withSel(m, [&](Sel_Data* w) {
        click(w, "Label6(0)");
        click(w, "Command1");
    });
    EXPECT_EQ(m.sel.MtrNum, 4);
    EXPECT_EQ(m.MtrName, "ДПР-52-Н1-02");
    EXPECT_TRUE(sameParameters(m.par, kv::Mtr_Cat[3].par));
}

TEST(Sel_Data, ArbitraryTypeKeepsTheValuesAndLeavesTheRowForTheNextOpening) {
    for (const char* back : {"Label6(0)", "Label6(1)"}) {
        SCOPED_TRACE(back);
        kv::Module1 m = startUp();
        withSel(m, [&](Sel_Data* w) {
            click(w, "Label6(1)");
            click(w, "Option2");
            click(w, "Command1");
        });
        withSel(m, [&](Sel_Data* w) {
            click(w, "Label6(2)");
            click(w, "Command1");
        });
        EXPECT_EQ(m.MtrName, "Произвольный");
        EXPECT_TRUE(sameParameters(m.par, kv::Mtr_Cat[6].par));

        m.par.Uh = 5;  // typed for the arbitrary type
        withSel(m, [&](Sel_Data* w) {
            expectShows(w, Mode::FreeAfterDPM, 2, 7, "");
            click(w, back);
            click(w, "Command1");
        });
        const int model = back == std::string("Label6(0)") ? 2 : 7;
        EXPECT_EQ(m.sel.MtrNum, model);
        EXPECT_EQ(m.sel.MtrFree, kv::False);
        EXPECT_EQ(m.MtrName, kv::Mtr_Cat[model - 1].name);
        EXPECT_TRUE(sameParameters(m.par, kv::Mtr_Cat[model - 1].par));
    }
}

TEST(Sel_Data, CloseBoxCommitsNothing) {
    kv::Module1 m = startUp();
    const kv::Mtr_Drv drv = m.drv;
    withSel(m, [&](Sel_Data* w) {
        click(w, "Label6(1)");
        click(w, "Option5");
        click(w, "Label6(2)");
        w->close();
    });
    EXPECT_EQ(m.sel.MtrNum, 1);
    EXPECT_EQ(m.sel.MtrSer, 0);
    EXPECT_EQ(m.sel.MtrFree, kv::False);
    EXPECT_EQ(m.MtrName, "ДПР-2-Н1-01");
    EXPECT_TRUE(sameParameters(m.par, kv::Mtr_Cat[0].par));
    EXPECT_EQ(std::memcmp(&m.drv, &drv, sizeof drv), 0);
    withSel(m, [&](Sel_Data* w) {
        expectShows(w, Mode::DPR, 1, 1, "");
        w->close();
    });
}

// The designed places in twips; sizes the design leaves open are 0.
struct Place {
    const char* name;
    int left, top, width, height;
    const char* font;
    double points;
};

TEST(Sel_Data, ControlsStandAtTheirDesignedPlacesInTheirFonts) {
    const std::array<Place, 19> places = {{
        {"Label1", 960, 240, 0, 0, "MS Sans Serif", 9.75},
        {"Option1", 960, 840, 375, 255, nullptr, 0},
        {"Option2", 960, 1320, 375, 255, nullptr, 0},
        {"Option3", 960, 1800, 375, 255, nullptr, 0},
        {"Option4", 960, 2280, 375, 255, nullptr, 0},
        {"Option5", 960, 2760, 375, 255, nullptr, 0},
        {"Label7(0)", 1440, 840, 1815, 255, "MS Sans Serif", 9.75},
        {"Label7(1)", 1440, 1320, 1815, 255, "MS Sans Serif", 9.75},
        {"Label7(2)", 1440, 1800, 1815, 255, "MS Sans Serif", 9.75},
        {"Label7(3)", 1440, 2280, 1815, 255, "MS Sans Serif", 9.75},
        {"Label7(4)", 1440, 2760, 1815, 255, "MS Sans Serif", 9.75},
        {"Label2", 3840, 240, 0, 0, "MS Sans Serif", 9.75},
        {"Label6(0)", 3840, 960, 255, 255, "Symbol", 9.75},
        {"Label6(1)", 3840, 1560, 255, 255, "Symbol", 9.75},
        {"Label6(2)", 3840, 2760, 255, 255, "Symbol", 9.75},
        {"Label3", 4320, 960, 0, 0, "MS Sans Serif", 9.75},
        {"Label4", 4320, 1560, 0, 0, "MS Sans Serif", 9.75},
        {"Label5", 4320, 2760, 0, 0, "MS Sans Serif", 9.75},
        {"Command1", 2880, 3360, 1215, 495, "MS Sans Serif", 12},
    }};
    kv::Module1 m = startUp();
    withSel(m, [&](Sel_Data* w) {
        EXPECT_EQ(w->size(), QSize(ui::px(6945), ui::px(4080)));
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            QObject* c = control(w, p.name);
            if (!c) continue;
            const QRect g = uitest::geometry(c);
            EXPECT_EQ(g.topLeft(), QPoint(ui::px(p.left), ui::px(p.top)));
            if (p.width) EXPECT_EQ(g.size(), QSize(ui::px(p.width), ui::px(p.height)));
            // Texts without a designed size still fit in the window.
            EXPECT_LE(g.right(), w->width());
            if (p.font) {
                const auto* l = qobject_cast<ui::Label*>(c);
                const QFont f = l ? l->font() : static_cast<QWidget*>(c)->font();
                EXPECT_EQ(f.family(), ui::installedFace(p.font));
                EXPECT_EQ(f.pixelSize(), ui::pointsToPixels(p.points));
                EXPECT_TRUE(f.bold());
            }
        }
        const auto* line = uitest::find<ui::Line>(w, "Line1");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(QList<int>({line->X1(), line->Y1(), line->X2(), line->Y2()}),
                  QList<int>({3480, 360, 3480, 3120}));
        w->close();
    });
}

// A type name or a mark's text never needs more room than its label gives.
TEST(Sel_Data, EveryTextFitsItsLabel) {
    kv::Module1 m = startUp();
    for (const char* series : {"Label6(0)", "Label6(1)"}) {
        withSel(m, [&](Sel_Data* w) {
            click(w, series);
            for (auto* l : w->findChildren<ui::Label*>()) {
                SCOPED_TRACE(l->objectName().toStdString());
                const QFontMetrics fm(l->font());
                const QRect room = l->contentsRect();
                if (l->objectName().startsWith("Label6")) {  // the check sign inside the square
                    const QRect ink = fm.tightBoundingRect(l->caption());
                    EXPECT_LE(ink.width(), room.width());
                    EXPECT_LE(ink.height(), room.height());
                } else {
                    EXPECT_LE(fm.horizontalAdvance(l->caption()), room.width());
                    EXPECT_LE(fm.height(), room.height());
                }
            }
            w->close();
        });
    }
}

}  // namespace
