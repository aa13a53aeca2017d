#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "Controls.h"
#include "Form.h"
#include "GuiTest.h"

namespace {

class Blank : public ui::Form {
public:
    Blank() : ui::Form("Blank", ui::Border::FixedToolWindow) { setClientTwips(0, 0, 6000, 3000); }
};

TEST(OptionButton, OneGroupPerWindowAndClickOnlyFromTheUser) {
    Blank f;
    ui::OptionButton* o[3];
    for (int i = 0; i < 3; ++i)
        o[i] = new ui::OptionButton(&f, QStringLiteral("Option%1").arg(i + 1), 120, 120 + 480 * i, 375, 255);
    f.show();
    QSignalSpy clicks(o[2], &ui::OptionButton::Click);
    o[0]->setValue(true);
    QTest::mouseClick(o[2], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(o[0]->value());
    EXPECT_FALSE(o[1]->value());
    EXPECT_TRUE(o[2]->value());
    EXPECT_EQ(clicks.count(), 1);
    o[1]->setValue(true);
    EXPECT_FALSE(o[2]->value());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(f.findChild<ui::OptionButton*>("Option2"), o[1]);
}

TEST(Label, ClickDoubleClickAndMouseMoveWithButtons) {
    Blank f;
    auto* l = new ui::Label(&f, "Label6", 1500, 1500, 1500, 750, 1);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(l->objectName(), "Label6(1)");
    EXPECT_EQ(l->geometry(), QRect(100, 100, 100, 50));
    QSignalSpy click(l, &ui::Label::Click), dbl(l, &ui::Label::DblClick), move(l, &ui::Label::MouseMove);
    // Moves with no button down come while the pointer is over the label,
    // also a second one to the same spot; with buttons held they go to the
    // label pressed on, also outside it.
    struct Row {
        std::vector<Qt::MouseButton> held;
        int Button;
        QPoint at;
    } rows[] = {{{}, 0, {10, 20}},
                {{}, 0, {10, 20}},
                {{Qt::LeftButton}, 1, {10, 20}},
                {{Qt::RightButton}, 2, {-50, 20}},
                {{Qt::LeftButton, Qt::MiddleButton}, 5, {10, 20}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Button);
        for (Qt::MouseButton b : r.held) uitest::mousePress(l, b, {}, QPoint(5, 5));
        uitest::mouseMove(l, r.at);
        ASSERT_GE(move.count(), 1);
        const auto args = move.takeLast();
        EXPECT_EQ(args.at(0).toInt(), r.Button);
        EXPECT_FLOAT_EQ(args.at(2).toFloat(), r.at.x() * 15.0f);
        EXPECT_FLOAT_EQ(args.at(3).toFloat(), 300.0f);
        for (Qt::MouseButton b : r.held) uitest::mouseRelease(l, b, {}, QPoint(5, 5));
    }
    click.clear();
    uitest::mouseClick(l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(click.count(), 1);
    // Pressed on the label, released outside it: no click.
    uitest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
    uitest::mouseRelease(l, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(click.count(), 1);
    uitest::mouseDClick(l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dbl.count(), 1);
    // The double-click leaves no button held.
    uitest::mouseMove(l, QPoint(10, 20));
    ASSERT_GE(move.count(), 1);
    EXPECT_EQ(move.takeLast().at(0).toInt(), 0);
}

// Windowless controls lie beneath the windowed ones whatever their order; the
// mouse reaches the topmost shown label under it, through images, lines and
// shapes, and the label's pointer shows over it.
TEST(Label, MouseGoesToTheTopmostShownLabelThroughPicturesAndLines) {
    Blank f;
    auto* low = new ui::Label(&f, "Label1", 0, 0, 3000, 1500);
    auto* high = new ui::Label(&f, "Label2", 750, 0, 3000, 1500);
    auto* box = new ui::TextBox(&f, "Text1", 1500, 0, 1500, 1500);
    auto* cover = new ui::Label(&f, "Label3", 1500, 0, 750, 750);
    cover->setBackColor(0x000000FF);
    auto* img = new ui::Image(&f, "Image1", 0, 0, 6000, 3000);
    new ui::Shape(&f, "Shape1", 0, 0, 6000, 3000);
    high->setCursor(Qt::CrossCursor);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QSignalSpy lowClick(low, &ui::Label::Click), highClick(high, &ui::Label::Click);
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(highClick.count(), 1);
    EXPECT_EQ(lowClick.count(), 0);
    high->hide();
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(lowClick.count(), 1);
    high->show();
    uitest::mouseMove(&f, QPoint(60, 20));
    EXPECT_EQ(f.cursor().shape(), Qt::CrossCursor);
    uitest::mouseMove(&f, QPoint(30, 20));
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
    // The text box covers the red label created after it.
    EXPECT_NE(f.grab().toImage().pixelColor(110, 10), QColor(255, 0, 0));
    EXPECT_TRUE(box->isVisible());
    delete img;  // a control that goes leaves its window's list
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(highClick.count(), 2);
}

TEST(Label, PlainTextWrappedAndColoured) {
    Blank f;
    auto* l = new ui::Label(&f, "Label1", 0, 0, 1500, 750);
    l->setCaption("<b>x</b>");
    l->setForeColor(0x000000FF);
    l->setBackColor(0x0000FFFF);
    EXPECT_TRUE(l->wordWrap());
    f.show();
    // Shown as typed, not as markup: "<b>x</b>" takes more room than "x".
    const QImage img = uitest::grab(l);
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), QColor(255, 255, 0));
    int right = 0;
    bool red = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y) != QColor(255, 255, 0)) right = std::max(right, x);
            red |= img.pixelColor(x, y) == QColor(255, 0, 0);
        }
    EXPECT_TRUE(red);
    EXPECT_GT(right, QFontMetrics(l->font()).horizontalAdvance("x") * 3);
    EXPECT_TRUE(l->describe().contains("caption=\"<b>x</b>\""));
}

