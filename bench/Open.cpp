#include "Open.h"

#include "Form.h"
#include "Schema2.h"
#include "Stend.h"

namespace bench {

void openSchema2(kv::Module1&) { ui::Form::show<Schema2>(); }
void openStend(kv::Module1& m) { ui::Form::show<Stend>(m); }

}  // namespace bench
