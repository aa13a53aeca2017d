#include "Open.h"

namespace charts {

// Not built yet: the menu item does nothing until its window exists.
void openChrct_Wait(kv::Module1&) {}

}  // namespace charts
