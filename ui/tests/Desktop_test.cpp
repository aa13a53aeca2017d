// What the windows ask of the window manager, and what they do when the
// desktop minimises, maximises, raises or activates a window against what they
// asked: offscreen, on an X server with a window manager and, for a modal
// window over the window it blocks, on one with no manager at all. The tests
// hold under any manager that honours what the windows ask.
#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "Controls.h"
#include "Form.h"
#include "GuiTest.h"
#include "Services.h"

namespace {

class Window : public ui::Form {
public:
    Window(const QString& name, ui::Border border) : ui::Form(name, border) {
        setClientTwips(1500, 1500, 3000, 1500);
    }
};

// Notes every state the window manager gives the window.
class States : public QObject {
public:
    explicit States(QWidget* w) { w->installEventFilter(this); }
    Qt::WindowStates seen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) seen |= static_cast<QWidget*>(o)->windowState();
        return false;
    }
};

struct BorderCase {
    const char* name;
    ui::Border border;
    std::vector<std::uint32_t> motif;  // flags, functions, decorations
    bool titleBar;
};

TEST(Desktop, EveryWindowAsksForAFixedBorderAndNoTaskBarEntry) {
    const BorderCase rows[] = {
        // Moved and closed by a title bar with a close box only.
        {"title bar", ui::Border::FixedToolWindow, {3, 0x04 | 0x20, 0x02 | 0x08}, true},
        // A border alone: moved, never closed by the manager.
        {"border alone", ui::Border::FixedNoTitle, {3, 0x04, 0x02}, false},
    };
    for (const BorderCase& r : rows) {
        SCOPED_TRACE(r.name);
        bool ran = false;
        uitest::onModal("W", [&](QWidget* w) {
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            // A tool window without minimise or maximise button. Without a
            // title bar it is frameless where no window manager is asked for
            // a border alone, since a platform would give a tool window a
            // title bar.
            const Qt::WindowFlags flags = w->windowFlags();
            EXPECT_TRUE(flags.testFlag(Qt::Tool));
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), r.titleBar);
            EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !r.titleBar && !uitest::onXServer());
            if (!uitest::onXServer()) {
                static_cast<ui::Form*>(w)->Unload();
                return;
            }
            // On X, the window manager is asked for the border.
            std::vector<std::uint32_t> motif = uitest::xProperty(w, "_MOTIF_WM_HINTS");
            motif.resize(3);
            EXPECT_EQ(motif, r.motif);
            EXPECT_TRUE(uitest::xAtomNames(w, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
            // A manager that honours the hints: a title bar only where asked,
            // and no action that changes the size (full screen is not one of
            // the hints, and a manager may offer it).
            const std::vector<std::uint32_t> frame = uitest::xFrameExtents(w);
            EXPECT_EQ(frame.size(), 4u) << "the manager never said what frame it gave";
            EXPECT_EQ(uitest::hasTitleBar(frame), r.titleBar);
            const QStringList allowed = uitest::xAtomNames(w, "_NET_WM_ALLOWED_ACTIONS");
            for (const char* a :
                 {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
                EXPECT_FALSE(allowed.contains(a)) << a;
            // The client area keeps its designed size and place, once the
            // manager has framed the window and said where.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return uitest::placed(w) && w->geometry() == QRect(100, 100, 200, 100) &&
                       uitest::xClientPosition(w) == QPoint(100, 100);
            })) << w->geometry().x()
                << "," << w->geometry().y() << " on the server " << uitest::xClientPosition(w).x() << ","
                << uitest::xClientPosition(w).y();
            static_cast<ui::Form*>(w)->Unload();
        });
        ui::Form::show<Window>("W", r.border);
        uitest::settle();
        EXPECT_TRUE(ran);
    }
}

// The requests a window manager's own buttons and keys make of it.
void askMinimised(const QWidget* w) { uitest::xClientMessage(w, "WM_CHANGE_STATE", {3 /* IconicState */}); }

