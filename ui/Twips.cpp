#include "Twips.h"

#include <QHash>
#include <cmath>

namespace ui {

int px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

QColor vbColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t toVbColor(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

namespace {
// Faces from fonts-liberation2 and fonts-dejavu-core; all carry Cyrillic.
const QHash<QString, QString>& faces() {
    static const QHash<QString, QString> map{
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"MS Serif", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"Symbol", "DejaVu Sans"},
        {"Small Fonts", "Liberation Sans"},
    };
    return map;
}
}  // namespace

QString installedFace(const QString& designName) { return faces().value(designName, "Liberation Sans"); }

QFont designFont(const QString& designName, double points, bool bold, bool italic) {
    QFont f(installedFace(designName));
    f.setPixelSize(pointsToPixels(points));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void installFontSubstitutions() {
    for (auto it = faces().cbegin(); it != faces().cend(); ++it)
        QFont::insertSubstitution(it.key(), it.value());
}

}  // namespace ui
