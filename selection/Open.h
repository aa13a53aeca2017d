#pragma once
// What the main window opens from this subsystem; each call shows its window modally.

namespace kv {
class Module1;
}

namespace selection {

void openSel_Data(kv::Module1& m);
void openTech_Data(kv::Module1& m);

}  // namespace selection