TEST(TextBox, EnterGivesKeyAscii13) {
    Blank f;
    auto* t1 = new ui::TextBox(&f, "Text1", 120, 120, 1200, 285);
    f.show();
    f.activateWindow();
    t1->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return t1->hasFocus(); }));
    QSignalSpy keys(t1, &ui::TextBox::KeyPress);
    QTest::keyClicks(t1, "1a");
    QTest::keyClick(t1, Qt::Key_Return);
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.at(0).at(0).toInt(), '1');
    EXPECT_EQ(keys.at(2).at(0).toInt(), 13);
    EXPECT_EQ(t1->text(), "1a");
}

// Only the user leaves a box: the program placing the focus, or another
// window taking the activation and giving it back, is no lost focus.
TEST(TextBox, LostFocusComesWhenTheUserLeavesTheBox) {
    struct Row {
        const char* how;
        std::function<void(ui::TextBox* from, ui::TextBox* to)> leave;
        int lost;
    };
    const Row rows[] = {
        {"Tab", [](ui::TextBox* from, ui::TextBox*) { QTest::keyClick(from, Qt::Key_Tab); }, 1},
        {"Shift+Tab",
         [](ui::TextBox* from, ui::TextBox*) { QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier); },
         1},
        {"mouse", [](ui::TextBox*, ui::TextBox* to) { QTest::mouseClick(to, Qt::LeftButton); }, 1},
        {"program", [](ui::TextBox*, ui::TextBox* to) { to->setFocus(); }, 0},
        {"another window",
         [](ui::TextBox* from, ui::TextBox*) {
             uitest::onModal("Blank", [](QWidget* w) {
                 ASSERT_TRUE(QTest::qWaitForWindowActive(w));
                 w->close();
             });
             ui::Form::show<Blank>();
             ASSERT_TRUE(QTest::qWaitFor([&] { return from->hasFocus(); }));
         },
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        Blank f;
        auto* t1 = new ui::TextBox(&f, "Text1", 120, 120, 1200, 285);
        auto* t2 = new ui::TextBox(&f, "Text2", 120, 600, 1200, 285);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        t1->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t1->hasFocus(); }));
        QSignalSpy lost(t1, &ui::TextBox::LostFocus);
        r.leave(t1, t2);
        EXPECT_EQ(lost.count(), r.lost);
    }
}

TEST(Shape, WidthChangesKeepTheLeftEdge) {
    Blank f;
    auto* s = new ui::Shape(&f, "Shape2", 240, 840, 15, 255);
    s->setFill(0);
    s->setNoBorder();
    s->setWidthTwips(723.0f);
    EXPECT_EQ(s->geometry(), QRect(16, 56, 48, 17));
    EXPECT_FLOAT_EQ(s->widthTwips(), 723.0f);
    s->setWidthTwips(NAN);
    EXPECT_EQ(s->width(), 0);
}

TEST(Line, EndPointsReadableAndWideLinesCoverTheirWidth) {
    Blank f;
    f.setBackColor(0x00C0C0C0);
    auto* l = new ui::Line(&f, "Line1", 600, 1500, 3000, 1500, 0x00000000, 2);
    auto* v = new ui::Line(&f, "Line2", 4500, 150, 4500, 1500, 0x000000FF, 1);
    EXPECT_EQ(l->X2(), 3000);
    EXPECT_EQ(v->Y2(), 1500);
    f.show();
    const QImage img = f.grab().toImage();
    EXPECT_EQ(img.pixelColor(40, 100), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(40, 101), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(40, 102), QColor(192, 192, 192));
    EXPECT_EQ(img.pixelColor(300, 50), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(301, 50), QColor(192, 192, 192));
}

}  // namespace

namespace {

TEST(Label, BreaksLinesOnlyAtBlanks) {
    Blank f;
    auto* whole = new ui::Label(&f, "Label1", 0, 0, 855, 495);
    auto* first = new ui::Label(&f, "Label2", 1500, 0, 855, 495);
    for (ui::Label* l : {whole, first}) l->setDesignFont("MS Sans Serif", 9.75, true, true);
    whole->setCaption("n , об/мин");
    first->setCaption("n ,");
    EXPECT_EQ(whole->caption(), "n , об/мин");
    EXPECT_EQ(whole->text(), "n , об/мин");
    // The first line shows "n ," alone: "об/мин" moves down whole.
    const int lineHeight = QFontMetrics(whole->font()).height();
    const QImage a = uitest::grab(whole).copy(0, 0, whole->width(), lineHeight);
    const QImage b = uitest::grab(first).copy(0, 0, first->width(), lineHeight);
    EXPECT_EQ(a, b);
    EXPECT_NE(uitest::grab(whole), uitest::grab(first));
}

}  // namespace

namespace {

// The toolkit's own texts are Russian whatever the locale: a text box's menu.
TEST(TextBox, ContextMenuInRussian) {
    Blank f;
    auto* t = new ui::TextBox(&f, "Text1", 120, 120, 1200, 285);
    std::unique_ptr<QMenu> menu(t->createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    for (QString& x : texts) x = x.section('\t', 0, 0);
    EXPECT_EQ(texts, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                  "В&ставить", "Удалить", "Выделить всё"}));
}

}  // namespace
