#include "Open.h"

#include "Chrct_Wait.h"
#include "Module1.h"

namespace charts {

void openChrct_Wait(kv::Module1& m) {
    // Only the three chart kinds have a window to open; for any other kind
    // the progress window, which has no close box, would stay for good.
    if (m.win.Chrct_Sel < 1 || m.win.Chrct_Sel > 3) return;
    ui::Form::show<Chrct_Wait>(m);
}

}  // namespace charts
