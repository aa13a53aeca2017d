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

}  // namespace uitest