void askMaximised(const QWidget* w) {
    uitest::xClientMessage(w, "_NET_WM_STATE",
                           {1 /* add */, uitest::xAtom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                            uitest::xAtom("_NET_WM_STATE_MAXIMIZED_VERT"), 2 /* from the user */});
}

void askFullScreen(const QWidget* w) {
    uitest::xClientMessage(
        w, "_NET_WM_STATE",
        {1 /* add */, uitest::xAtom("_NET_WM_STATE_FULLSCREEN"), 0, 2 /* from the user */});
}

struct StateCase {
    const char* name;
    Qt::WindowState state;
    void (*askX)(const QWidget*);
};

// Whether the window is in its normal state for the toolkit and, on X, for
// the manager too: mapped, neither hidden nor maximised nor full screen.
bool inNormalState(const QWidget* w) {
    if (w->windowState() != Qt::WindowNoState || !w->isVisible()) return false;
    if (!uitest::onXServer()) return true;
    const auto wmState = uitest::xProperty(w, "WM_STATE");
    const QStringList net = uitest::xAtomNames(w, "_NET_WM_STATE");
    return !wmState.empty() && wmState[0] == 1 /* NormalState */ && net.filter("HIDDEN").isEmpty() &&
           net.filter("MAXIMIZED").isEmpty() && net.filter("FULLSCREEN").isEmpty();
}

// A modal window that the manager minimises or maximises comes back at
// once in its normal state, active and above the window it blocks. A manager
// may refuse the state, since the window asked for no such button: then it
// stays as it was.
TEST(Desktop, MinimisedOrMaximisedWindowComesBackAtOnce) {
    const StateCase rows[] = {
        {"minimised", Qt::WindowMinimized, askMinimised},
        {"maximised", Qt::WindowMaximized, askMaximised},
        {"full screen", Qt::WindowFullScreen, askFullScreen},
    };
    for (const StateCase& r : rows) {
        SCOPED_TRACE(r.name);
        Window below("Below", ui::Border::FixedToolWindow);
        below.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&below));
        bool ran = false;
        uitest::onModal("Above", [&](QWidget* w) {
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            States states(w);
            if (uitest::onXServer()) {
                r.askX(w);
                EXPECT_TRUE(uitest::xManagerCaughtUp(&below)) << "the manager never dealt with the request";
            } else {
                w->setWindowState(r.state);
                EXPECT_TRUE(states.seen & r.state) << "never given the state";
            }
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return inNormalState(w) && w->size() == QSize(200, 100) && w->isActiveWindow() &&
                       (!uitest::onXServer() || uitest::xAbove(w, &below));
            })) << "granted: "
                << bool(states.seen & r.state) << ", active: " << w->isActiveWindow()
                << ", above: " << uitest::xAbove(w, &below) << ", width: " << w->width();
            static_cast<ui::Form*>(w)->Unload();
        });
        ui::Form::show<Window>("Above", ui::Border::FixedToolWindow);
        uitest::settle();
        EXPECT_TRUE(ran);
    }
}

// What the desktop does to the window that a modal window blocks. Without a
// window manager nothing keeps a dialog above its owner, and a click only
// asks for the clicked window's activation.
struct DesktopAction {
    const char* name;
    bool offscreen;  // whether the offscreen platform knows the action
    void (*act)(QWidget* blocked, QWidget* modal);
};

void raise(QWidget* blocked, QWidget*) { uitest::xRaise(blocked); }

void activate(QWidget* blocked, QWidget*) {
    if (uitest::onXServer())
        uitest::xActivate(blocked);
    else
        blocked->activateWindow();
}

// With no manager a click raises nothing: the modal window has to have gone
// below the blocked one first, as a manager may put it there.
void clickAfterLowering(QWidget* blocked, QWidget* modal) {
    if (!uitest::xWindowManager()) {
        uitest::xLower(modal);
        ASSERT_TRUE(QTest::qWaitFor([&] { return uitest::xAbove(blocked, modal); }));
    }
    uitest::xClick(blocked, QPoint(10, 10));
}

