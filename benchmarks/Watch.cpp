#include "Watch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace benchmark {

std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

long peakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;  // KiB on Linux
}

QString mode() { return qEnvironmentVariable(ModeVariable); }

void report(const QString& line) {
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void finish() {
    std::fflush(nullptr);
    std::_Exit(0);
}

PaintWatch::PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }

void PaintWatch::arm(const QString& name, std::function<void(QWidget*)> painted) {
    name_ = name;
    painted_ = std::move(painted);
}

bool PaintWatch::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Paint || name_.isEmpty() || !o->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(o)->window();
    if (window->objectName() != name_) return false;
    name_.clear();
    // This paint event is the first of the window's paint pass; the queued call
    // runs once the whole pass is over.
    QTimer::singleShot(0, this, [w = QPointer<QWidget>(window), painted = painted_] {
        if (w) painted(w);
    });
    return false;
}

namespace {

constexpr Qt::WindowFlags TitledTool =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags UntitledTool = Qt::Tool | Qt::CustomizeWindowHint;

// Shows an empty modal window and runs `painted` in its modal loop once it
// has finished its first paint; `painted` ends the loop, or the window has
// its own end.
void showEmpty(PaintWatch& watch, const char* name, Qt::WindowFlags flags, QSize size,
               const std::function<void(QDialog&)>& painted) {
    QDialog dialog(nullptr, flags);
    dialog.setObjectName(name);
    dialog.setFixedSize(size);
    dialog.setWindowModality(Qt::ApplicationModal);
    watch.arm(name, [&](QWidget*) { painted(dialog); });
    dialog.exec();
    watch.disarm();
}

}  // namespace

std::int64_t showEmptyModal(PaintWatch& watch, QSize size) {
    std::int64_t painted = 0;
    const std::int64_t start = nowNs();
    showEmpty(watch, "empty_modal", TitledTool, size, [&](QDialog& d) {
        painted = nowNs();
        d.done(0);
    });
    return painted - start;
}

std::int64_t showEmptyModalPair(PaintWatch& watch, QSize progress, QSize chart) {
    std::int64_t painted = 0;
    const std::int64_t start = nowNs();
    showEmpty(watch, "empty_progress", UntitledTool, progress, [&](QDialog& first) {
        first.hide();
        showEmpty(watch, "empty_chart", TitledTool, chart, [&](QDialog& second) {
            painted = nowNs();
            second.done(0);
        });
        first.done(0);
    });
    return painted - start;
}

}  // namespace benchmark
