#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace ui {

inline constexpr int TwipsPerPixel = 15;

// Twips to the nearest pixel (15 twips to a pixel, 96 dpi).
int px(double twips);

// 0x00BBGGRR, red in the low byte.
QColor vbColor(std::uint32_t bgr);
std::uint32_t toVbColor(const QColor& c);

// A font by its design name and point size; the size becomes a pixel size at
// 96 dpi (8.25 pt -> 11 px, 9.75 pt -> 13 px, 12 pt -> 16 px) and the name an
// installed face with Cyrillic letters.
QFont designFont(const QString& designName, double points, bool bold = false, bool italic = false);
int pointsToPixels(double points);
// The installed face that stands for a design font name.
QString installedFace(const QString& designName);
// Registers the design names as substitutes; call once before any window exists.
void installFontSubstitutions();

}  // namespace ui
