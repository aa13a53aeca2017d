#include "Open.h"

namespace bench {

// Not built yet: the menu item does nothing until its window exists.
void openSchema2(kv::Module1&) {}
void openStend(kv::Module1&) {}

}  // namespace bench
