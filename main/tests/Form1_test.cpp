#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "Controls.h"
#include "Form.h"
#include "Form1.h"
#include "GuiTest.h"
#include "Services.h"

namespace {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        ui::setEndProgramHook([this] { ++ends; });
        form = std::make_unique<Form1>(m);
        form->Load();
    }
    void TearDown() override { ui::setEndProgramHook({}); }

    QMenuBar* bar() const { return form->menuBar(); }

    // The main window has the input, as the access keys need.
    bool mainWindowActive() {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    // A click on an item of the menu bar, as the mouse gives it.
    void click(QAction* top) {
        QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->actionGeometry(top).center());
    }
    // The access key of a top item with Alt, as a keyboard layout delivers a Cyrillic letter.
    void accessKey(char16_t letter) {
        const QChar c(letter);
        QTest::sendKeyEvent(QTest::Click, form.get(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::AltModifier);
    }
    // An item of a submenu: its menu opened by a click on the bar, then a click on the item.
    void choose(QMenu* menu, QAction* item) {
        click(menu->menuAction());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Answers the exit question with the given button, or with Enter when none is given.
    void answerExit(std::optional<QMessageBox::StandardButton> button) {
        bool answered = false;
        uitest::onModal("MsgBox", [&, button](QWidget* w) {
            answered = true;
            auto* box = static_cast<QMessageBox*>(w);
            asked = box->text();
            title = box->windowTitle();
            icon = box->icon();
            defaultIsYes = box->defaultButton() == box->button(QMessageBox::Yes);
            buttons = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
            if (button)
                QTest::mouseClick(box->button(*button), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        click(form->mnuExit);
        // The question's show returns inside one turn of the event loop, with the handler;
        // the step above gives up first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered && !uitest::activeModal(); }, 15000));
    }

    kv::Module1 m;
    std::unique_ptr<Form1> form;
    int ends = 0;
    QString asked, title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool defaultIsYes = false;
};

TEST_F(Form1Test, StartUpLoadsModelOneAndArmsTheHiddenWindow) {
    EXPECT_EQ(m.MM_Allow, -1);
    EXPECT_EQ(m.sel.MtrFree, 0);
    EXPECT_EQ(m.sel.MtrSer, 0);
    EXPECT_EQ(m.sel.MtrNum, 1);
    EXPECT_EQ(m.MtrName, "ДПР-2-Н1-01");
    EXPECT_EQ(std::memcmp(&m.par, &kv::Mtr_Cat[0].par, sizeof m.par), 0);
    EXPECT_NEAR(m.drv.n_0, 11247.1, 0.1);
    EXPECT_NEAR(m.drv.Is, 0.513499, 1e-6);
    EXPECT_NEAR(m.drv.It, 0.0261101, 1e-7);
    EXPECT_EQ(m.MM_Date, 0);
    EXPECT_EQ(m.MM_Clicks, 0);
    EXPECT_EQ(m.MM_Step, 0);
    EXPECT_EQ(m.win.Chrct_Sel, 0);
    EXPECT_EQ(m.win.Sch_Ser, 0);
}

TEST_F(Form1Test, WindowCaptionBlueClientAreaAndIcon) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Кварилон  \" Исследование характеристик ЛАНС \""));
    QWidget* client = form->centralWidget();
    EXPECT_EQ(client->size(), QSize(677, 409));
    const QImage img = client->grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(676, 408), QColor(0, 0, 255));
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->windowIcon().availableSizes().value(0), QSize(32, 32));
    // The main window alone has a sizable border and a task-bar entry.
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::Tool));
}

TEST_F(Form1Test, MenuTreeWithCaptionsAndAccessKeysInOrder) {
    struct Item {
        const char* name;
        const char* caption;
        const char* parent;
    };
    const Item expected[] = {
        {"mnuKonst", "&Конструкция", ""},
        {"MnuDPR", "Серия ДП&Р", "mnuKonst"},
        {"MnuDPM", "Серия ДП&М", "mnuKonst"},
        {"mnuParam", "&Параметры", ""},
        {"smnuSel", "&Выбор двигателя", "mnuParam"},
        {"sep", "", "mnuParam"},
        {"smnuTECH", "&Технические данные ЛАНС", "mnuParam"},
        {"mnuSchem", "&Схема", ""},
        {"mnuHarak", "&Эксперимент", ""},
        {"mnuGraph", "&Характеристики", ""},
        {"smnuRab", "&Рабочие характеристики", "mnuGraph"},
        {"smnuMec", "&Механические характеристики", "mnuGraph"},
        {"smnuReg", "Р&егулировочные характеристики", "mnuGraph"},
        {"mnuAbout", "&О Программе", ""},
        {"mnuExit", "&Выход", ""},
    };
    std::vector<std::string> seen;
    for (QAction* top : form->menuBar()->actions()) {
        const QString name = top->menu() ? top->menu()->objectName() : top->objectName();
        seen.push_back(name.toStdString() + "|" + top->text().toStdString() + "|");
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                seen.push_back(a->objectName().toStdString() + "|" + a->text().toStdString() + "|" +
                               name.toStdString());
    }
    std::vector<std::string> want;
    for (const auto& e : expected) want.push_back(std::string(e.name) + "|" + e.caption + "|" + e.parent);
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(form->sep->isSeparator());
}

