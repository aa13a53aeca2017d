#pragma once
// What the benchmark's child programs share: a clock that the runner can read
// too, a watch for the moment a window has finished painting, and how a child
// reports its figures to the runner (one "key value..." line each on stdout).

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace benchmark {

// Nanoseconds of the system's monotonic clock, the same in every process.
std::int64_t nowNs();

// Peak resident memory of this process so far, in KiB.
long peakResidentKiB();

// Which figure a child is to report: "startup", "windows" or "memory", from
// the environment variable the runner sets.
QString mode();
inline constexpr const char* ModeVariable = "KV_BENCHMARK_MODE";

// Prints one report line and flushes it.
void report(const QString& line);
// Flushes and ends the process at once, as the program's own end does.
[[noreturn]] void finish();

// Calls `painted` once the window named `name` (a widget's objectName) has
// finished a paint after arm(): the call comes from the event loop after the
// whole paint, its children included, is done.
class PaintWatch : public QObject {
public:
    PaintWatch();
    void arm(const QString& name, std::function<void(QWidget*)> painted);
    void disarm() { name_.clear(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString name_;
    std::function<void(QWidget*)> painted_;
};

// The floor of opening a window: shows an empty modal tool window of the given
// size, waits in its modal loop until it has finished painting, closes it and
// returns the nanoseconds from its creation to the end of that paint.
std::int64_t showEmptyModal(PaintWatch& watch, QSize size);

// The floor of opening a chart, which shows the progress window first: an
// empty modal window of the progress window's size and border (no title bar)
// until it has painted, then from there an empty modal window of the chart's
// size, which hides the first before it comes up, as the chart unloads the
// progress window in its load. Nanoseconds from the first window's creation
// to the end of the second one's first paint.
std::int64_t showEmptyModalPair(PaintWatch& watch, QSize progress, QSize chart);

}  // namespace benchmark
