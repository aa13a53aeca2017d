// What the windows ask of the window manager, and what they do when it
// minimises or maximises them anyway: on an X server with a window manager.
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "Controls.h"
#include "Form.h"
#include "GuiTest.h"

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
};

TEST(Desktop, EveryWindowAsksForAFixedBorderAndNoTaskBarEntry) {
    if (!uitest::onXServer()) GTEST_SKIP() << "asked of an X window manager";
    const BorderCase rows[] = {
        // Moved and closed by a title bar with a close box only.
        {"title bar", ui::Border::FixedToolWindow, {3, 0x04 | 0x20, 0x02 | 0x08}},
        // A border alone: moved, never closed by the manager.
        {"border alone", ui::Border::FixedNoTitle, {3, 0x04, 0x02}},
    };
    for (const BorderCase& r : rows) {
        SCOPED_TRACE(r.name);
        bool ran = false;
        uitest::onModal("W", [&](QWidget* w) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return uitest::xProperty(w, "_NET_FRAME_EXTENTS").size() == 4; }));
            std::vector<std::uint32_t> motif = uitest::xProperty(w, "_MOTIF_WM_HINTS");
            motif.resize(3);
            EXPECT_EQ(motif, r.motif);
            EXPECT_TRUE(uitest::xAtomNames(w, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
            // What the manager grants in turn: never a change of size.
            const QStringList allowed = uitest::xAtomNames(w, "_NET_WM_ALLOWED_ACTIONS");
            for (const char* a : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                  "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN"})
                EXPECT_FALSE(allowed.contains(a)) << a;
            // The frame: left, right, top, bottom. A title bar only where asked.
            const auto frame = uitest::xProperty(w, "_NET_FRAME_EXTENTS");
            EXPECT_GT(frame[0], 0u);
            EXPECT_EQ(frame[1], frame[0]);
            if (r.border == ui::Border::FixedToolWindow)
                EXPECT_GT(frame[2], frame[0] + 10);
            else
                EXPECT_EQ(frame[2], frame[0]);
            // The client area keeps its designed size and place, once the
            // manager has framed the window and said where.
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == QRect(100, 100, 200, 100); }))
                << w->geometry().x() << "," << w->geometry().y();
            ran = true;
            static_cast<ui::Form*>(w)->Unload();
        });
        ui::Form::show<Window>("W", r.border);
        uitest::settle();
        EXPECT_TRUE(ran);
    }
}

struct StateCase {
    const char* name;
    Qt::WindowState state;
    // Asks the window manager for the state, as its own buttons or keys would.
    std::function<void(QWidget*)> ask;
};

// A modal window that the manager minimises or maximises comes back at
// once in its normal state, active and above the window it blocks.
TEST(Desktop, MinimisedOrMaximisedWindowComesBackAtOnce) {
    const StateCase rows[] =
        {
            {"minimised", Qt::WindowMinimized,
             [](QWidget* w) {
        if (uitest::onXServer())
            uitest::xClientMessage(w, "WM_CHANGE_STATE", {3 /* IconicState */});
        else
            w->setWindowState(Qt::WindowMinimized);
             }},
            {"maximised", Qt::WindowMaximized,
             [](QWidget* w) {
        if (uitest::onXServer())
            uitest::xClientMessage(w, "_NET_WM_STATE",
                                   {1, uitest::xAtom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                                    uitest::xAtom("_NET_WM_STATE_MAXIMIZED_VERT"), 1});
        else
            w->setWindowState(Qt::WindowMaximized);
             }},
                    {"full screen", Qt::WindowFullScreen,
                     [](QWidget* w) {
        if (uitest::onXServer())
            uitest::xClientMessage(w, "_NET_WM_STATE", {1, uitest::xAtom("_NET_WM_STATE_FULLSCREEN"), 0, 1});
        else
            w->setWindowState(Qt::WindowFullScreen);
                     }},
        };
    for (const StateCase& r : rows) {
        SCOPED_TRACE(r.name);
        Window below("Below", ui::Border::FixedToolWindow);
        below.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&below));
        bool ran = false;
        uitest::onModal("Above", [&](QWidget* w) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            States states(w);
            r.ask(w);
            // The X window manager may refuse a state the window did not ask
            // for; where it grants one, the window leaves it at once.
            if (!uitest::onXServer() || r.state == Qt::WindowMinimized)
                EXPECT_TRUE(QTest::qWaitFor([&] { return bool(states.seen & r.state); }))
                    << "never given the state";
            // Back to normal for the manager too: mapped, not hidden.
            const auto normal = [&] {
                if (w->windowState() != Qt::WindowNoState || !w->isActiveWindow()) return false;
                if (!uitest::onXServer()) return true;
                const auto wmState = uitest::xProperty(w, "WM_STATE");
                return !wmState.empty() && wmState[0] == 1 /* NormalState */ &&
                       uitest::xAtomNames(w, "_NET_WM_STATE").filter("HIDDEN").isEmpty();
            };
            EXPECT_TRUE(QTest::qWaitFor(normal));
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->size(), QSize(200, 100));
            if (uitest::onXServer()) {
                const auto stack = uitest::xProperty(nullptr, "_NET_CLIENT_LIST_STACKING");
                const auto at = [&](const QWidget* x) {
                    return std::find(stack.begin(), stack.end(), x->winId());
                };
                EXPECT_TRUE(at(w) != stack.end() && at(&below) < at(w)) << "not above the window below";
            }
            ran = true;
            static_cast<ui::Form*>(w)->Unload();
        });
        ui::Form::show<Window>("Above", ui::Border::FixedToolWindow);
        uitest::settle();
        EXPECT_TRUE(ran);
    }
}

}  // namespace
