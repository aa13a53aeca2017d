#pragma once
// The laboratory bench of the experiment window: power supply, voltmeter,
// torque meter, a second supply, ammeter, motor and tachometer, wired up.

#include <QImage>
#include <QRect>

namespace assets {

inline constexpr int BenchPictureWidth = 560;
inline constexpr int BenchPictureHeight = 330;

// Drawn once and kept; needs a running QGuiApplication for its fonts.
const QImage& benchPicture();

// Where the window lays its entry fields and reading labels, in picture
// pixels: the displays are left free (black) for them.
inline constexpr QRect BenchSupplyVoltageDisplay{24, 112, 33, 19};
inline constexpr QRect BenchSupplyCurrentDisplay{64, 112, 49, 17};
inline constexpr QRect BenchVoltmeterDisplay{184, 48, 49, 17};
inline constexpr QRect BenchTorqueMeterDisplay{312, 40, 57, 19};
inline constexpr QRect BenchAmmeterDisplay{104, 224, 49, 17};
inline constexpr QRect BenchTachometerDisplay{472, 264, 49, 17};

}  // namespace assets
