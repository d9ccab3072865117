#include "shop_social/notifications.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Notifications::ShowNewDefenses() {}
void Notifications::HideConnectionIndicator() {}
void Notifications::NotificationCenterClicked() {}
void Notifications::Init(const std::vector<notificationClass>&) {}

}  // namespace zorvers
