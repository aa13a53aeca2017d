#pragma once
// What the main window opens from this subsystem; each call shows its window modally.

namespace kv {
class Module1;
}

namespace bench {

void openSchema2(kv::Module1& m);
void openStend(kv::Module1& m);

}  // namespace bench
