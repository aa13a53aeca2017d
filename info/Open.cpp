#include "Open.h"

#include "About.h"
#include "Schema.h"

namespace info {

void openSchema(kv::Module1& m) { ui::Form::show<Schema>(m); }
void openAbout(kv::Module1& m) { ui::Form::show<About>(m); }

}  // namespace info
