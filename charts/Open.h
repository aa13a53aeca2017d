#pragma once
// What the main window opens from this subsystem; each call shows its window modally.

namespace kv {
class Module1;
}

namespace charts {

void openChrct_Wait(kv::Module1& m);

}  // namespace charts
