#pragma once
// The warning of the technical data window: the reference values typed for
// the arbitrary type leave the motor's equations undefined.

#include "Warning.h"

namespace selection {

class Err_Data : public ui::Warning {
    Q_OBJECT
public:
    explicit Err_Data(const QString& message);
};

}  // namespace selection
