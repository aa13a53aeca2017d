// A long, random but seeded sequence of real user actions on the real
// windows, reached through the main menu, with the program's invariants
// checked after every action.
//
// KV_RANDOM_SEED and KV_RANDOM_ACTIONS set the seed and the number of
// actions; a failure names both, so that the run can be replayed.
// KV_RANDOM_VERBOSE=1 prints every action as it is played.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Controls.h"
#include "Form1.h"
#include "GuiTest.h"
#include "Module1.h"
#include "NumberText.h"
#include "Services.h"
#include "bench/Stend.h"
#include "info/About.h"
#include "info/MyMind.h"
#include "selection/Sel_Data.h"
#include "selection/Tech_Data.h"

namespace {

unsigned long envNumber(const char* name, unsigned long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const unsigned long n = std::strtoul(v, &end, 10);
    return end && *end == 0 ? n : fallback;
}

// Every program window that is loaded: not unloaded, whether shown or not.
std::vector<QPointer<ui::Form>> loadedForms() {
    std::vector<QPointer<ui::Form>> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ui::Form*>(w); f && !f->isUnloaded()) out.emplace_back(f);
    return out;
}

template <class F>
F* loaded() {
    for (const auto& f : loadedForms())
        if (auto* w = qobject_cast<F*>(f.data())) return w;
    return nullptr;
}

// Plays the actions. Each step queues the next one before it acts, so that
// when its action opens a window the next step runs inside that window's
// modal show and acts on it.
class RandomUser : public QObject {
public:
    RandomUser(kv::Module1& m, Form1& main, unsigned seed, unsigned long actions)
        : m_(m), main_(main), rng_(seed), budget_(actions) {
        ui::setEndProgramHook([this] { ++ends_; });
        info::About::setToday([] { return QDate(2026, 12, 27); });
        connect(&watchdog_, &QTimer::timeout, this, &RandomUser::watch);
    }
    ~RandomUser() override {
        ui::setEndProgramHook({});
        info::About::setToday({});
    }

    void run() {
        sinceStep_.start();
        watchdog_.start(200);
        QTimer::singleShot(0, this, &RandomUser::step);
        loop_.exec();
        watchdog_.stop();
    }

    unsigned long done() const { return done_; }
    // The number of actions played so far, for a watcher in another thread.
    const std::atomic<unsigned long>& progress() const { return progress_; }

private:
    // --------------------------------------------------------------- driver

    void step() {
        if (finished_) return;
        sinceStep_.restart();
        // After the first fault the windows are only closed, unchecked.
        if (!stopping_) checkInvariants();
        if (::testing::Test::HasFailure()) stopping_ = true;

        QWidget* w = QApplication::activeModalWidget();
        // A menu item opens its window once the menu has let go of it; the
        // user waits for the window to come up.
        if (!w && chosen_ && ++waits_ < 100) {
            QTimer::singleShot(0, this, &RandomUser::step);
            return;
        }
        chosen_ = false;
        if (!w && (stopping_ || done_ >= budget_)) {
            finished_ = true;
            loop_.quit();
            return;
        }
        if (done_ > budget_ + 1000) return abandon("the windows cannot be closed");
        QTimer::singleShot(0, this, &RandomUser::step);
        // A user acts on a window once it has come up and taken the input.
        QWidget* target = w ? w : &main_;
        if (QApplication::activeWindow() != target && ++waits_ < 100) return;
        waits_ = 0;
        ++done_;
        progress_ = done_;

        const auto before = loadedForms();
        const QString where = w ? w->objectName() : QStringLiteral("Form1");
        act(w, where);
        checkNothingLeftLoaded(before);
    }

