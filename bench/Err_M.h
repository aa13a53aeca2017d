#pragma once
#include "Warning.h"

namespace bench {

// Shown by the bench when the torque typed in is above the stall torque.
class Err_M : public ui::Warning {
    Q_OBJECT
public:
    Err_M();
};

}  // namespace bench
