// Developer tool: opens a window of the program through its real path, renders
// it in its loaded state to a PNG and prints its controls one a line.
//
//   snapshot --window NAME [--menu ITEM] [--model N | --free Uh,P2h,nh,Mh,Ih,KPDh,I0,Ms,Ut,dUsh]
//            [--scroll PAGES] [--out FILE.png]
//   snapshot --list
//
// --scroll shows every multi-line text box of the window that many pages down.

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Controls.h"
#include "Form.h"
#include "Form1.h"
#include "Module1.h"
#include "Recipes.h"
#include "Services.h"

namespace {

void out(const QString& s) { std::fputs((s + '\n').toUtf8().constData(), stdout); }

[[noreturn]] void fail(const QString& s) {
    std::fputs(("snapshot: " + s + '\n').toUtf8().constData(), stderr);
    std::fflush(nullptr);
    std::_Exit(2);
}

[[noreturn]] void finish() {
    std::fflush(nullptr);
    std::_Exit(0);  // the windows on the way stay open in their nested shows; nothing to unwind
}

QString hex(std::uint32_t v) { return QStringLiteral("0x%1").arg(v, 8, 16, QLatin1Char('0')); }

void describeWindow(QWidget* w) {
    if (auto* f = qobject_cast<ui::Form*>(w)) {
        const QRect g = f->geometry();
        out(QStringLiteral("%1 Form %2,%3 %4x%5 caption=\"%6\" back=%7 fore=%8")
                .arg(f->objectName())
                .arg(g.x() * ui::TwipsPerPixel)
                .arg(g.y() * ui::TwipsPerPixel)
                .arg(g.width() * ui::TwipsPerPixel)
                .arg(g.height() * ui::TwipsPerPixel)
                .arg(f->caption())
                .arg(hex(f->backColor()))
                .arg(hex(f->foreColor())));
    } else {
        out(QStringLiteral("%1 window %2x%3 px caption=\"%4\"")
                .arg(w->objectName())
                .arg(w->width())
                .arg(w->height())
                .arg(w->windowTitle()));
    }
    for (QObject* o : w->findChildren<QObject*>())
        if (auto* c = dynamic_cast<ui::Control*>(o)) out(c->describe());
}

void describeMenu(Form1* form) {
    for (QAction* top : form->menuBar()->actions()) {
        const QString name = top->menu() ? top->menu()->objectName() : top->objectName();
        out(QStringLiteral("%1 MenuItem caption=\"%2\"").arg(name, top->text()));
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                out(QStringLiteral("  %1 MenuItem caption=\"%2\"%3")
                        .arg(a->objectName(), a->text(), a->isSeparator() ? " separator" : ""));
    }
}

void save(QWidget* w, const QString& file) {
    if (file.isEmpty()) return;
    if (!w->grab().save(file, "PNG")) fail("cannot write " + file);
    out("saved " + file);
}

void typeKeys(QWidget* target, const QString& keys) {
    target->setFocus(Qt::OtherFocusReason);
    for (QChar c : keys) {
        if (c == '\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == '\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == '\b')
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, QString(c));
    }
}

// Watches windows coming up: runs the recipe's steps on the way, captures the target.
class Driver : public QObject {
public:
    Driver(const snapshot::Recipe& r, QString file, int scrollPages)
        : recipe_(r), file_(std::move(file)), scrollPages_(scrollPages) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        if (w->objectName() == recipe_.window) {
            // Shown right after its load: this is its loaded state.
            for (auto* box : w->findChildren<QPlainTextEdit*>()) {
                QScrollBar* bar = box->verticalScrollBar();
                bar->setValue(std::min(bar->maximum(), scrollPages_ * bar->pageStep()));
            }
            save(w, file_);
            describeWindow(w);
            finish();
        }
        for (size_t i = 0; i < recipe_.steps.size(); ++i) {
            const auto& s = recipe_.steps[i];
            if (s.window != w->objectName() || done_.count(i)) continue;
            done_.insert(i);
            QTimer::singleShot(0, w, [w, s] { runStep(w, s); });
        }
        return false;
    }

