#include "Err_Data.h"

namespace selection {

// Room for three lines of the longest message; centred over the technical
// data window.
Err_Data::Err_Data(const QString& message)
    : bench::Warning({"Err_Data", "Неправильно заданы параметры!", message,
                      2610, 3360, 6615, 2055,
                      240, 240, 6135, 855,
                      2700, 1320, ui::Align::Center}) {}

}  // namespace selection
