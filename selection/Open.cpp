#include "Open.h"

#include "Sel_Data.h"
#include "Tech_Data.h"

namespace selection {

void openSel_Data(kv::Module1& m) { ui::Form::show<Sel_Data>(m); }
void openTech_Data(kv::Module1& m) { ui::Form::show<Tech_Data>(m); }

}  // namespace selection
