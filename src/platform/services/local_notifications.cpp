/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file in the profile's
 * folder. The first use loads the store, changes go through Changing, which marks it dirty, and
 * Save writes it at the end of a frame or at shutdown.
 */
#include "platform/services/local_notifications.h"

#include <nlohmann/json.hpp>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/private_file.h"
#include "platform/storage/profile.h"

namespace zorvers {

// These names are also the keys in the file. Reading requires all of them, so a file that lacks
// one throws and Load sets it aside whole.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, channel, title, text, smallIcon, largeIcon, bigTextStyle,
                                   fireUtcMillis)

namespace {

struct Store {
    std::filesystem::path file;
    int lastId = 0;
    std::vector<LocalNotification> scheduled;
    bool dirty = false;
};

std::optional<Store> loaded;
const ResetAtLaunch statics{loaded};

Store Load() {
    // Without a profile the store has no path; it works in memory and Save skips it.
    if (Profile::Folder().empty()) return {};
    const auto file = Profile::Folder() / "notifications.json";
    if (const auto content = ReadFile(file)) {
        try {
            const auto json = nlohmann::json::parse(*content);
            return {file, json.at("lastId").get<int>(), json.at("scheduled").get<std::vector<LocalNotification>>()};
        } catch (const nlohmann::json::exception&) {
            SetAside(file);
        }
    }
    return {file};
}

Store& Current() { return loaded ? *loaded : loaded.emplace(Load()); }

Store& Changing() {
    Current().dirty = true;
    return *loaded;
}

void Save() {
    // Reading the flag also clears it, so a frame without changes writes nothing.
    if (!loaded || !std::exchange(loaded->dirty, false) || loaded->file.empty()) return;
    const nlohmann::json json{{"lastId", loaded->lastId}, {"scheduled", loaded->scheduled}};
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    WritePrivateFile(loaded->file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

const EngineTask saveEachFrame{Phase::FrameEnd, Save};
const EngineTask saveAtShutdown{Phase::Shutdown, Save};

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("[notifications] channel {} ({}, {}), {} importance", channel.id, channel.name, channel.description,
              channel.highImportance ? "high" : "normal");
}

int LocalNotifications::Schedule(LocalNotification notification) {
    Store& store = Changing();
    // The counter is saved apart from the list: if 7 is scheduled and cancelled, the next id is
    // still 8.
    notification.id = ++store.lastId;
    store.scheduled.push_back(std::move(notification));
    return store.lastId;
}

void LocalNotifications::Cancel(int id) {
    std::erase_if(Changing().scheduled, [id](const LocalNotification& notification) { return notification.id == id; });
}

void LocalNotifications::CancelAll() { Changing().scheduled.clear(); }

const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return Current().scheduled; }

}  // namespace zorvers
