// The technical data window, driven with real clicks and keys on the
// offscreen platform.

#include "Tech_Data.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "Controls.h"
#include "NumberText.h"
#include "Open.h"
#include "Selection_testing.h"
#include "Twips.h"

namespace {

using selection::Tech_Data;
using selection::testing::click;
using selection::testing::control;
using selection::testing::startUp;

const std::array<QString, 10> BoxNames = {"Uht",   "P2ht", "nht", "Mht", "Iht",
                                          "KPDht", "I0t",  "Mst", "Utt", "dUsht"};
constexpr std::array<double kv::Mtr_Par::*, 10> Members = {
    &kv::Mtr_Par::Uh,   &kv::Mtr_Par::P2h, &kv::Mtr_Par::nh, &kv::Mtr_Par::Mh, &kv::Mtr_Par::Ih,
    &kv::Mtr_Par::KPDh, &kv::Mtr_Par::I0,  &kv::Mtr_Par::Ms, &kv::Mtr_Par::Ut, &kv::Mtr_Par::dUsh};

void withTech(kv::Module1& m, const std::function<void(Tech_Data*)>& act) {
    selection::testing::withWindow<Tech_Data>(
        "Tech_Data", [&] { selection::openTech_Data(m); }, act);
}

ui::TextBox* box(QWidget* w, const QString& name) { return static_cast<ui::TextBox*>(control(w, name)); }

// Replaces the text of a box as a user does: click into it, select all, type.
void type(QWidget* w, const QString& name, const QString& text) {
    ui::TextBox* t = box(w, name);
    if (!t) return;
    click(w, name);
    QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(t, Qt::Key_Backspace);
    // Qt Test maps only Latin-1 characters to keys; a Cyrillic letter goes
    // as a key event that carries its text, as a keyboard layout sends it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(t, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList texts(QWidget* w) {
    QStringList all;
    for (const QString& n : BoxNames) all << box(w, n)->text();
    return all;
}

bool same(const kv::Mtr_Par& a, const kv::Mtr_Par& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const kv::Mtr_Drv& a, const kv::Mtr_Drv& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The arbitrary type, starting from the values of model 1.
kv::Module1 arbitrary() {
    kv::Module1 m = startUp();
    m.Set_Free(kv::True);
    m.Set_Ser(0);
    m.Load_Mtr(1);
    return m;
}

TEST(Tech_Data, AfterStartUpShowsModelOneLockedAndOkChangesNothing) {
    kv::Module1 m = startUp();
    withTech(m, [&](Tech_Data* w) {
        EXPECT_EQ(w->caption(), "Технические данные исследуемого ЛАНС (справочные)");
        EXPECT_EQ(texts(w), QStringList({" 12", "0 .925", " 9000", "0 .981", "0 .121", " 63.7", "0 .023",
                                         " 4.91", "0 .8", "0 .2"}));
        for (const QString& n : BoxNames) EXPECT_TRUE(box(w, n)->locked()) << n.toStdString();
        EXPECT_EQ(w->Label22->caption(), "ДПР-2-Н1-01");
        EXPECT_EQ(w->Label16->caption(), "мН\u2022м");
        EXPECT_EQ(w->Label18->caption(), "мН\u2022м");
        // A locked box takes no typing.
        QTest::keyClicks(box(w, "Uht"), "7");
        EXPECT_EQ(box(w, "Uht")->text(), " 12");
        click(w, "Command1");
    });
    EXPECT_TRUE(same(m.par, kv::Mtr_Cat[0].par));
    EXPECT_EQ(m.MtrName, "ДПР-2-Н1-01");
}

TEST(Tech_Data, EveryCatalogueMotorReadsBackBitForBit) {
    for (std::uint8_t k = 1; k <= 10; ++k) {
        SCOPED_TRACE(kv::Mtr_Cat[k - 1].name);
        kv::Module1 m = startUp();
        m.Set_Free(kv::False);
        m.Set_Ser(k > 5 ? 5 : 0);
        m.Load_Mtr(k);
        kv::Module1 expected = m;
        expected.Calc_Drv();
        m.drv = {};
        withTech(m, [&](Tech_Data* w) {
            EXPECT_EQ(w->Label22->caption().toStdString(), kv::Mtr_Cat[k - 1].name);
            click(w, "Command1");
        });
        EXPECT_TRUE(same(m.par, kv::Mtr_Cat[k - 1].par));
        EXPECT_TRUE(same(m.drv, expected.drv)) << "the OK recomputes the derived quantities";
    }
}

// The OK reads the locked boxes as well: what is stored is what was shown,
// 15 significant digits.
TEST(Tech_Data, OkStoresWhatTheLockedBoxesShow) {
    kv::Module1 m = startUp();
    m.par.nh = 0.1 + 0.2;  // 0.30000000000000004
    withTech(m, [&](Tech_Data* w) {
        EXPECT_EQ(box(w, "nht")->text(), "0 .3");
        click(w, "Command1");
    });
    EXPECT_EQ(m.par.nh, 0.3);
}

struct Typed {
    const char* box;
    const char* text;
    double stored;
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.box << " <- \"" << t.text << "\""; }

class Tech_DataReading : public ::testing::TestWithParam<Typed> {};

TEST_P(Tech_DataReading, ArbitraryTypeStoresWhatTheReadingRuleTakes) {
    const Typed& t = GetParam();
    kv::Module1 m = arbitrary();
    kv::Mtr_Par expected = m.par;
    const auto row = std::find(BoxNames.begin(), BoxNames.end(), t.box) - BoxNames.begin();
    expected.*Members[row] = t.stored;

    withTech(m, [&](Tech_Data* w) {
        EXPECT_EQ(w->Label22->caption(), "Произвольный");
        for (const QString& n : BoxNames) EXPECT_FALSE(box(w, n)->locked()) << n.toStdString();
        type(w, t.box, QString::fromUtf8(t.text));
        click(w, "Command1");
    });
    EXPECT_TRUE(same(m.par, expected)) << "the nine other values read back unchanged";
    kv::Module1 derived = m;
    derived.Calc_Drv();
    EXPECT_TRUE(same(m.drv, derived.drv)) << "derived quantities recomputed at once";
    EXPECT_EQ(m.MtrName, "Произвольный");
    EXPECT_EQ(m.sel.MtrFree, kv::True);
}

INSTANTIATE_TEST_SUITE_P(Cases, Tech_DataReading,
                         ::testing::Values(Typed{"nht", "12 000", 12000}, Typed{"Uht", "1,5", 1},
                                           Typed{"Uht", "12 В", 12}, Typed{"P2ht", "", 0},
                                           Typed{"KPDht", "нет", 0}, Typed{"Utt", "-3", -3},
                                           Typed{"Mst", " 1e2", 100}, Typed{"Iht", "0 .5", 0.5},
                                           Typed{"dUsht", "-.25", -0.25},
                                           Typed{"I0t", "0.123456789012345678", 0.123456789012345678}));

TEST(Tech_Data, TypedValuesSurviveTheNextOpening) {
    kv::Module1 m = arbitrary();
    withTech(m, [&](Tech_Data* w) {
        type(w, "Mht", "1.23456789012345");
        type(w, "Utt", "-2");
        click(w, "Command1");
    });
    const kv::Mtr_Par first = m.par;
    EXPECT_EQ(m.par.Mh, 1.23456789012345);
    withTech(m, [&](Tech_Data* w) {
        EXPECT_EQ(box(w, "Mht")->text(), " 1.23456789012345");
        EXPECT_EQ(box(w, "Utt")->text(), "-2");
        click(w, "Command1");
    });
    EXPECT_TRUE(same(m.par, first));
}

TEST(Tech_Data, CloseBoxDiscardsWhatWasTyped) {
    kv::Module1 m = arbitrary();
    const kv::Mtr_Par before = m.par;
    m.drv = {};  // not recomputed by a closing
    withTech(m, [&](Tech_Data* w) {
        type(w, "Uht", "24");
        w->close();
    });
    EXPECT_TRUE(same(m.par, before));
    EXPECT_TRUE(same(m.drv, kv::Mtr_Drv{}));
    withTech(m, [&](Tech_Data* w) {
        EXPECT_EQ(box(w, "Uht")->text(), " 12");
        w->close();
    });
}

// Values for which the motor equations are not defined: the window keeps
// every box as typed, says which quantity is at fault and gives its box the
// focus, where the user types next.
struct Undefined {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* message;
    const char* focus;
};

void PrintTo(const Undefined& u, std::ostream* os) { *os << u.what; }

class Tech_DataRefusal : public ::testing::TestWithParam<Undefined> {};

TEST_P(Tech_DataRefusal, StoresNothingWarnsAndKeepsTheTyping) {
    const Undefined& u = GetParam();
    kv::Module1 m = arbitrary();
    const kv::Mtr_Par par = m.par;
    const kv::Mtr_Drv drv = m.drv;
    bool warned = false;
    withTech(m, [&](Tech_Data* w) {
        for (const auto& [name, text] : u.typed) type(w, name, QString::fromUtf8(text));
        const QStringList typed = texts(w);

        uitest::onModal("Err_Data", [&](QWidget* e) {
            warned = true;
            EXPECT_EQ(e->windowTitle(), "Неправильно заданы параметры!");
            auto* message = uitest::find<ui::Label>(e, "Label1");
            if (!message) {
                ADD_FAILURE() << "no message";
                e->close();
                return;
            }
            EXPECT_EQ(message->caption(), QString::fromUtf8(u.message));
            // The whole message shows: wrapped at words, within the label.
            const QRect room = message->contentsRect();
            const QRect needed = QFontMetrics(message->font())
                                     .boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                                   Qt::TextWordWrap | Qt::AlignHCenter, message->caption());
            EXPECT_LE(needed.width(), room.width());
            EXPECT_LE(needed.height(), room.height());
            EXPECT_LE(message->geometry().right(), e->width());
            click(e, "Command1");
        });
        click(w, "Command1");
        uitest::settle();

        EXPECT_TRUE(warned);
        EXPECT_FALSE(w->isUnloaded());
        EXPECT_EQ(texts(w), typed);
        EXPECT_TRUE(same(m.par, par));
        EXPECT_TRUE(same(m.drv, drv));
        ui::TextBox* refused = box(w, u.focus);
        EXPECT_TRUE(QTest::qWaitFor([&] { return refused->hasFocus(); })) << "focus on " << u.focus;
        QTest::keyClick(w->windowHandle(), Qt::Key_7);
        EXPECT_TRUE(refused->text().endsWith('7'));
        w->close();
    });
    EXPECT_TRUE(same(m.par, par));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tech_DataRefusal,
    ::testing::Values(
        Undefined{"Mh = 0", {{"Mht", "0"}}, "Номинальный момент на валу не может быть равен нулю!", "Mht"},
        Undefined{"Ms = 0", {{"Mst", ""}}, "Пусковой момент не может быть равен нулю!", "Mst"},
        Undefined{"Ms = Mh",
                  {{"Mst", "0.981"}},
                  "Пусковой момент не может быть равен номинальному моменту на валу!",
                  "Mst"},
        Undefined{"Uh = dUsh",
                  {{"Uht", "0 .2"}},
                  "Номинальное напряжение питания не может быть равно падению напряжения под парой щеток!",
                  "Uht"},
        Undefined{"Uh = Ut",
                  {{"Utt", "12"}},
                  "Номинальное напряжение питания не может быть равно напряжению трогания!",
                  "Uht"},
        Undefined{"value beyond a double",
                  {{"nht", "1e999"}},
                  "Недопустимо большое число в поле «Номинальная частота вращения»!",
                  "nht"},
        Undefined{"negative value beyond a double",
                  {{"KPDht", "-1e400"}},
                  "Недопустимо большое число в поле «КПД в номинальном режиме работы»!",
                  "KPDht"},
        Undefined{"n_0 overflows",
                  {{"nht", "1e308"}},
                  "Частота вращения идеального холостого хода не вычисляется при этих значениях!",
                  "nht"},
        Undefined{
            "Is overflows", {{"Iht", "1e308"}}, "Пусковой ток не вычисляется при этих значениях!", "Iht"},
        Undefined{"It overflows",
                  {{"Utt", "1e308"}, {"Uht", "0.3"}},
                  "Ток при напряжении трогания не вычисляется при этих значениях!",
                  "Utt"}));

TEST(Tech_Data, RefusedValuesCanBeMendedAndStored) {
    kv::Module1 m = arbitrary();
    withTech(m, [&](Tech_Data* w) {
        type(w, "Uht", "27");
        type(w, "Mst", "0.981");
        uitest::onModal("Err_Data", [](QWidget* e) { e->close(); });
        click(w, "Command1");
        uitest::settle();
        ASSERT_FALSE(w->isUnloaded());
        type(w, "Mst", "-4");
        click(w, "Command1");
    });
    EXPECT_EQ(m.par.Uh, 27);
    EXPECT_EQ(m.par.Ms, -4);
    kv::Module1 derived = m;
    derived.Calc_Drv();
    EXPECT_TRUE(same(m.drv, derived.drv));
}

// One row of the window: caption, symbol, box and unit in twips, texts exact.
struct Row {
    const char* caption;
    int captionLeft;
    const char* text;
    const char* letter;
    const char* letterText;
    const char* sub;
    int subLeft;
    const char* subText;
    const char* box;
    const char* unit;
    const char* unitText;
};

TEST(Tech_Data, RowsStandAtTheirDesignedPlacesWithTheirTexts) {
    const std::array<Row, 10> rows = {{
        {"Label6", 480, " Номинальное напряжение питания", "Label23", "U", "Label24", 4920, "Н", "Uht",
         "Label12", "В"},
        {"Label2", 480, "      Номинальная мощность на валу", "Label27", "P", "Label28", 4920, "2Н", "P2ht",
         "Label14", "Вт"},
        {"Label3", 480, "     Номинальная частота вращения", "Label30", "n", "Label31", 4920, "Н", "nht",
         "Label15", "об/мин"},
        {"Label4", 480, "         Номинальный момент на валу", "Label32", "M", "Label33", 5040, "Н", "Mht",
         "Label16", "мН•м"},
        {"Label1", 2040, "      Номинальный ток", "Label5", "I", "Label11", 4800, "Н", "Iht", "Label42", "А"},
        {"Label13", 240, "   КПД в номинальном режиме работы", "Label25", "η", "Label26", 4920, "Н", "KPDht",
         "Label43", "%"},
        {"Label7", 1920, "     Ток холостого хода", "Label34", "I", "Label35", 4800, "O", "I0t", "Label17",
         "А"},
        {"Label8", 480, "                                   Пусковой момент", "Label36", "M", "Label37", 5040,
         "П", "Mst", "Label18", "мН•м"},
        {"Label9", 1680, "      Напряжение трогания ", "Label38", "U", "Label39", 4920, "Т", "Utt", "Label19",
         "В"},
        {"Label10", 120, " Падение напряжения под парой щеток", "Label29", "U", "Label41", 4920, "Щ", "dUsht",
         "Label20", "В"},
    }};
    kv::Module1 m = startUp();
    withTech(m, [&](Tech_Data* w) {
        EXPECT_EQ(w->size(), QSize(ui::px(8280), ui::px(5895)));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            SCOPED_TRACE(row.box);
            const int top = 240 + 480 * static_cast<int>(r);
            auto* caption = uitest::find<ui::Label>(w, row.caption);
            auto* letter = uitest::find<ui::Label>(w, row.letter);
            auto* sub = uitest::find<ui::Label>(w, row.sub);
            auto* unit = uitest::find<ui::Label>(w, row.unit);
            ui::TextBox* b = box(w, row.box);
            ASSERT_TRUE(caption && letter && sub && unit && b);

            EXPECT_EQ(caption->caption(), QString::fromUtf8(row.text));
            EXPECT_EQ(caption->x(), ui::px(row.captionLeft));
            EXPECT_EQ(caption->geometry().right() + 1, ui::px(4575));
            // The caption, blanks and all, is not cut.
            EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->caption()),
                      caption->contentsRect().width());

            EXPECT_EQ(letter->caption(), QString::fromUtf8(row.letterText));
            EXPECT_EQ(letter->pos(), QPoint(ui::px(4680), ui::px(top - 120)));
            EXPECT_EQ(letter->font().pixelSize(), ui::pointsToPixels(18));
            EXPECT_EQ(sub->caption(), QString::fromUtf8(row.subText));
            EXPECT_EQ(sub->pos(), QPoint(ui::px(row.subLeft), ui::px(top + 120)));

            EXPECT_EQ(b->geometry(), QRect(ui::px(5400), ui::px(top), ui::px(1215), ui::px(285)));
            EXPECT_EQ(b->font(), w->font());
            EXPECT_EQ(unit->caption(), QString::fromUtf8(row.unitText));
            EXPECT_EQ(unit->x(), ui::px(6840));
        }
        EXPECT_EQ(w->Label25->font().family(), ui::installedFace("Symbol"));
        EXPECT_EQ(w->Label23->font().family(), ui::installedFace("MS Serif"));
        EXPECT_EQ(w->Label24->font().pixelSize(), ui::pointsToPixels(8.25));
        EXPECT_EQ(w->Label41->font(), w->font()) << "Щ has no font of its own";
        EXPECT_EQ(w->Label40->caption(), "Δ");
        EXPECT_EQ(w->Label40->pos(), QPoint(ui::px(4560), ui::px(4560)));
        EXPECT_EQ(w->Label40->font().pixelSize(), ui::pointsToPixels(9.75));
        EXPECT_EQ(w->Label21->caption(), "Текущий тип двигателя:");
        EXPECT_EQ(w->Label21->pos(), QPoint(ui::px(480), ui::px(5280)));
        EXPECT_EQ(w->Label22->geometry(), QRect(ui::px(3360), ui::px(5280), ui::px(2055), ui::px(255)));
        EXPECT_EQ(w->Command1->geometry(), QRect(ui::px(5760), ui::px(5280), ui::px(1455), ui::px(375)));
        EXPECT_EQ(QList<int>({w->Line1->X1(), w->Line1->Y1(), w->Line1->X2(), w->Line1->Y2()}),
                  QList<int>({120, 5040, 7320, 5040}));
        w->close();
    });
}

}  // namespace
