#pragma once
// What the tests of both windows share: the shared state as start-up leaves
// it, real clicks, and opening a window through its entry point.

#include <gtest/gtest.h>

#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>

#include "Form.h"
#include "Module1.h"
#include "testing/GuiTest.h"

namespace selection::testing {

// Catalogue model 1 current, as the main window's start-up leaves it.
inline kv::Module1 startUp() {
    kv::Module1 m;
    m.Start_Up();
    return m;
}

inline QObject* control(QWidget* w, const QString& name) {
    QObject* c = uitest::find<QObject>(w, name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// A left click where the user would click: on the round indicator of an
// option button, in the middle of anything else.
inline void click(QWidget* w, const QString& name) {
    QObject* c = control(w, name);
    if (!c) return;
    std::optional<QPoint> at;
    if (auto* o = qobject_cast<QRadioButton*>(c)) {
        QStyleOptionButton opt;
        opt.initFrom(o);
        at = o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, o).center();
    }
    uitest::mouseClick(c, Qt::LeftButton, {}, at);
}

// Opens a window through `open` and runs `act` on it inside its modal show;
// `act` ends by unloading it. A window that `act` leaves open (a failed
// assertion) is closed, so that a failure never hangs the test.
template <class W>
void withWindow(const QString& name, const std::function<void()>& open, const std::function<void(W*)>& act) {
    bool ran = false;
    uitest::onModal(name, [&](QWidget* w) {
        ran = true;
        QPointer<ui::Form> form = qobject_cast<ui::Form*>(w);
        if (auto* window = qobject_cast<W*>(w))
            act(window);
        else
            ADD_FAILURE() << "not a " << name.toStdString();
        if (form && !form->isUnloaded()) {
            ADD_FAILURE() << name.toStdString() << " left open";
            form->close();
        }
    });
    open();
    uitest::settle();
    EXPECT_TRUE(ran) << name.toStdString() << " did not open";
    EXPECT_FALSE(uitest::modalStepTimedOut());
}

}  // namespace selection::testing
