#include "Callouts.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>

namespace info {

Callouts::Callouts(const QString& marked, const QFont& font, int width) : font_(font), width_(width) {
    static const QRegularExpression marker(QStringLiteral("\\[([1-5])\\]"));
    qsizetype from = 0;
    for (auto it = marker.globalMatch(marked); it.hasNext();) {
        const auto m = it.next();
        text_ += marked.mid(from, m.capturedStart() - from);
        gapAt_[m.captured(1).toInt() - 1] = int(text_.size());
        text_ += QString(GapBlanks, QLatin1Char(' '));
        from = m.capturedEnd();
    }
    text_ += marked.mid(from);
}

std::array<QPoint, 5> Callouts::numberPlaces(const QFont& numberFont) const {
    // The label paints its plain text word-wrapped from its top left, each line
    // at the whole pixel at or below the previous line's ascent, descent and the
    // font's leading; lay it out the same way.
    QTextLayout layout(text_, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF fm(font_);
    const double leading = fm.leading();
    double y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width_);
        y = std::ceil(y + leading);
        line.setPosition(QPointF(0, y));
        y += line.ascent() + line.descent();
    }
    layout.endLayout();
    const double gapWidth = GapBlanks * fm.horizontalAdvance(QLatin1Char(' '));
    const QFontMetricsF digits(numberFont);
    std::array<QPoint, 5> places{};
    for (int k = 1; k <= 5; ++k) {
        const int at = gapAt_[k - 1];
        if (at < 0) continue;  // no gap for this number: (0, 0)
        const QTextLine line = layout.lineForTextPosition(at);
        const double gapStart = line.cursorToX(at);
        const double digit = digits.horizontalAdvance(QString::number(k));
        places[k - 1] = {int(std::lround(gapStart + (gapWidth - digit) / 2)), int(std::lround(line.y()))};
    }
    return places;
}

}  // namespace info
