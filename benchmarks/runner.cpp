// Runs the benchmark: the program and the toolkit's floor, each as fresh
// processes on the offscreen platform, alternately, and prints every figure
// beside its floor as medians over the runs, with the ratio and its target.

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "TimedWindows.h"
#include "Watch.h"

namespace {

// Fresh processes per figure and side.
constexpr int StartupRuns = 101;
constexpr int WindowRuns = 5;
constexpr int MemoryRuns = 5;

// Ratios to the floor that each figure must stay within.
constexpr double StartupTarget = 1.15;
constexpr double WindowTarget = 2.0;
constexpr double MemoryTarget = 1.2;

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "benchmark: %s\n", why.toUtf8().constData());
    std::exit(1);
}

// The platform the figures are taken on: the one the caller names, else the
// offscreen one, which needs no display.
QString platform() {
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    return named.isEmpty() ? QStringLiteral("offscreen") : named;
}

struct Run {
    std::int64_t started = 0;               // monotonic ns just before the process was started
    QMultiMap<QString, QStringList> lines;  // first word -> the rest, one entry per line
};

Run runChild(const QString& program, const char* mode) {
    const QString exe = QCoreApplication::applicationDirPath() + '/' + program;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform());
    env.insert(benchmark::ModeVariable, mode);
    p.setProcessEnvironment(env);
    Run r;
    r.started = benchmark::nowNs();
    p.start(exe, {});
    // The toolkit's notes on stderr matter only when the child fails.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        fail(program + " (" + mode + ") did not finish cleanly:\n" +
             QString::fromUtf8(p.readAllStandardError()));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        QStringList words = line.split(' ');
        const QString key = words.takeFirst();
        r.lines.insert(key, words);
    }
    if (!r.lines.contains("painted_at")) fail(program + " (" + mode + ") never painted its main window");
    return r;
}

// The value below which the fraction q of the samples lie, between neighbours.
double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t i = size_t(at);
    return i + 1 < v.size() ? v[i] + (v[i + 1] - v[i]) * (at - double(i)) : v[i];
}

double median(const std::vector<double>& v) { return quantile(v, 0.5); }

std::int64_t paintedAfter(const Run& r) {
    return r.lines.value("painted_at").value(0).toLongLong() - r.started;
}

QString cpuName() {
    QFile f("/proc/cpuinfo");
    if (!f.open(QIODevice::ReadOnly)) return "unknown CPU";
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
    return "unknown CPU";
}

void row(const QString& figure, const QString& measured, const QString& floor, double ratio, double target) {
    const bool met = ratio <= target;
    std::printf("| %s | %s | %s | %.2f | ≤ %.2f | %s |\n", figure.toUtf8().constData(),
                measured.toUtf8().constData(), floor.toUtf8().constData(), ratio, target,
                met ? "met" : "**missed**");
}

void absentRow(const QString& figure, const QString& why, double target) {
    std::printf("| %s | – | – | – | ≤ %.2f | %s |\n", figure.toUtf8().constData(), target,
                why.toUtf8().constData());
}

