#include "Open.h"

namespace info {

// Not built yet: the menu item does nothing until its window exists.
void openSchema(kv::Module1&) {}
void openAbout(kv::Module1&) {}

}  // namespace info
