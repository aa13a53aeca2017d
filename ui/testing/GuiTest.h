#pragma once
// Helpers for tests that drive the real windows on the offscreen platform.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>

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

// True when some step queued by onModal ran out of time waiting; tests fail then.
bool modalStepTimedOut();

// The topmost loaded program window (a modal one, or nullptr).
QWidget* activeModal();

// Lets queued events, including deferred deletions, run.
void settle();

}  // namespace uitest
