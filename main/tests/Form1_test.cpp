#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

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

    // Answers the exit question with the given button, or with Enter when none is given.
    void answerExit(std::optional<QMessageBox::StandardButton> button) {
        uitest::onModal("MsgBox", [&, button](QWidget* w) {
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
        form->mnuExit->trigger();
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
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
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
        QTest::sendKeyEvent(QTest::Click, form.get(), Qt::Key(0x0412), QStringLiteral("в"), Qt::AltModifier);
        uitest::settle();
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
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, form.get(), [&] {
        if (QWidget* w = uitest::activeModal()) {
            asked = true;
            w->close();
        }
    });
    watch.start(1);
    EXPECT_TRUE(form->close());
    QTest::qWait(20);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Form1Test, ChartAndConstructionItemsStoreTheirSelectorFirst) {
    struct Row {
        QAction* Form1::*item;
        int chart;
        int series;
    } rows[] = {
        {&Form1::smnuRab, 1, 0}, {&Form1::smnuMec, 2, 0}, {&Form1::smnuReg, 3, 0},
        {&Form1::MnuDPM, 3, 1},  {&Form1::MnuDPR, 3, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.chart * 10 + r.series);
        // Whatever window the item opens is closed as soon as it is up.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, form.get(), [] {
            if (QWidget* w = uitest::activeModal()) w->close();
        });
        closer.start(5);
        (form.get()->*r.item)->trigger();
        EXPECT_EQ(m.win.Chrct_Sel, r.chart);
        EXPECT_EQ(m.win.Sch_Ser, r.series);
    }
}

}  // namespace