TEST_F(Form1Test, AccessKeyOpensTheExitQuestionAndNoChangesNothing) {
    ASSERT_TRUE(mainWindowActive());
    const kv::Module1 before = m;
    int questions = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        uitest::onModal("MsgBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            asked = box->text();
            ++questions;
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        // Alt+В: "&Выход"; the second round shows the main window has the input back.
        accessKey(u'в');
        EXPECT_TRUE(QTest::qWaitFor([&] { return questions == round + 1 && !uitest::activeModal(); }, 15000));
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(asked, QStringLiteral("  Вы хотите закончить работу?  "));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(std::memcmp(&m.par, &before.par, sizeof m.par), 0);
    EXPECT_EQ(m.MtrName, before.MtrName);
    EXPECT_EQ(m.sel.MtrNum, before.sel.MtrNum);
    EXPECT_EQ(m.MM_Allow, before.MM_Allow);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Form1Test, ExitQuestionAnsweredYesOrEnterEndsTheProgram) {
    answerExit(QMessageBox::Yes);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(asked, QStringLiteral("  Вы хотите закончить работу?  "));
    EXPECT_EQ(title, QStringLiteral("Выход"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(defaultIsYes);
    // In Russian whatever the locale the tests run under, with their access keys.
    EXPECT_EQ(buttons, QStringList({"&Да", "&Нет"}));
    answerExit(std::nullopt);  // Enter takes the default button
    EXPECT_EQ(ends, 2);
    answerExit(QMessageBox::No);
    EXPECT_EQ(ends, 2);
}

TEST_F(Form1Test, CloseBoxEndsWithoutTheQuestion) {
    bool asked = false;
    int looks = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, form.get(), [&] {
        ++looks;
        if (QWidget* w = uitest::activeModal()) {
            asked = true;
            w->close();
        }
    });
    watch.start(1);
    EXPECT_TRUE(form->close());
    // Whatever the close may have queued has run, and the watch has looked since.
    uitest::settle();
    const int settled = looks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return looks >= settled + 2; }));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(form->isVisible());
}

// Window names, for messages that read.
std::string names(const QStringList& l) { return l.join(' ').toStdString(); }

// Pixels where two drawings of the bar differ (all of them when the sizes differ).
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST_F(Form1Test, NoTopItemStaysHighlightedWhileItsWindowIsUp) {
    struct Row {
        QAction* Form1::*item;
        char16_t key;
        const char* window;
    } rows[] = {
        {&Form1::mnuSchem, u'с', "Schema2"},
        {&Form1::mnuHarak, u'э', "Stend"},
        {&Form1::mnuAbout, u'о', "About"},
        {&Form1::mnuExit, u'в', "MsgBox"},
    };
    ASSERT_TRUE(mainWindowActive());
    // The bar as drawn before anything was chosen: nothing highlighted.
    const QImage plain = bar()->grab().toImage();
    for (const Row& r : rows)
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(r.window) + (byKey ? " by its access key" : " by the mouse"));
            QImage seen;
            bool up = false;
            uitest::onModal(r.window, [&](QWidget* w) {
                seen = bar()->grab().toImage();
                up = true;
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                else
                    w->close();
            });
            if (byKey)
                accessKey(r.key);
            else
                click(form.get()->*r.item);
            ASSERT_TRUE(QTest::qWaitFor([&] { return up && !uitest::activeModal(); }, 15000));
            EXPECT_EQ(differingPixels(seen, plain), 0);
            // The bar has let go altogether: the pointer passing over a menu's
            // title opens nothing.
            const QPoint over = bar()->actionGeometry(form->mnuKonst->menuAction()).center();
            QMouseEvent move(QEvent::MouseMove, over, bar()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(bar(), &move);
            EXPECT_FALSE(form->mnuKonst->isVisible());
            form->mnuKonst->hide();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
}

