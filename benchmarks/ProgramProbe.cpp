// Linked into the program's own main() to make the benchmark's variant of the
// program: hooked in when the application object is created, it watches for
// the main window's first paint and then reports, per the runner's mode:
//   startup  the moment of that paint, and exits;
//   windows  for each window of TimedWindows, menu click to finished paint: its
//            first opening, then beside an empty modal window of the same
//            size over several rounds, and a chart, which the progress window
//            opens, also beside the same two windows empty;
//   memory   the peak resident memory after every window has been opened once.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "Recipes.h"
#include "TimedWindows.h"
#include "Watch.h"

namespace {

// Rounds of timing in one process, after a first opening of every window.
constexpr int Rounds = 5;
// A window that is not on screen by then never will be.
constexpr int PatienceMs = 20000;

struct Opening {
    bool shown = false;
    bool stuck = false;
    std::int64_t ns = 0;
    QSize size;
    QSize progress;  // the progress window's, when one came up before the window
};

// The progress window that opened the window being painted: unloaded by then,
// not yet gone.
QSize progressWindowSize() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Chrct_Wait")) return w->size();
    return {};
}

class Probe : public QObject {
public:
    Probe() {
        watch_.arm("Form1", [this](QWidget* form) { started(form); });
    }

private:
    void started(QWidget* form) {
        benchmark::report(QStringLiteral("painted_at %1").arg(benchmark::nowNs()));
        benchmark::report(QStringLiteral("size %1x%2").arg(form->width()).arg(form->height()));
        if (benchmark::mode() == "startup") benchmark::finish();
        form_ = form;
        QTimer::singleShot(0, this, [this] { openWindows(); });
    }

    // Chooses the menu item and waits, inside the window's modal loop, until the
    // window has finished its first paint; then closes it by its close box and
    // returns once the menu's handler has returned.
    Opening open(const char* window) {
        Opening o;
        const snapshot::Recipe* recipe = snapshot::findRecipe(window);
        QAction* item = recipe ? form_->findChild<QAction*>(recipe->menu) : nullptr;
        if (!item) return o;
        QTimer patience;
        patience.setSingleShot(true);
        connect(&patience, &QTimer::timeout, this, [&o] {
            o.stuck = true;
            for (int guard = 0; guard < 16; ++guard)
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        patience.start(PatienceMs);
        const std::int64_t start = benchmark::nowNs();
        watch_.arm(window, [&o, start](QWidget* w) {
            o.ns = benchmark::nowNs() - start;
            o.size = w->size();
            o.progress = progressWindowSize();
            o.shown = true;
            w->close();
        });
        item->trigger();
        // The item opens its window from the event loop, once the menu has let
        // go of it; the handler has returned when the window has come up and
        // no modal window is left.
        while (!(o.shown || o.stuck) || QApplication::activeModalWidget())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        watch_.disarm();
        // The unloaded windows go before the next opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return o;
    }

    void openWindows() {
        struct Present {
            const char* window;
            QSize size, progress;
        };
        std::vector<Present> present;
        for (const char* window : benchmark::TimedWindows) {
            const Opening o = open(window);
            if (o.stuck)
                benchmark::report(QStringLiteral("stuck %1").arg(window));
            else if (!o.shown)
                benchmark::report(QStringLiteral("missing %1").arg(window));
            else {
                benchmark::report(QStringLiteral("first %1 %2").arg(window).arg(o.ns));
                present.push_back({window, o.size, o.progress});
            }
        }
        if (benchmark::mode() == "memory") {
            benchmark::report(QStringLiteral("peak_kib %1").arg(benchmark::peakResidentKiB()));
            benchmark::finish();
        }
        // Each opening beside the floor of its size, in turn, so that both see
        // the same state of the machine; a chart also beside its two windows.
        for (int round = 0; round < Rounds; ++round)
            for (const Present& p : present) {
                const Opening o = open(p.window);
                const std::int64_t floor = benchmark::showEmptyModal(watch_, p.size);
                const std::int64_t pair =
                    p.progress.isValid() ? benchmark::showEmptyModalPair(watch_, p.progress, p.size) : 0;
                if (o.shown)
                    benchmark::report(
                        QStringLiteral("window %1 %2 %3 %4").arg(p.window).arg(o.ns).arg(floor).arg(pair));
            }
        benchmark::finish();
    }

    benchmark::PaintWatch watch_;
    QWidget* form_ = nullptr;
};

void hook() {
    if (!benchmark::mode().isEmpty()) new Probe;  // lives as long as the process
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)
