#pragma once
// What the construction drawings share: the few strokes of a machine drawing
// (section hatching, centre lines, numbered callouts) in a small fixed palette.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace assets::kit {

inline const QColor Ink{0, 0, 0};
inline const QColor Paper{255, 255, 255};
inline const QColor Mark{255, 0, 0};   // callout dots, the S pole
inline const QColor North{0, 0, 255};  // the N pole

// The picture as a palette image (one byte a pixel) when it has no more than
// 256 colours, which pictures kept for the whole run mostly have; else as it is.
QImage withPalette(const QImage& truecolour);

// A white canvas of the given size with a painter set up for crisp one-pixel lines.
QImage blankSheet(int width, int height);

// Parallel hatching inside `area`, at `angleDeg` from the horizontal, `step` pixels apart.
void hatch(QPainter& p, const QPainterPath& area, double angleDeg, double step);
// Hatching in both directions, as for a winding or an insulating part.
void crossHatch(QPainter& p, const QPainterPath& area, double step);

// A dash-dot centre line.
void centreLine(QPainter& p, QPointF a, QPointF b);

// A callout: a small red dot on the part at `target`, a thin leader to the
// end of a horizontal shelf at `shelf`, and the number standing on the shelf.
// The shelf runs to the right of `shelf` when `shelfRight`, else to its left.
void callout(QPainter& p, QPointF target, QPointF shelf, int number, bool shelfRight);

// A section arrow of a cutting line: the short thick stroke at `at` and an
// arrow pointing along `dirX` (-1 left, 1 right), lettered with `letter`.
void sectionMark(QPainter& p, QPointF at, int dirX, const QString& letter, bool letterAbove);

// The outline of a part in one-pixel ink, unfilled.
void outline(QPainter& p, const QPainterPath& part);
// A part cut by the section plane: hatched, then outlined.
void hatched(QPainter& p, const QPainterPath& part, double angleDeg, double step);
// The annulus between radii r1 < r2 about c, as a cross-section shows a tube.
QPainterPath ring(QPointF c, double r1, double r2);

// Parts of a body of revolution in a longitudinal view whose axis is the
// horizontal line y = axis: the band between radii r1 < r2 above the axis
// (the cut half) and the outline of radius r below it (the outside half).
struct Axial {
    double axis;
    QPainterPath upper(double x1, double x2, double r1, double r2) const;
    QRectF lower(double x1, double x2, double r) const { return QRectF(x1, axis, x2 - x1, r); }
};

// The lettering font of the drawings.
QFont lettering(int pixels, bool bold = false);

}  // namespace assets::kit
