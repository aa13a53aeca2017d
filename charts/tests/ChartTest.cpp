#include "ChartTest.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Controls.h"
#include "GuiTest.h"
#include "Open.h"
#include "Twips.h"

namespace charttest {

namespace {

// Counts the showings of top-level windows of one name.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
            o->objectName() == name_)
            ++count;
        return false;
    }

private:
    QString name_;
};

}  // namespace

void startUp(kv::Module1& m, int model) {
    m.Start_Up();
    if (model != 1) {
        const std::uint8_t ser = model > 5 ? 5 : 0;
        const std::uint8_t k = std::uint8_t(model);
        m.Set_Free(0);
        m.Set_Ser(ser);
        m.Load_Mtr(k);
        m.Calc_Drv();
    }
    m.DecimalSign = ",";
}

void startUpArbitrary(kv::Module1& m, const std::function<void(kv::Mtr_Par&)>& set) {
    startUp(m);
    m.Set_Free(kv::True);
    m.Set_Ser(0);
    m.Load_Mtr(1);
    set(m.par);
    m.Calc_Drv();
}

QString chartName(int kind) {
    switch (kind) {
    case 1: return "Work_Chrct";
    case 2: return "Mech_Chrct";
    default: return "Regl_Chrct";
    }
}

Showing showChart(kv::Module1& m, int kind, const Steps& steps) {
    Showing s;
    ShowCounter charts(chartName(kind));
    QPointer<charts::Chrct_Wait> wait;
    uitest::onModal("Chrct_Wait", [&](QWidget* w) {
        wait = static_cast<charts::Chrct_Wait*>(w);
        s.barAtShow = wait->Shape2->widthTwips();
        uitest::onModal(chartName(kind), [&](QWidget* c) {
            s.chartsShown = charts.count;
            s.waitGoneFirst = wait && wait->isUnloaded() && !wait->isVisible();
            if (wait) s.barAtEnd = wait->Shape2->widthTwips();
            if (steps.onChart) steps.onChart(*static_cast<ui::Form*>(c));
            if (steps.closeBox)
                c->close();
            else
                QTest::mouseClick(c->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        if (steps.beforeTick) steps.beforeTick(*wait);
        wait->Timer1->fire();
    });
    m.win.Chrct_Sel = std::uint8_t(kind);
    charts::openChrct_Wait(m);
    uitest::settle();
    s.chartsShown = std::max(s.chartsShown, charts.count);
    s.allClosed = uitest::activeModal() == nullptr && wait.isNull();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<ui::Form*>(w)) s.allClosed = false;
    return s;
}

Showing showChart(kv::Module1& m, int kind, const std::function<void(ui::Form&)>& onChart) {
    Steps steps;
    steps.onChart = onChart;
    return showChart(m, kind, steps);
}

Drawn drawChart(kv::Module1& m, int kind) {
    Drawn d;
    d.showing = showChart(m, kind, [&](ui::Form& chart) {
        d.surface = chart.surface();
        d.window = chart.grab().toImage();
    });
    return d;
}

QColor pixelAt(const QImage& img, double xTwips, double yTwips) {
    const int x = int(std::floor(xTwips / ui::TwipsPerPixel + 0.5));
    const int y = int(std::floor(yTwips / ui::TwipsPerPixel + 0.5));
    if (!img.valid(x, y)) return {};
    return QColor::fromRgba(img.pixel(x, y));
}

int thickness(const QImage& img, int x, int y, bool horizontalLine, const QColor& c) {
    int n = 0;
    for (int d = -6; d <= 6; ++d) {
        const int px = horizontalLine ? x : x + d;
        const int py = horizontalLine ? y + d : y;
        if (img.valid(px, py) && img.pixel(px, py) == c.rgba()) ++n;
    }
    return n;
}

void expectThickness(const QImage& img, std::initializer_list<Across> lines) {
    for (const Across& l : lines) {
        SCOPED_TRACE(l.what);
        EXPECT_EQ(thickness(img, l.x, l.y, l.horizontal, l.c), l.pixels);
    }
}

void expectCaptions(const ui::Form& chart, std::initializer_list<Caption> captions) {
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.label);
        auto* l = chart.findChild<ui::Label*>(c.label);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->caption(), QString::fromUtf8(c.text));
    }
}

void expectTexts(int kind, const char* decimalSign, const QString& caption, QSize size,
                 std::initializer_list<Caption> captions) {
    kv::Module1 m;
    startUp(m);
    m.DecimalSign = decimalSign;
    bool seen = false;
    showChart(m, kind, [&](ui::Form& chart) {
        seen = true;
        EXPECT_EQ(chart.caption(), caption);
        EXPECT_EQ(chart.size(), size);
        expectCaptions(chart, captions);
    });
    EXPECT_TRUE(seen);
}

