#include "services/analytics/components.h"

#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_sdk_log.h"

namespace Zuv::AnalyticsLog {
namespace {

// Where the dispatcher and the SDK's sink meet.
void SubscribeSdkLog() {
  AnalyticsSdkLog::Subscribe([](AnalyticsSdkLog::Handler handler) { AnalyticsManager::OnLogEvent() += handler; });
}

}  // namespace

void RegisterAnalytics(engine::Catalog& catalog) {
  catalog.before_first_scene.push_back(&AnalyticsEngineLog::Subscrbe);
  catalog.after_first_scene.push_back(&SubscribeSdkLog);
}

}  // namespace Zuv::AnalyticsLog
