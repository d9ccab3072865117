/*
 * Schedules reminders on the device and remembers the id of the latest one of each kind in the
 * preferences, so that it can be cancelled later. Each launch clears what is pending and then, if
 * the player's switch is on, sets the return reminders anew, so their time counts from the latest
 * launch. Every request passes the switch and needs a translated text before it reaches the
 * platform.
 */
#include "core/services/local_notification_manager.h"

#include "core/services/localization_manager.h"
#include "platform/base/strings.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/services/local_notifications.h"
#include "platform/storage/preferences.h"

namespace zorvers {
namespace {

using enum LocalNotificationType;

constexpr std::string_view kSwitchKey = "notification";
constexpr const char* kChannel = "Local";
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

constexpr std::pair<LocalNotificationType, int> kReturnReminders[] = {
    {NoReturn8Hours, 8 * kHour}, {NoReturn1Days, kDay},       {NoReturn4Days, 4 * kDay},   {NoReturn7Days, 7 * kDay},
    {NoReturn14Days, 14 * kDay}, {NoReturn30Days, 30 * kDay}, {NoReturn60Days, 60 * kDay},
};

// Relies on the order of the enum: KeysReady is 0 and the kinds from NoReturn8Hours on are 4 to
// 11. The kinds 1 to 3 are left alone, so several of them can be pending at once.
bool ReplacesItsKind(LocalNotificationType type) { return type == KeysReady || type >= NoReturn8Hours; }

}  // namespace

void LocalNotificationManager::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = this;
    // A player who never touched the switch counts as having it on. When it is off,
    // showNotification stays false and the reminders of OnStart are turned away.
    if (Preferences::GetInt(kSwitchKey, 1) != 1) return CancelAllLocalNotification();

    LocalNotifications::CancelAll();
    LocalNotifications::RegisterChannel({kChannel, "Local_Channel", "Local_Notifications", true});
    showNotification = true;
}

void LocalNotificationManager::SetTimedLocalNotifications() {
    for (const auto& [type, seconds] : kReturnReminders) SetLocalNotification(type, seconds);
}

void LocalNotificationManager::SetLocalNotification(LocalNotificationType type, int seconds) {
    if (!ShowNotification()) return;
    const std::string name = NameOf(type);
    // The text has the form "text:title". A missing translation comes back as its own key, which
    // has no colon, so nothing is scheduled. Anything after a second colon is dropped.
    const auto parts = Split(LocalizationManager::GetLocalizedValue(fmt::format("{}_notif", name)), ':');
    if (parts.size() < 2) return;
    // The old id must be used before the next line overwrites it.
    if (ReplacesItsKind(type)) _CancelLocalNotifiction(name);
    Preferences::SetInt(name, _SetLocalNotification(seconds, parts[0], parts[1]));
}

int LocalNotificationManager::_SetLocalNotification(int seconds, std::string text, std::string title) {
    // The time is widened before the multiplication: 60 days are 5,184,000,000 ms, too many for 32
    // bits.
    return LocalNotifications::Schedule({.channel = kChannel,
                                         .title = std::move(title),
                                         .text = std::move(text),
                                         .smallIcon = "small",
                                         .largeIcon = "large",
                                         .bigTextStyle = true,
                                         .fireUtcMillis = Time::UtcMillis() + std::int64_t{seconds} * 1000});
}

void LocalNotificationManager::SetShowNotification(bool show) {
    Preferences::SetInt(kSwitchKey, show);
    if (Instance) Instance->showNotification = show;
    if (!show) CancelAllLocalNotification();
}

void LocalNotificationManager::_CancelLocalNotifiction(std::string_view preference) {
    if (!Preferences::Has(preference)) return;
    LocalNotifications::Cancel(Preferences::GetInt(preference));
    Preferences::Delete(preference);
}

void LocalNotificationManager::CancelAllLocalNotification() {
    // ElixirReady has to stay the last member, or the ids of later ones would remain stored.
    for (int type = 0; type <= static_cast<int>(ElixirReady); ++type)
        _CancelLocalNotifiction(NameOf(static_cast<LocalNotificationType>(type)));
    // Only the latest id of each kind is stored, and some kinds pile up.
    LocalNotifications::CancelAll();
}

}  // namespace zorvers
