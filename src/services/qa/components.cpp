/*
 * Enters the tap spot, the click handler and the test helper in the catalog.
 */
#include "services/qa/components.h"

#include "services/qa/hidden_window.h"
#include "services/qa/test_helper.h"

namespace Zuv {

void RegisterQa(engine::Catalog& catalog) {
  catalog.Add<HiddenInformation, HiddenPointerClickHandler, HiddenInformation::TestHelper>();
}

}  // namespace Zuv