QString ms(double ns) { return QString::number(ns / 1e6, 'f', 1) + " ms"; }
QString mib(double kib) { return QString::number(kib / 1024, 'f', 1) + " MiB"; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);

    std::printf("Benchmark on %s, %d logical CPUs, Qt %s, %s build, QT_QPA_PLATFORM=%s\n\n",
                cpuName().toUtf8().constData(), QThread::idealThreadCount(), qVersion(), KV_BUILD_TYPE,
                platform().toUtf8().constData());
    if (QByteArray(KV_BUILD_TYPE) != "Release")
        std::printf("(not a Release build: the figures do not show what a user gets)\n\n");

    // Start-up, alternating the two programs so that both see the same machine.
    std::vector<double> startup, startupFloor;
    QString size, floorSize;
    for (int i = 0; i < StartupRuns; ++i) {
        // Either may go first, so that neither always follows the other.
        const bool floorFirst = i % 2 == 0;
        const Run first = runChild(floorFirst ? "benchmark_floor" : "benchmark_program", "startup");
        const Run second = runChild(floorFirst ? "benchmark_program" : "benchmark_floor", "startup");
        const Run& f = floorFirst ? first : second;
        const Run& p = floorFirst ? second : first;
        startupFloor.push_back(double(paintedAfter(f)));
        startup.push_back(double(paintedAfter(p)));
        floorSize = f.lines.value("size").value(0);
        size = p.lines.value("size").value(0);
    }
    if (size != floorSize)
        std::printf(
            "(the main window is %s pixels, the floor's %s: the start-up floor is not of the same size)\n\n",
            size.toUtf8().constData(), floorSize.toUtf8().constData());

    // Windows: several rounds in each process.
    QMap<QString, std::vector<double>> open, openFloor, openPairFloor, first;
    QMap<QString, QString> absent;
    for (int i = 0; i < WindowRuns; ++i) {
        const Run p = runChild("benchmark_program", "windows");
        for (const QStringList& w : p.lines.values("window")) {
            open[w.value(0)].push_back(w.value(1).toDouble());
            openFloor[w.value(0)].push_back(w.value(2).toDouble());
            if (w.value(3).toDouble() > 0) openPairFloor[w.value(0)].push_back(w.value(3).toDouble());
        }
        for (const QStringList& w : p.lines.values("first"))
            first[w.value(0)].push_back(w.value(1).toDouble());
        for (const QStringList& w : p.lines.values("missing"))
            absent[w.value(0)] = "not built yet: its menu item shows no such window";
        for (const QStringList& w : p.lines.values("stuck")) absent[w.value(0)] = "did not come up";
    }

    std::vector<double> peak, peakFloor;
    for (int i = 0; i < MemoryRuns; ++i) {
        peakFloor.push_back(
            runChild("benchmark_floor", "memory").lines.value("peak_kib").value(0).toDouble());
        peak.push_back(runChild("benchmark_program", "memory").lines.value("peak_kib").value(0).toDouble());
    }

    std::printf("| figure | program | floor | ratio | target | |\n|---|---|---|---|---|---|\n");
    const double s = median(startup), sf = median(startupFloor);
    row("start-up to the first paint of Form1", ms(s), ms(sf), s / sf, StartupTarget);
    for (const char* name : benchmark::TimedWindows) {
        const QString figure = QStringLiteral("menu click to %1 on screen").arg(name);
        if (!open.contains(name)) {
            absentRow(figure, absent.value(name, "not measured"), WindowTarget);
            continue;
        }
        const double w = median(open[name]), wf = median(openFloor[name]);
        row(figure, ms(w), ms(wf), w / wf, WindowTarget);
        // A chart comes after the progress window: beside those two windows empty too.
        if (openPairFloor.contains(name)) {
            const double pf = median(openPairFloor[name]);
            row(QStringLiteral("… beside the progress window and %1 both empty").arg(name), ms(w), ms(pf),
                w / pf, WindowTarget);
        }
    }
    const double m = median(peak), mf = median(peakFloor);
    row("peak resident memory, every window opened once", mib(m), mib(mf), m / mf, MemoryTarget);

    if (!first.isEmpty()) {
        // Pictures and fonts that a window prepares once show here; no target.
        QStringList figures;
        for (const char* name : benchmark::TimedWindows)
            if (first.contains(name)) figures << QStringLiteral("%1 %2").arg(name, ms(median(first[name])));
        std::printf("\nFirst opening of each window in a fresh process, in the order above (medians): %s.\n",
                    figures.join(", ").toUtf8().constData());
    }
    std::printf("\nStart-up, middle half of the runs: program %s to %s, floor %s to %s.\n",
                ms(quantile(startup, 0.25)).toUtf8().constData(),
                ms(quantile(startup, 0.75)).toUtf8().constData(),
                ms(quantile(startupFloor, 0.25)).toUtf8().constData(),
                ms(quantile(startupFloor, 0.75)).toUtf8().constData());
    std::printf(
        "Medians of %d fresh start-ups of each program, of %d openings of each window (%d processes,\n"
        "after a first opening of every window in each) and of %d runs for the memory.\n",
        StartupRuns, int(open.isEmpty() ? 0 : open.first().size()), WindowRuns, MemoryRuns);
    return 0;
}