    void act(QWidget* w, const QString& where) {
        // Once the budget is spent or a fault was seen, every window is closed
        // the way its user would close it.
        const bool closing = stopping_ || done_ >= budget_;
        if (!w) return mainWindow();
        if (where == "MsgBox") return exitQuestion(static_cast<QMessageBox*>(w), closing);
        auto* f = qobject_cast<ui::Form*>(w);
        if (!f) {
            ADD_FAILURE() << "unexpected modal window " << where.toStdString() << history();
            w->close();
            return;
        }
        if (where == "Sel_Data") return selectionWindow(static_cast<selection::Sel_Data*>(f), closing);
        if (where == "Tech_Data" || where == "Stend") return entryWindow(f, closing);
        if (where == "Chrct_Wait") return fireTimer(f, "Timer1");
        if (where == "About") return about(static_cast<info::About*>(f), closing);
        if (where == "MyMind") return hiddenWindow(static_cast<info::MyMind*>(f), closing);
        // Warnings, drawings and charts: OK, Enter, Space or the close box.
        okWindow(f);
    }

    // Whatever the action opened has been closed again by the time it returns.
    void checkNothingLeftLoaded(const std::vector<QPointer<ui::Form>>& before) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<ui::Form*>(w);
            if (!f) continue;
            if (f->isUnloaded()) {
                EXPECT_FALSE(f->isVisible())
                    << f->objectName().toStdString() << " unloaded but visible" << history();
                continue;
            }
            bool wasLoaded = false;
            for (const auto& b : before) wasLoaded |= b == f;
            EXPECT_TRUE(wasLoaded) << f->objectName().toStdString()
                                   << " is still loaded after its show returned" << history();
        }
    }

    // A step that never comes means a window nobody can get out of.
    void watch() {
        if (!finished_ && sinceStep_.elapsed() > 30000) abandon("no action for 30 s: the program hangs");
    }

    // Fails and takes every window down, so that the test ends.
    void abandon(const char* why) {
        ADD_FAILURE() << why << history();
        finished_ = true;
        for (const auto& f : loadedForms())
            if (f) f->Unload();
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
        loop_.quit();
    }

    // ------------------------------------------------------------ invariants

    void checkInvariants() {
        // A loaded window is on screen, and with the main window alone nothing
        // is loaded at all.
        const auto forms = loadedForms();
        for (const auto& f : forms)
            EXPECT_TRUE(f->isVisible())
                << f->objectName().toStdString() << " is loaded but not shown" << history();
        if (!QApplication::activeModalWidget() && !forms.empty())
            ADD_FAILURE() << forms.front()->objectName().toStdString() << " is loaded under the main window"
                          << history();

        const kv::Sel_State& s = m_.sel;
        const bool stateOk = (s.MtrFree == kv::False || s.MtrFree == kv::True) &&
                             (s.MtrSer == 0 || s.MtrSer == 5) && s.MtrNum >= s.MtrSer + 1 &&
                             s.MtrNum <= s.MtrSer + 5;
        EXPECT_TRUE(stateOk) << "selection state free=" << s.MtrFree << " series=" << int(s.MtrSer)
                             << " model=" << int(s.MtrNum) << history();
        if (stateOk && s.MtrFree == kv::False) {
            const kv::Mtr_Cat_Row& row = kv::Mtr_Cat[s.MtrNum - 1];
            EXPECT_EQ(m_.MtrName, row.name) << history();
            EXPECT_EQ(std::memcmp(&m_.par, &row.par, sizeof m_.par), 0)
                << "catalogue data changed" << history();
        } else if (stateOk) {
            EXPECT_EQ(m_.MtrName, kv::FreeTypeName) << history();
        }
        // Only data the equations are defined for is ever committed.
        EXPECT_TRUE(kv::Eq_Defined(m_.par)) << history();
        EXPECT_EQ(ends_, expectedEnds_)
            << "exit question answered " << expectedEnds_ << " times Yes" << history();

        if (auto* sel = loaded<selection::Sel_Data>()) {
            int row = 0;
            const std::array<ui::OptionButton*, 5> options = {sel->Option1, sel->Option2, sel->Option3,
                                                              sel->Option4, sel->Option5};
            for (int k = 0; k < 5; ++k)
                if (options[k]->value()) row = k + 1;
            EXPECT_TRUE(sel->Loc_Ser == 0 || sel->Loc_Ser == 5) << int(sel->Loc_Ser) << history();
            EXPECT_EQ(int(sel->MtrSel), sel->Loc_Ser + row)
                << "selection window: series " << int(sel->Loc_Ser) << ", row " << row << history();
            // The one ticked mark shows what OK would commit.
            int ticked = -1, ticks = 0;
            for (int i = 0; i < 3; ++i) {
                if (sel->Label6[i]->caption() != QStringLiteral("\u221A")) continue;
                ++ticks;
                ticked = i;
            }
            EXPECT_EQ(ticks, 1) << history();
            EXPECT_EQ(sel->Fr_Dm, ticked == 2 ? kv::True : kv::False) << "mark " << ticked << history();
            if (ticked == 0 || ticked == 1) EXPECT_EQ(int(sel->Loc_Ser), 5 * ticked) << history();
            for (const ui::OptionButton* o : options)
                EXPECT_EQ(o->isEnabled(), sel->Fr_Dm == kv::False) << history();
        }

        // Only the arbitrary type's data can be typed over.
        if (auto* tech = loaded<selection::Tech_Data>()) {
            EXPECT_EQ(tech->Label22->caption().toStdString(), m_.MtrName) << history();
            for (const ui::TextBox* b : tech->findChildren<ui::TextBox*>())
                EXPECT_EQ(b->locked(), m_.sel.MtrFree == kv::False)
                    << b->objectName().toStdString() << history();
        }

        if (auto* bench = loaded<bench::Stend>()) {
            // The bench starts at the rated point and takes only points within
            // its limits; for a catalogue motor both lie within 0..1.2 Uh and
            // 0..Ms. (The rated point of typed data need not.)
            const kv::Mtr_Par& p = m_.par;
            const double U = m_.stend.StendU, M = m_.stend.StendM;
            const bool uOk = U == p.Uh || (U > 0 && U <= 1.2 * p.Uh);
            const bool mOk = M == p.Mh || (M >= 0 && M <= p.Ms);
            EXPECT_TRUE(uOk && std::isfinite(U)) << "bench voltage " << U << " for Uh " << p.Uh << history();
            EXPECT_TRUE(mOk && std::isfinite(M)) << "bench torque " << M << " for Ms " << p.Ms << history();
            if (m_.sel.MtrFree == kv::False) {
                EXPECT_TRUE(U >= 0 && U <= 1.2 * p.Uh) << U << history();
                EXPECT_TRUE(M >= 0 && M <= p.Ms) << M << history();
            }
            for (const ui::Label* l : {bench->Label1, bench->Label2, bench->Label3, bench->Label4}) {
                const QString c = l->caption();
                EXPECT_FALSE(c.contains("nan", Qt::CaseInsensitive) || c.contains("inf", Qt::CaseInsensitive))
                    << l->objectName().toStdString() << " shows " << c.toStdString() << history();
            }
            checkInstruments(*bench);
        }
    }

    // The instruments show the operating point: the voltmeter the set voltage,
    // the ammeter and the tachometer the motor's current and speed there
    // within their scatter of 2 %, the current cut to milliamperes and a
    // speed below zero as a motor standing still.
    void checkInstruments(const bench::Stend& bench) {
        const double U = m_.stend.StendU, M = m_.stend.StendM;
        const auto reads = [](const ui::Label* l) { return kv::readNumber(l->caption().toStdString()); };
        EXPECT_EQ(reads(bench.Label3), kv::readNumber(kv::Num_Str(U)))
            << bench.Label3->caption().toStdString() << " for " << U << history();
        EXPECT_EQ(bench.Label1->caption(), bench.Label2->caption()) << history();

        kv::Module1 probe = m_;  // the equations set Ku: work on a copy
        const double n = probe.Calc_n(U, M), I = probe.Calc_I(U, M);
        const auto within = [&](const ui::Label* l, double x, double below, double above, const char* what) {
            const double lo = std::min(0.98 * x, 1.02 * x) - below, hi = std::max(0.98 * x, 1.02 * x) + above;
            const double slack = 1e-12 * std::max(std::abs(lo), std::abs(hi));
            if (!std::isfinite(lo) || !std::isfinite(hi) || std::abs(x) > 1e300)
                return;  // beyond any instrument
            const double shown = reads(l);
            EXPECT_TRUE(shown >= lo - slack && shown <= hi + slack)
                << what << " shows " << l->caption().toStdString() << ", the motor gives " << x << " at " << U
                << " V and " << M << " mN·m" << history();
        };
        within(bench.Label1, I, 0.001, 0, "ammeter");
        within(bench.Label4, std::max(n, 0.0), 0.5, 0.5, "tachometer");
    }

    // --------------------------------------------------------------- windows

    void mainWindow() {
        struct Item {
            QAction* Form1::*action;
            int weight;
        };
        static const Item items[] = {
            {&Form1::smnuSel, 6}, {&Form1::smnuTECH, 6}, {&Form1::mnuHarak, 6}, {&Form1::mnuAbout, 4},
            {&Form1::smnuRab, 2}, {&Form1::smnuMec, 2},  {&Form1::smnuReg, 2},  {&Form1::MnuDPR, 1},
            {&Form1::MnuDPM, 1},  {&Form1::mnuSchem, 1}, {&Form1::mnuExit, 1},
        };
        if (chance(8)) {
            // A top item through its access key: Alt+С, Alt+Э, Alt+О or Alt+В.
            static const char16_t keys[] = {u'с', u'э', u'о', u'в'};
            const QChar c(keys[pick(4)]);
            note("Form1: Alt+" + QString(c));
            main_.activateWindow();
            QTest::sendKeyEvent(QTest::Click, &main_, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::AltModifier);
            chosen_ = true;
            return;
        }
        int total = 0;
        for (const Item& i : items) total += i.weight;
        int r = pick(total);
        for (const Item& i : items) {
            if ((r -= i.weight) >= 0) continue;
            QAction* a = main_.*i.action;
            note("Form1: " + a->objectName());
            a->trigger();
            chosen_ = true;
            return;
        }
    }

    void exitQuestion(QMessageBox* box, bool closing) {
        switch (closing ? 0 : pick(5)) {
        case 0:
            note("MsgBox: No");
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            break;
        case 1:
            note("MsgBox: Yes");
            ++expectedEnds_;
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            break;
        case 2:
            note("MsgBox: Enter");
            ++expectedEnds_;  // Yes is the default button
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 3:
            note("MsgBox: Escape");
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            note("MsgBox: close box");
            box->close();
            break;
        }
    }

    void selectionWindow(selection::Sel_Data* w, bool closing) {
        if (closing) return closeOrOk(w);
        const std::array<ui::OptionButton*, 5> options = {w->Option1, w->Option2, w->Option3, w->Option4,
                                                          w->Option5};
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: {
            const int i = pick(3);
            note(QStringLiteral("Sel_Data: click Label6(%1)").arg(i));
            uitest::mouseClick(w->Label6[i], Qt::LeftButton);
            break;
        }
        case 3:
        case 4:
        case 5: {
            ui::OptionButton* o = options[pick(5)];
            note("Sel_Data: click " + o->objectName());
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
            break;
        }
        case 6: {
            static const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
            keyToFocus(w, arrows[pick(4)], "arrow");
            break;
        }
        case 7: keyToFocus(w, chance(2) ? Qt::Key_Tab : Qt::Key_Space, "Tab/Space"); break;
        default: closeOrOk(w); break;
        }
    }

    // The technical data and the bench: boxes to type into, Enter, Tab, OK.
    void entryWindow(ui::Form* w, bool closing) {
        if (closing) return closeOrOk(w);
        const QList<ui::TextBox*> boxes = w->findChildren<ui::TextBox*>();
        switch (pick(13)) {
        case 0:
        case 1: {
            ui::TextBox* b = boxes[pick(int(boxes.size()))];
            note(w->objectName() + ": click " + b->objectName());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5: {
            auto* b = qobject_cast<ui::TextBox*>(w->focusWidget());
            if (!b) {
                // The user clicks into a box before typing.
                b = boxes[pick(int(boxes.size()))];
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
                if (QApplication::activeModalWidget() != w) return;
            }
            const QString text = randomText(b->text());
            note(w->objectName() + ": type \"" + text + "\" into " + b->objectName());
            if (!chance(4)) {
                // Over what is there; nothing typed empties the box.
                QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
                if (text.isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
            }
            typeText(b, text);
            break;
        }
        case 6: {
            auto* b = qobject_cast<ui::TextBox*>(w->focusWidget());
            if (!b) b = boxes[pick(int(boxes.size()))];
            note(w->objectName() + ": Backspace in " + b->objectName());
            QTest::keyClick(b, Qt::Key_Backspace);
            break;
        }
        case 7:
        case 8: keyToFocus(w, Qt::Key_Return, "Enter"); break;
        case 9: keyToFocus(w, chance(5) ? Qt::Key_Backtab : Qt::Key_Tab, "Tab"); break;
        case 10: keyToFocus(w, Qt::Key_Escape, "Escape"); break;
        default: closeOrOk(w); break;
        }
    }

    void about(info::About* w, bool closing) {
        if (closing) return closeOrOk(w);
        const int r = pick(20);
        if (r < 15) {
            note("About: double-click Label2");
            uitest::mouseDClick(w->Label2, Qt::LeftButton);
        } else if (r < 17) {
            fireTimer(w, "Timer1");
        } else {
            closeOrOk(w);
        }
    }

    // The scratch field is rubbed with the left button held, or the mouse
    // passes over it; the timers end the window.
    void hiddenWindow(info::MyMind* w, bool closing) {
        if (closing) return fireTimer(w, "Timer1");
        const int r = pick(12);
        if (r < 7) {
            const int moves = 1 + pick(60);
            note(QStringLiteral("MyMind: rub %1 moves").arg(moves));
            uitest::mousePress(w->Label4, Qt::LeftButton, {}, QPoint(10, 8));
            for (int i = 0; i < moves && !w->isUnloaded(); ++i)
                uitest::mouseMove(w->Label4, QPoint(10 + pick(w->Label4->width() - 20), 2 + pick(12)));
            if (!w->isUnloaded()) uitest::mouseRelease(w->Label4, Qt::LeftButton, {}, QPoint(10, 8));
        } else if (r < 9) {
            note("MyMind: mouse over the field");
            // No button held: straight to the window, over the field, which
            // tracks the mouse. (QTest would move the cursor and run the event
            // loop instead.)
            const ui::MouseSpot at = ui::mouseSpot(
                w->Label4, QPoint(1 + pick(w->Label4->width() - 2), 1 + pick(w->Label4->height() - 2)));
            QMouseEvent move(QEvent::MouseMove, at.at, at.widget->mapToGlobal(at.at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(at.widget, &move);
        } else {
            static const char* timers[] = {"Timer1", "Timer2", "Timer3"};
            fireTimer(w, timers[r - 9]);
        }
    }

    void okWindow(ui::Form* w) {
        switch (pick(5)) {
        case 0: keyToFocus(w, Qt::Key_Return, "Enter"); break;
        case 1: keyToFocus(w, Qt::Key_Space, "Space"); break;
        case 2: keyToFocus(w, Qt::Key_Escape, "Escape"); break;
        default: closeOrOk(w); break;
        }
    }

    // --------------------------------------------------------------- actions

    void closeOrOk(ui::Form* w) {
        if (chance(3)) {
            note(w->objectName() + ": close box");
            w->close();
            return;
        }
        auto* ok = w->findChild<QPushButton*>("Command1");
        note(w->objectName() + ": OK");
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            w->close();
    }

    void keyToFocus(ui::Form* w, Qt::Key key, const char* what) {
        QWidget* target = w->focusWidget();
        if (!target) target = w;
        note(w->objectName() + ": " + what + " on " + target->objectName());
        QTest::keyClick(target, key);
    }

    // Key by key; a letter outside ASCII comes as the key of its capital
    // carrying its own text, as a keyboard layout delivers it.
    static void typeText(QWidget* w, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }

    void fireTimer(ui::Form* w, const char* name) {
        note(w->objectName() + ": tick of " + name);
        if (auto* t = w->findChild<ui::Timer*>(name)) t->fire();
    }

    // What a student may type: mostly numbers near what the box shows, in
    // either decimal sign, otherwise anything.
    QString randomText(const QString& shown) {
        if (chance(2)) {
            double x = kv::readNumber(shown.toStdString());
            if (!std::isfinite(x) || x == 0) x = 1;
            x *= -0.3 + 1.9 * (double(rng_()) / 4294967296.0);
            QString t = QString::number(x, 'g', 1 + pick(8));
            if (chance(3)) t.replace('.', ',');
            return t;
        }
        static const char* pieces[] = {
            "0", "1",   "2",   "5",   "7",     "9",      "12",     ".",     ",",   "-",
            "+", " ",   "e",   "E",   "1e400", "-1e400", "1e-400", "1e308", "abc", "х",
            "Ж", "ДПР", "nan", "inf", "0x1F",  "%",      "&",      "5e",    "1e+", "99999999999999999999"};
        QString t;
        const int n = pick(7);
        for (int i = 0; i < n; ++i) t += QString::fromUtf8(pieces[pick(int(std::size(pieces)))]);
        return t;
    }

    // Plain arithmetic on the generator's output, which the standard fixes,
    // so that a seed replays the same run with any standard library.
    int pick(int n) { return n <= 1 ? 0 : int(rng_() % unsigned(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }

    void note(const QString& what) {
        if (verbose_) std::fprintf(stderr, "%lu %s\n", done_, what.toUtf8().constData());
        recent_.push_back(QString::number(done_) + " " + what);
        if (recent_.size() > 12) recent_.pop_front();
    }

    std::string history() const {
        std::string s = "\nlast actions:";
        for (const QString& r : recent_) s += "\n  " + r.toStdString();
        return s;
    }

    kv::Module1& m_;
    Form1& main_;
    std::mt19937 rng_;
    unsigned long budget_;
    unsigned long done_ = 0;
    std::atomic<unsigned long> progress_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    bool chosen_ = false;  // a menu item chosen, its window not yet up
    int waits_ = 0;
    int ends_ = 0;
    int expectedEnds_ = 0;
    std::deque<QString> recent_;
    const bool verbose_ = envNumber("KV_RANDOM_VERBOSE", 0) != 0;
    QEventLoop loop_;
    QTimer watchdog_;
    QElapsedTimer sinceStep_;
};

// A handler that never returns holds the event loop and every timer with it;
// a thread of its own then names the run and ends the process.
class HangGuard {
public:
    HangGuard(const std::atomic<unsigned long>& progress, std::string replay)
        : thread_([this, &progress, replay = std::move(replay)] {
              std::unique_lock lock(mutex_);
              unsigned long seen = progress;
              auto last = std::chrono::steady_clock::now();
              while (!stop_) {
                  cv_.wait_for(lock, std::chrono::seconds(1));
                  const auto now = std::chrono::steady_clock::now();
                  if (progress != seen) {
                      seen = progress;
                      last = now;
                  } else if (now - last > std::chrono::seconds(120)) {
                      std::fprintf(stderr, "no action for 120 s after action %lu: the program hangs; %s\n",
                                   seen, replay.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stop_ = false;
    std::thread thread_;
};

TEST(RandomUse, LongSeededSequenceOfUserActionsKeepsTheProgramSound) {
    const unsigned seed = unsigned(envNumber("KV_RANDOM_SEED", 20261227));
    const unsigned long actions = envNumber("KV_RANDOM_ACTIONS", 4000);
    const std::string replay = "replay with KV_RANDOM_SEED=" + std::to_string(seed) +
                               " KV_RANDOM_ACTIONS=" + std::to_string(actions);
    SCOPED_TRACE(replay);

    kv::Module1 m;
    Form1 form(m);
    form.Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    {
        RandomUser user(m, form, seed, actions);
        HangGuard guard(user.progress(), replay);
        user.run();
        if (!HasFailure()) EXPECT_GE(user.done(), actions);
    }
    uitest::settle();
    EXPECT_EQ(uitest::activeModal(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<ui::Form*>(w)) << w->objectName().toStdString() << " was never deleted";
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
