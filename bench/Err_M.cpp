#include "Err_M.h"

namespace bench {

Err_M::Err_M()
    : ui::Warning({"Err_M", "Опасный режим работы двигателя!", "Необходимо уменьшить момент на валу!", 2865,
                   3585, 5895, 1695, 360, 240, 5295, 495, 2400, 960, ui::Align::Left}) {}

}  // namespace bench
