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

QPoint Callouts::numberPlace(int k, const QFont& numberFont) const {
    if (k < 1 || k > 5 || gapAt_[k - 1] < 0) return {};
    const int at = gapAt_[k - 1];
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
    const QTextLine line = layout.lineForTextPosition(at);
    const double gapStart = line.cursorToX(at);
    const double gapWidth = GapBlanks * fm.horizontalAdvance(QLatin1Char(' '));
    const double digit = QFontMetricsF(numberFont).horizontalAdvance(QString::number(k));
    return {int(std::lround(gapStart + (gapWidth - digit) / 2)), int(std::lround(line.y()))};
}

}  // namespace info
