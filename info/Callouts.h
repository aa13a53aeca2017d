#pragma once
// Where the callout numbers of a description paragraph stand. The paragraph's
// text marks each gap with [1] to [5]; the label shows blanks in its place,
// and each number is laid over the middle of its gap, on the line where the
// label's word wrap puts it.

#include <QFont>
#include <QPoint>
#include <QString>
#include <array>

namespace info {

class Callouts {
public:
    // Blanks that a marker stands for: wide enough for a bold digit and some air.
    static constexpr int GapBlanks = 5;

    Callouts() = default;
    // `font` and `width` (pixels) are those of the label that shows the text.
    Callouts(const QString& marked, const QFont& font, int width);

    // The text as the label shows it.
    QString text() const { return text_; }
    // Top left of numbers 1..5 in the label's pixels, for a number label in
    // `numberFont`, from one layout of the text; (0, 0) for a number the text
    // has no gap for.
    std::array<QPoint, 5> numberPlaces(const QFont& numberFont) const;

private:
    QString text_;
    QFont font_;
    int width_ = 0;
    std::array<int, 5> gapAt_{-1, -1, -1, -1, -1};
};

}  // namespace info