// Closes every window that comes up, but the progress window, which opens
// its chart and has no close box, and notes its name; `look` sees it first.
class Closer {
public:
    explicit Closer(std::function<void(QWidget*)> look = {}) {
        QObject::connect(&timer_, &QTimer::timeout, [this, look] {
            QWidget* w = uitest::activeModal();
            if (!w || !w->isVisible() || w->objectName() == "Chrct_Wait") return;
            opened << w->objectName();
            if (look) look(w);
            w->close();
        });
        timer_.start(1);
    }
    QStringList opened;

private:
    QTimer timer_;
};

TEST_F(Form1Test, QuickChoicesOneAfterAnotherOpenOneWindow) {
    ASSERT_TRUE(mainWindowActive());
    Closer closer;
    const std::uint64_t shows = ui::Form::modalShows();
    // Before the bench has come up, О Программе and the bench once more.
    accessKey(u'э');
    click(form->mnuAbout);
    accessKey(u'э');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.opened.isEmpty() && !uitest::activeModal(); }, 15000));
    uitest::settle();
    EXPECT_EQ(names(closer.opened), "Stend");
    EXPECT_EQ(ui::Form::modalShows() - shows, 1u);
    // The main window takes the next choice.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    accessKey(u'о');
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.opened.size() >= 2 && !uitest::activeModal(); }, 15000));
    EXPECT_EQ(names(closer.opened), "Stend About");
}

TEST_F(Form1Test, ChoiceOvertakenByTheCloseBoxOpensNothing) {
    ASSERT_TRUE(mainWindowActive());
    Closer closer;
    const std::uint64_t shows = ui::Form::modalShows();
    accessKey(u'э');
    EXPECT_TRUE(form->close());
    uitest::settle();
    EXPECT_EQ(names(closer.opened), "");
    EXPECT_EQ(ui::Form::modalShows(), shows);
}

// Notes, at each event delivered while a window of the program runs its load,
// the window and the selectors as they stand at that moment, once per window.
class LoadWatch : public QObject {
public:
    explicit LoadWatch(const kv::Module1& m) : m_(m) { qApp->installEventFilter(this); }
    ~LoadWatch() override { qApp->removeEventFilter(this); }

    struct Seen {
        QString window;
        int chart, series;
    };
    std::vector<Seen> loads;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<ui::Form*>(w);
            if (!f || !f->isLoadRunning() || f == last_) continue;
            last_ = f;
            loads.push_back({f->objectName(), m_.win.Chrct_Sel, m_.win.Sch_Ser});
        }
        return false;
    }

private:
    const kv::Module1& m_;
    const void* last_ = nullptr;
};

TEST_F(Form1Test, ChartAndConstructionItemsStoreTheirSelectorBeforeTheirWindowLoads) {
    struct Row {
        QMenu* Form1::*menu;
        QAction* Form1::*item;
        const char* window;  // the window that the selector names
        int chart, series;
        const char* heading;  // the construction window's heading shown, for its series
    } rows[] = {
        // Each after a different one, so that its selector changes.
        {&Form1::mnuGraph, &Form1::smnuRab, "Work_Chrct", 1, 0, nullptr},
        {&Form1::mnuGraph, &Form1::smnuMec, "Mech_Chrct", 2, 0, nullptr},
        {&Form1::mnuGraph, &Form1::smnuReg, "Regl_Chrct", 3, 0, nullptr},
        {&Form1::mnuKonst, &Form1::MnuDPM, "Schema", 3, 1, "Label1(1)"},
        {&Form1::mnuKonst, &Form1::MnuDPR, "Schema", 3, 0, "Label1(0)"},
    };
    // As Регулировочные characteristics chosen earlier leave it.
    m.win.Chrct_Sel = 3;
    ASSERT_TRUE(mainWindowActive());
    for (const Row& r : rows) {
        SCOPED_TRACE((form.get()->*r.item)->objectName().toStdString());
        LoadWatch watch(m);
        QStringList headings;
        Closer closer([&](QWidget* w) {
            for (const char* h : {"Label1(0)", "Label1(1)"})
                if (auto* l = uitest::find<ui::Label>(w, h); l && !l->isHidden()) headings << h;
        });
        choose(form.get()->*r.menu, form.get()->*r.item);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !closer.opened.isEmpty() && !uitest::activeModal(); }, 60000));
        EXPECT_EQ(names(closer.opened), r.window);
        ASSERT_FALSE(watch.loads.empty());
        const auto& load = watch.loads.back();
        EXPECT_EQ(load.window.toStdString(), r.window);
        EXPECT_EQ(load.chart, r.chart);
        EXPECT_EQ(load.series, r.series);
        if (r.heading) EXPECT_EQ(names(headings), r.heading);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
}

}  // namespace
