#pragma once
// Helpers for tests that drive the real windows, offscreen or on an X server.

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Controls.h"

namespace uitest {

// The control named as in the design ("Label6(1)", "Text1") inside w.
template <class T>
T* find(QWidget* w, const QString& fullName) {
    return w ? w->findChild<T*>(fullName) : nullptr;
}

// Runs `act` on the modal window named `formName` as soon as it is the active
// modal window, from inside its nested event loop. Chains: `act` may show a
// further window and queue the next step with another onModal. Returns at
// once; the step runs when a modal show is pending.
void onModal(const QString& formName, std::function<void(QWidget*)> act, int timeoutMs = 10000);

// True when some step queued by onModal in this test ran out of time
// waiting; tests fail then.
bool modalStepTimedOut();

// Run by the test main after every test: fails the test for what it leaves
// behind (a step that never ran, a mouse button held, a window still open)
// and clears it, with the end-program hook, so that no state of one test
// reaches the next.
void endOfTest();

// The topmost loaded program window (a modal one, or nullptr).
QWidget* activeModal();

// Lets queued events, including deferred deletions, run.
void settle();

// Mouse input on a control, windowed or not, as Qt Test gives it, at a point
// in the control's own pixels (its centre when none is given). A double-click
// is made as a user makes it: press, release, double-click, release.
void mouseClick(QObject* control, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {},
                std::optional<QPoint> at = std::nullopt);
void mouseDClick(QObject* control, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {},
                 std::optional<QPoint> at = std::nullopt);
void mousePress(QObject* control, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {},
                std::optional<QPoint> at = std::nullopt);
void mouseRelease(QObject* control, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {},
                  std::optional<QPoint> at = std::nullopt);
// A move with a button held goes to the control, as Qt Test sends it. A move
// with none held moves the pointer, once the window is on the screen, to the
// point as the window lies now, stepping off first when the pointer is there
// already; the test fails when the move does not reach the control there.
bool mouseMove(QObject* control, std::optional<QPoint> at = std::nullopt);

// Where a control lies in its window, windowed or not, in pixels.
QRect geometry(const QObject* control);

// What a windowless control shows on the screen: its box of its window.
QImage grab(const ui::Graphic* control);
// The control alone, painted on its window's back colour without what lies
// above or beneath it.
QImage grabAlone(const ui::Graphic* control);

// Whether the tests run on an X server (the xcb platform).
bool onXServer();
// On an X server: a property of a window (of the root window for nullptr) as
// 32-bit values, or as the names of the atoms it holds; empty when the window
// has none, and anywhere else.
std::vector<std::uint32_t> xProperty(const QWidget* w, const char* name);
QStringList xAtomNames(const QWidget* w, const char* name);
std::uint32_t xAtom(const char* name);
// On an X server: a client message about `w` to the root window, as a pager
// or the window manager's own buttons send one.
void xClientMessage(const QWidget* w, const char* type, std::vector<std::uint32_t> data);
// On an X server: a client message to `w` itself, as the window manager
// sends its WM_PROTOCOLS messages (WM_DELETE_WINDOW for its close box).
void xClientMessageToWindow(const QWidget* w, const char* type, std::vector<std::uint32_t> data);

// Whether a window manager runs on the X server.
bool xWindowManager();
// On an X server with a window manager: returns once the manager has dealt
// with every request made of it before, granted or refused (true), or after
// 5 s (false). It deals with requests in turn, so this asks it one more, to
// close `w`, and waits until it asks the window to; that request goes no
// further than this function.
bool xManagerCaughtUp(const QWidget* w);
// On an X server: the windows directly under the root, bottom to top, as the
// server itself stacks them.
std::vector<std::uint32_t> xStackingOrder();
// Where `w` stands in that order: the place of the root's child that holds
// it, its frame under a window manager, the window itself on a bare server;
// -1 where it stands nowhere, and anywhere but on an X server.
int xStackIndex(const QWidget* w);
// True when `upper` stands above `lower` in the X server's stacking order.
bool xAbove(const QWidget* upper, const QWidget* lower);
// The X window that has the input focus; 0 anywhere but on an X server.
std::uint32_t xInputFocus();
// What the desktop does to a window, as a window manager or, with none, the
// X server itself does it: raise it; lower it; activate it (raise it and give
// it the input focus).
void xRaise(const QWidget* w);
void xLower(const QWidget* w);
void xActivate(const QWidget* w);
// A real click of the X server's pointer at `at` in `w`'s client area, as a
// user's mouse makes it: the pointer moves there, the button goes down and up.
void xClick(const QWidget* w, QPoint at);

// On an X server: where the server has the top-left corner of `w`'s client
// area on the screen, wherever a window manager has put it.
QPoint xClientPosition(const QWidget* w);
// Whether `w` stands where the toolkit believes it does: shown and, on an X
// server, framed by the window manager if one runs, and at the place that the
// server has for it. Until then a pointer move that the toolkit aims at a
// point of the window lands elsewhere, a title bar's height off, as it does
// for good under a manager that reports a place the server does not have.
bool placed(const QWidget* w);

// On an X server with a window manager: the frame the manager has put round
// `w` (left, right, top, bottom), once it has said; empty when it has said
// nothing within 5 s.
std::vector<std::uint32_t> xFrameExtents(const QWidget* w);
// Whether such a frame holds a title bar: a top edge higher than the bottom
// one by a line of text. Themes differ in every other edge, down to none.
bool hasTitleBar(const std::vector<std::uint32_t>& frame);

}  // namespace uitest
