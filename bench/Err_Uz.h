#pragma once
#include "Warning.h"

namespace bench {

// Shown by the bench when the voltage typed in is negative.
class Err_Uz : public ui::Warning {
    Q_OBJECT
public:
    Err_Uz();
};

}  // namespace bench
