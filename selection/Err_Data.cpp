#include "Err_Data.h"

namespace selection {

// Room for two lines, which the longest message needs; centred over the
// technical data window.
Err_Data::Err_Data(const QString& message)
    : ui::Warning({"Err_Data", "Неправильно заданы параметры!", message, 2610, 3480, 6615, 1815, 240, 240,
                   6135, 615, 2700, 1080, ui::Align::Center}) {}

}  // namespace selection
