#include "Err_Mz.h"

namespace bench {

Err_Mz::Err_Mz()
    : ui::Warning({"Err_Mz", "Неправильно заданы параметры!",
                   "Момент на валу не может быть              отрицательным!", 2955, 3480, 5715, 1875, 840,
                   240, 4095, 735, 2160, 1200, ui::Align::Left}) {}

}  // namespace bench
