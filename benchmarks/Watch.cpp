#include "Watch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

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

std::int64_t showEmptyModal(PaintWatch& watch, QSize size) {
    std::int64_t painted = 0;
    const std::int64_t start = nowNs();
    QDialog dialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName("empty_modal");
    dialog.setFixedSize(size);
    dialog.setWindowModality(Qt::ApplicationModal);
    watch.arm("empty_modal", [&](QWidget*) {
        painted = nowNs();
        dialog.done(0);
    });
    dialog.exec();
    watch.disarm();
    return painted - start;
}

}  // namespace benchmark
