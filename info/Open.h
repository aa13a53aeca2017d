#pragma once
// What the main window opens from this subsystem; each call shows its window modally.

namespace kv {
class Module1;
}

namespace info {

void openSchema(kv::Module1& m);
void openAbout(kv::Module1& m);

}  // namespace info
