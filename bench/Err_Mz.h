#pragma once
#include "Warning.h"

namespace bench {

// Shown by the bench when the torque typed in is negative.
class Err_Mz : public ui::Warning {
    Q_OBJECT
public:
    Err_Mz();
};

}  // namespace bench
