#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

/// A member's name followed by "_notif" is the key of its text; the name alone is the preference that holds its id.
enum class LocalNotificationType {
    KeysReady,
    FreeOffer,
    StarsQuest,
    DeadbodyQuest,
    NoReturn8Hours,
    NoReturn1Days,
    NoReturn4Days,
    NoReturn7Days,
    NoReturn14Days,
    NoReturn30Days,
    NoReturn60Days,
    ElixirReady,
};

/// Schedules the device's reminders.
class LocalNotificationManager : public Component {
public:
    static inline Ref<LocalNotificationManager> Instance;

    static void SetLocalNotification(LocalNotificationType type, int seconds);
    /// Off cancels everything. On schedules the return reminders only at the next launch.
    static void SetShowNotification(bool show);
    static bool ShowNotification() { return Instance && Instance->showNotification; }

protected:
    void OnCreate() override;
    void OnStart() override { SetTimedLocalNotifications(); }

private:
    static int _SetLocalNotification(int seconds, std::string text, std::string title);
    static void _CancelLocalNotifiction(std::string_view preference);
    static void CancelAllLocalNotification();
    static void SetTimedLocalNotifications();

    bool showNotification = false;
};

}  // namespace zorvers
