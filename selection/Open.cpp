#include "Open.h"

namespace selection {

// Not built yet: the menu item does nothing until its window exists.
void openSel_Data(kv::Module1&) {}
void openTech_Data(kv::Module1&) {}

}  // namespace selection
