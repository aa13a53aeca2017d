#include "Err_U.h"

namespace bench {

Err_U::Err_U()
    : ui::Warning({"Err_U", "Опасный режим работы двигателя!", "Необходимо уменьшить напряжение!", 3315, 3600,
                   5040, 1680, 120, 240, 4815, 495, 1920, 960, ui::Align::Center}) {}

}  // namespace bench
