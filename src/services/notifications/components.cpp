/*
 * Puts NotificationBuilder, the component of the notification code, into the engine catalog.
 */
#include "services/notifications/components.h"

#include "services/notifications/notification_builder.h"

namespace Zuv {

void RegisterNotifications(engine::Catalog& catalog) { catalog.Add<NotificationBuilder>(); }

}  // namespace Zuv
