#pragma once
// What the window tests of the bench share: the shared state as start-up
// leaves it, and a hand that answers the warnings the bench opens.

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "GuiTest.h"
#include "Module1.h"
#include "Warning.h"

namespace benchtest {

// As the main window's start-up leaves it: catalogue model 1, derived
// quantities computed.
inline void startUp(kv::Module1& m) { m.Start_Up(); }

// Makes w the active window and waits until it is, so that focus moves
// between its controls report as they do for a user.
inline void activate(QWidget* w) {
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
}

enum class Close { Ok, CloseBox };
inline void PrintTo(Close c, std::ostream* os) { *os << (c == Close::Ok ? "OK" : "close box"); }

// What a warning showed when it came up.
struct Seen {
    QString name, caption, message;
    bool okHasFocus;
};

// Answers every warning window that comes up, from inside its modal show,
// by its OK button or by its close box, and records what it showed.
class Warnings : public QObject {
public:
    explicit Warnings(Close how = Close::Ok) : how_(how) { qApp->installEventFilter(this); }
    ~Warnings() override { qApp->removeEventFilter(this); }
    std::vector<Seen> seen;

    QStringList names() const {
        QStringList n;
        for (const auto& s : seen) n << s.name;
        return n;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !qobject_cast<ui::Warning*>(w)) return false;
        uitest::onModal(w->objectName(), [this](QWidget* up) {
            auto* warning = static_cast<ui::Warning*>(up);
            if (seen.size() == Runaway) {
                // Warnings keep coming: fail, and close every window so that the test ends.
                ADD_FAILURE() << "warnings keep coming";
                for (QWidget* top : QApplication::topLevelWidgets()) top->close();
                return;
            }
            seen.push_back({up->objectName(), warning->caption(), warning->Label1->caption(),
                            up->focusWidget() == warning->Command1});
            if (how_ == Close::Ok)
                QTest::mouseClick(warning->Command1, Qt::LeftButton);
            else
                up->close();
        });
        return false;
    }

private:
    static constexpr size_t Runaway = 5;
    Close how_;
};

}  // namespace benchtest