double shareInColour(const QImage& img, const charts::Curve& c) {
    const QColor want = ui::vbColor(c.color);
    int inside = 0, matching = 0;
    for (const charts::TwipPoint& p : c.points) {
        const QColor got = pixelAt(img, p.x, p.y);
        if (!got.isValid()) continue;
        ++inside;
        if (got == want) ++matching;
    }
    return inside ? double(matching) / inside : 0;
}

namespace {

ui::Line* line(ui::Form& chart, const char* name) {
    auto* l = chart.findChild<ui::Line*>(name);
    EXPECT_TRUE(l) << name;
    return l;
}

// The number a tick label shows, its decimal sign the one in use.
double labelValue(ui::Form& chart, const char* name, const kv::Module1& m) {
    auto* l = chart.findChild<ui::Label*>(name);
    EXPECT_TRUE(l) << name;
    if (!l) return std::nan("");
    QString text = l->caption();
    text.replace(QString::fromStdString(m.DecimalSign), ".");
    bool ok = false;
    const double v = text.toDouble(&ok);
    EXPECT_TRUE(ok) << name << " reads \"" << l->caption().toStdString() << '"';
    return ok ? v : std::nan("");
}

int toPixel(double twips) { return int(std::floor(twips / ui::TwipsPerPixel + 0.5)); }

bool hasColour(const QImage& img, int x, int y, const QColor& c) {
    if (!img.valid(x, y)) return false;
    const QRgb p = img.pixel(x, y);
    return qAlpha(p) == 255 && (p & RGB_MASK) == (c.rgb() & RGB_MASK);
}

// The pixel distance (the larger of the two offsets) from (x, y) to the
// nearest pixel of colour c, for the failure message; -1 when none is near.
int distanceToColour(const QImage& img, int x, int y, const QColor& c) {
    for (int d = 0; d <= 40; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == d && hasColour(img, x + dx, y + dy, c)) return d;
    return -1;
}

// A horizontal axis starts at its line's left end, a vertical one at its
// line's lower end.
Axis axis(ui::Form& chart, bool horizontal, const char* axisLine, const char* topTick, const char* topLabel,
          const kv::Module1& m) {
    const ui::Line* a = line(chart, axisLine);
    const ui::Line* t = line(chart, topTick);
    if (!a || !t) return {};
    const double zero = horizontal ? std::min(a->X1(), a->X2()) : std::max(a->Y1(), a->Y2());
    return {zero, double(horizontal ? t->X1() : t->Y1()), labelValue(chart, topLabel, m)};
}

}  // namespace

Axis horizontalAxis(ui::Form& chart, const char* axisLine, const char* topTick, const char* topLabel,
                    const kv::Module1& m) {
    return axis(chart, true, axisLine, topTick, topLabel, m);
}

Axis verticalAxis(ui::Form& chart, const char* axisLine, const char* topTick, const char* topLabel,
                  const kv::Module1& m) {
    return axis(chart, false, axisLine, topTick, topLabel, m);
}

void expectCataloguesCourses(int kind, const Plan& plan) {
    for (int model = 1; model <= 10; ++model) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        kv::Module1 m;
        startUp(m, model);
        kv::Module1 motor = m;
        std::vector<Course> courses;
        QImage surface;
        bool seen = false;
        showChart(m, kind, [&](ui::Form& chart) {
            seen = true;
            courses = plan(chart, motor, kv::Mtr_Cat[model - 1].par);
            surface = chart.surface();
        });
        ASSERT_TRUE(seen);
        expectCourses(surface, courses);
    }
}

void expectCourses(const QImage& surface, const std::vector<Course>& courses) {
    ASSERT_FALSE(surface.isNull());
    for (std::size_t i = 0; i < courses.size(); ++i) {
        const Course& c = courses[i];
        SCOPED_TRACE(c.what);
        for (const QPointF& p : c.through) {
            const int x = toPixel(p.x()), y = toPixel(p.y());
            std::vector<QColor> may{c.colour};
            for (std::size_t j = i + 1; j < courses.size(); ++j)
                for (const QPointF& q : courses[j].through)
                    if (std::abs(toPixel(q.x()) - x) <= Near && std::abs(toPixel(q.y()) - y) <= Near)
                        may.push_back(courses[j].colour);
            bool seen = false;
            for (int dy = -Near; dy <= Near && !seen; ++dy)
                for (int dx = -Near; dx <= Near && !seen; ++dx)
                    for (const QColor& colour : may)
                        seen = seen || hasColour(surface, x + dx, y + dy, colour);
            EXPECT_TRUE(seen) << "no pixel of the curve near (" << x << ", " << y << "); the nearest is "
                              << distanceToColour(surface, x, y, c.colour) << " pixels away";
        }
        int first = surface.width(), last = -1;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (hasColour(surface, x, y, c.colour)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        if (last < 0) continue;  // covered all along by later curves
        EXPECT_GE(first, toPixel(c.fromX) - Near);
        EXPECT_LE(last, toPixel(c.toX) + Near);
    }
}

}  // namespace charttest
