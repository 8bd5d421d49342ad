/*
 * Declares the single call that registers both analytics sinks.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace Zuv::AnalyticsLog {

void RegisterAnalytics(engine::Catalog& catalog);

}  // namespace Zuv::AnalyticsLog
