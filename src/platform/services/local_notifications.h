#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvers {

struct NotificationChannel {
    std::string id, name, description;
    bool highImportance = false;
};

struct LocalNotification {
    std::string channel, title, text;
    std::string smallIcon, largeIcon;
    bool bigTextStyle = false;
    std::int64_t fireUtcMillis = 0;
    /// Given when it is scheduled.
    int id = 0;
};

/// The device's notification schedule. It is kept in the profile's folder; a desktop shows none of it.
class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    /// Returns an id that this profile has never used.
    static int Schedule(LocalNotification notification);
    static void Cancel(int id);
    static void CancelAll();
    static const std::vector<LocalNotification>& Scheduled();
};

}  // namespace zorvers
