/*
 * Makes the three link components known to the engine's catalog.
 */
#include "services/links/components.h"

#include "services/links/open_url.h"

namespace Zuv {

void RegisterLinks(engine::Catalog& catalog) { catalog.Add<OpenURL, OpenPolicyURL, ExternalLinkComponent>(); }

}  // namespace Zuv
