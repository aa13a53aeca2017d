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

namespace {

constexpr Qt::WindowFlags TitledTool = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags UntitledTool = Qt::Tool | Qt::CustomizeWindowHint;

void makeEmptyModal(QDialog& dialog, const char* name, QSize size) {
    dialog.setObjectName(name);
    dialog.setFixedSize(size);
    dialog.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

std::int64_t showEmptyModal(PaintWatch& watch, QSize size) {
    std::int64_t painted = 0;
    const std::int64_t start = nowNs();
    QDialog dialog(nullptr, TitledTool);
    makeEmptyModal(dialog, "empty_modal", size);
    watch.arm("empty_modal", [&](QWidget*) {
        painted = nowNs();
        dialog.done(0);
    });
    dialog.exec();
    watch.disarm();
    return painted - start;
}

std::int64_t showEmptyModalPair(PaintWatch& watch, QSize progress, QSize chart) {
    std::int64_t painted = 0;
    const std::int64_t start = nowNs();
    QDialog first(nullptr, UntitledTool);
    makeEmptyModal(first, "empty_progress", progress);
    watch.arm("empty_progress", [&](QWidget*) {
        QDialog second(nullptr, TitledTool);
        makeEmptyModal(second, "empty_chart", chart);
        watch.arm("empty_chart", [&](QWidget*) {
            painted = nowNs();
            second.done(0);
        });
        first.hide();
        second.exec();
        first.done(0);
    });
    first.exec();
    watch.disarm();
    return painted - start;
}

}  // namespace benchmark
