#include "Err_Uz.h"

namespace bench {

Err_Uz::Err_Uz()
    : ui::Warning({"Err_Uz", "Неправильно заданы параметры!", "Напряжение не может быть отрицательным!", 2775,
                   3555, 6135, 1545, 120, 240, 5895, 375, 2400, 840, ui::Align::Center}) {}

}  // namespace bench
