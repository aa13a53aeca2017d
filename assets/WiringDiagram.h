#pragma once
// The wiring diagram of the experiment: the supply terminals, the ammeter in
// series with the motor and the voltmeter across it.

#include <QImage>
#include <QRect>

namespace assets {

inline constexpr int WiringDiagramWidth = 459;
inline constexpr int WiringDiagramHeight = 230;
// The drawing lies inside this area; the rest of the bitmap is white.
inline constexpr QRect WiringDiagramArea{59, 32, 294, 122};

// Drawn once and kept; needs a running QGuiApplication for its fonts.
const QImage& wiringDiagram();

}  // namespace assets
