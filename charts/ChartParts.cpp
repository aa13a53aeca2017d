#include "ChartParts.h"

#include "Chrct_Wait.h"
#include "Module1.h"
#include "NumberText.h"

namespace charts {

ui::Label* chartLabel(ui::Form* f, const QString& name, int left, int top, int width, int height,
                      double points, bool italic, ui::Align align, const QString& caption, int index) {
    auto* l = new ui::Label(f, name, left, top, width, height, index);
    l->setBackColor(ChartGrey);
    l->setDesignFont("MS Sans Serif", points, true, italic);
    l->setAlignment(align);
    l->setWordWrap(true);
    l->setCaption(caption);
    return l;
}

ui::Label* tickLabel(ui::Form* f, const QString& name, int left, int top, int width, ui::Align align,
                     int index) {
    return chartLabel(f, name, left, top, width, 255, 8.25, false, align, {}, index);
}

ui::Label* titleLabel(ui::Form* f, const QString& name, int left, int top, int width, int height,
                      ui::Align align, const QString& caption, int index) {
    return chartLabel(f, name, left, top, width, height, 9.75, true, align, caption, index);
}

ui::Line* horizontalTick(ui::Form* f, const QString& name, int x0, int y0, int i) {
    return new ui::Line(f, name, x0 + 600 * i, y0 - 120, x0 + 600 * i, y0 + 120);
}

ui::Label* horizontalTickLabel(ui::Form* f, const QString& name, int x0, int y0, int i) {
    return tickLabel(f, name, x0 + 600 * i - 240, y0 + 120, i == 10 ? 735 : 615, ui::Align::Center);
}

ui::Line* verticalTick(ui::Form* f, const QString& name, int xa, int y0, int i, int index) {
    return new ui::Line(f, name, xa - 120, y0 - 720 * i, xa + 120, y0 - 720 * i, 0x00000000, 1, index);
}

ui::Label* verticalTickLabel(ui::Form* f, const QString& name, int xa, int y0, int i, int index) {
    return tickLabel(f, name, xa - 720, y0 - 720 * i - 120, 615, ui::Align::Right, index);
}

ui::Label* zeroLabel(ui::Form* f, const QString& name, int xa, int y0, int index) {
    ui::Label* l = tickLabel(f, name, xa - 360, y0 - 120, 255, ui::Align::Center, index);
    l->setCaption("0");
    return l;
}

ui::Label* subscriptLabel(ui::Form* f, const QString& name, int left, int top, const QString& digit,
                          int index) {
    auto* l = new ui::Label(f, name, left, top, 255, 255, index);
    l->setTransparent(true);
    l->setDesignFont("Small Fonts", 6.75, true, true);
    l->setCaption(digit);
    return l;
}

ui::Shape* plotFrame(ui::Form* f, int left, int top, int width, int height) {
    auto* s = new ui::Shape(f, "Shape1", left, top, width, height);
    s->setNoFill();
    s->setBorderLine(0x00000000, 2);
    return s;
}

ui::CommandButton* okButton(ui::Form* f, int left, int top) {
    auto* b = new ui::CommandButton(f, "Command1", "OK", left, top, 2055, 375);
    b->setDesignFont("MS Sans Serif", 12, true);
    return b;
}

QString regional(double x, const kv::Module1& m) {
    return QString::fromStdString(kv::regionalText(x, m.DecimalSign));
}

void drawCurve(ui::Form& chart, Chrct_Wait* wait, const Curve& c) {
    if (wait && c.barBefore) wait->setBarWidth(*c.barBefore);
    chart.setForeColor(c.color);
    TwipPoint prev = c.start;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const TwipPoint& p = c.points[i];
        // A point that is not a finite number draws nothing; the chain goes
        // on from the next finite one.
        chart.drawLine(prev.x, prev.y, p.x, p.y);
        if (wait && i < c.barAfter.size()) wait->setBarWidth(c.barAfter[i]);
        prev = p;
    }
}

}  // namespace charts
