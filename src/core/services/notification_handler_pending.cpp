#include "core/services/notification_handler.h"

namespace zorvers {

// This does nothing yet: it stands in until the class is built, so that its callers link.
void NotificationHandler::Toast(std::string_view) {}

}  // namespace zorvers