// Whether the modal window stands above the window it blocks and has the input.
bool onTopAndActive(const QWidget* modal, const QWidget* blocked) {
    if (QApplication::activeWindow() != modal) return false;
    if (!uitest::onXServer()) return true;
    return uitest::xAbove(modal, blocked) && uitest::xInputFocus() == modal->winId();
}

struct ModalCase {
    const char* name;
    // Shows the modal window over the blocked one and runs `inside` in it.
    void (*show)(const std::function<void(QWidget*)>& inside);
};

void showForm(const std::function<void(QWidget*)>& inside) {
    uitest::onModal("Above", [inside](QWidget* w) {
        inside(w);
        static_cast<ui::Form*>(w)->Unload();
    });
    ui::Form::show<Window>("Above", ui::Border::FixedToolWindow);
}

void askQuestion(const std::function<void(QWidget*)>& inside) {
    uitest::onModal("MsgBox", [inside](QWidget* w) {
        inside(w);
        static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::askYesNo("  Вы хотите закончить работу?  ", "Выход"), ui::Answer::No);
}

// A click, an activation or a raise of a window that a modal window blocks
// brings the modal window back above it and active, as on the design's
// desktop: the window manager need not keep it there.
TEST(Desktop, BlockedWindowBringsItsModalWindowBack) {
    const ModalCase modals[] = {{"a window", showForm}, {"the exit question", askQuestion}};
    const DesktopAction actions[] = {
        {"raised", false, raise},
        {"activated", true, activate},
        {"clicked", false, clickAfterLowering},
    };
    for (const ModalCase& m : modals) {
        for (const DesktopAction& a : actions) {
            if (!a.offscreen && !uitest::onXServer()) continue;
            SCOPED_TRACE(std::string(m.name) + ", " + a.name);
            // The main window's part: a plain window, not modal itself.
            QWidget main;
            main.setObjectName("Main");
            main.setGeometry(60, 60, 500, 400);
            main.show();
            main.activateWindow();  // which nothing else does on a bare server
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            bool ran = false;
            m.show([&](QWidget* modal) {
                ran = true;
                ASSERT_TRUE(QTest::qWaitFor([&] { return onTopAndActive(modal, &main); }))
                    << "not on top and active when shown";
                a.act(&main, modal);
                EXPECT_TRUE(QTest::qWaitFor([&] { return onTopAndActive(modal, &main); }))
                    << "active: "
                    << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName())
                                                     : "none")
                    << ", above: " << uitest::xAbove(modal, &main);
            });
            uitest::settle();
            EXPECT_TRUE(ran);
        }
    }
}

// When the upper of two modal windows closes, the lower one, left up, comes
// back above the window it blocks and active, wherever the desktop had put
// that window meanwhile.
TEST(Desktop, ModalWindowLeftUpComesBackAboveTheWindowItBlocks) {
    QWidget main;
    main.setObjectName("Main");
    main.setGeometry(60, 60, 500, 400);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    bool ran = false;
    uitest::onModal("Lower", [&](QWidget* lower) {
        uitest::onModal("Upper", [&](QWidget* upper) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return onTopAndActive(upper, &main); }));
            // The desktop puts the main window over the lower window.
            uitest::xRaise(&main);
            EXPECT_TRUE(QTest::qWaitFor([&] { return onTopAndActive(upper, &main); }));
            static_cast<ui::Form*>(upper)->Unload();
        });
        ui::Form::show<Window>("Upper", ui::Border::FixedToolWindow);
        ran = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return onTopAndActive(lower, &main); }))
            << "above: " << uitest::xAbove(lower, &main);
        static_cast<ui::Form*>(lower)->Unload();
    });
    ui::Form::show<Window>("Lower", ui::Border::FixedToolWindow);
    uitest::settle();
    EXPECT_TRUE(ran);
}

}  // namespace
