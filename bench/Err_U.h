#pragma once
#include "Warning.h"

namespace bench {

// Shown by the bench when the voltage typed in is above its limit.
class Err_U : public ui::Warning {
    Q_OBJECT
public:
    Err_U();
};

}  // namespace bench