private:
    static void runStep(QWidget* w, const snapshot::Step& s) {
        auto* c = w->findChild<QObject*>(s.control);
        if (!c) fail("no control " + s.control + " in " + w->objectName());
        if (s.kind == snapshot::Step::Type) {
            if (auto* box = qobject_cast<QWidget*>(c)) typeKeys(box, s.text);
        } else if (s.kind == snapshot::Step::Click) {
            const ui::MouseSpot m = ui::mouseSpot(c);
            QTest::mouseClick(m.widget, Qt::LeftButton, {}, m.at);
        } else {
            const ui::MouseSpot m = ui::mouseSpot(c, QPoint(2, 2));
            for (int i = 0; i < s.times; ++i) QTest::mouseDClick(m.widget, Qt::LeftButton, {}, m.at);
        }
    }

    snapshot::Recipe recipe_;
    QString file_;
    int scrollPages_;
    std::set<size_t> done_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::initApplication(app);

    QString window, menu, file;
    int model = 0;
    int scrollPages = 0;
    QStringList freeValues;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&]() -> QString {
            if (i + 1 >= args.size()) fail(a + " needs a value");
            return args[++i];
        };
        if (a == "--window")
            window = next();
        else if (a == "--menu")
            menu = next();
        else if (a == "--out")
            file = next();
        else if (a == "--model")
            model = next().toInt();
        else if (a == "--scroll")
            scrollPages = next().toInt();
        else if (a == "--free")
            freeValues = next().split(',');
        else if (a == "--list") {
            out("Form1");
            for (const auto& r : snapshot::recipes()) out(r.window + "  (menu " + r.menu + ")");
            return 0;
        } else
            fail("unknown argument " + a + "; see the comment at the top of tools/snapshot/main.cpp");
    }
    if (window.isEmpty()) fail("--window NAME is needed (--list shows the names)");

    kv::Module1 m;
    m.DecimalSign = QLocale::system().decimalPoint().toStdString();
    Form1 form(m);
    form.Load();

    // The motor to show, chosen as the selection and technical-data windows would.
    if (model != 0) {
        if (model < 1 || model > 10) fail("--model takes 1 to 10");
        m.Set_Free(0);
        m.Set_Ser(std::uint8_t(model <= 5 ? 0 : 5));
        m.Load_Mtr(std::uint8_t(model));
        m.Calc_Drv();
    } else if (!freeValues.isEmpty()) {
        if (freeValues.size() != 10) fail("--free takes ten comma-separated values");
        double v[10];
        for (int i = 0; i < 10; ++i) {
            bool ok = false;
            v[i] = freeValues[i].toDouble(&ok);
            if (!ok) fail("not a number: " + freeValues[i]);
        }
        m.Set_Free(kv::True);
        m.Set_Ser(m.sel.MtrSer);
        m.Load_Mtr(m.sel.MtrNum);
        m.par = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
        m.Calc_Drv();
    }

    if (window == "Form1") {
        if (!QTest::qWaitForWindowExposed(&form)) fail("the main window did not come up");
        save(&form, file);
        out(QStringLiteral("Form1 MainWindow client=%1x%2 twips caption=\"%3\"")
                .arg(form.centralWidget()->width() * ui::TwipsPerPixel)
                .arg(form.centralWidget()->height() * ui::TwipsPerPixel)
                .arg(form.windowTitle()));
        describeMenu(&form);
        return 0;
    }

    const snapshot::Recipe* found = snapshot::findRecipe(window);
    if (!found) fail("no window " + window + " (--list shows the names)");
    snapshot::Recipe recipe = *found;
    if (!menu.isEmpty()) recipe.menu = menu;
    QAction* action = form.findChild<QAction*>(recipe.menu);
    if (!action) fail("no menu item " + recipe.menu);

    Driver driver(recipe, file, scrollPages);
    app.installEventFilter(&driver);
    QTimer::singleShot(0, &form, [action] { action->trigger(); });
    QTimer::singleShot(20000, &form, [window] { fail(window + " did not come up"); });
    app.exec();
    fail(window + " never came up: its menu item opens nothing yet");
}
