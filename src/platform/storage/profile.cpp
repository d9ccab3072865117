/*
 * Opens one profile at a time and attaches the log, the preferences and the protected store to its
 * folder. The open folder and the device id are kept in two variables here, both empty after
 * Close. Open closes the previous profile first, so switching needs no separate call.
 */
#include "platform/storage/profile.h"

#include <fmt/chrono.h>
#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/private_file.h"
#include "platform/storage/protected_store.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDeviceIdLength = 16;
constexpr std::streamoff kLongestLog = 32 << 20;

fs::path openFolder;
std::string deviceId;

fs::path DataHome() {
    // The XDG rules ask for an absolute path, so a relative value is passed over in favour of
    // HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return fs::path(home) / ".local/share";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set, so there is nowhere to keep the profile.");
}

// The leading run of hexadecimal digits counts as the id, so the newline written after it does no
// harm. A run of another length sets the file aside and draws a new id.
std::string LoadDeviceId(const fs::path& file) {
    if (fs::exists(file)) {
        const std::string stored = ReadFile(file).value_or("");
        const std::string id = stored.substr(0, stored.find_first_not_of("0123456789abcdef"));
        if (id.size() == kDeviceIdLength) return id;
        SetAside(file);
    }
    // Each 32-bit number is padded to eight digits; without that a small one would make an id too
    // short to be accepted at the next start.
    const std::string id = fmt::format("{:08x}{:08x}", randombytes_random(), randombytes_random());
    if (!WritePrivateFile(file, id + "\n"))
        throw std::runtime_error(fmt::format("The profile folder {} is not writable.", file.parent_path().string()));
    return id;
}

void StartLog(const fs::path& folder) {
    // The run before is kept, because that is the one a player wants to report after a crash.
    std::error_code noEarlierLog;
    // Taking an error code keeps the first run, which has no log to rename, from throwing.
    fs::rename(folder / "log.txt", folder / "log.previous.txt", noEarlierLog);
    Log::SetSink([file = std::make_shared<std::ofstream>(folder / "log.txt")](LogLevel level, const std::string& line) {
        if (file->tellp() > kLongestLog) return;
        *file << fmt::format("{:%F %T} {}{}\n", fmt::gmtime(std::time(nullptr)),
                             level == LogLevel::Error ? "error: " : "", line)
              << std::flush;
    });
}

}  // namespace

fs::path Profile::FolderFor(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.find('/') != std::string_view::npos)
        throw std::runtime_error(fmt::format("\"{}\" cannot be the name of a profile.", name));
    return DataHome() / "zorvers" / "profiles" / name;
}

void Profile::Open(const fs::path& requested) {
    // Worked out before Close, because `requested` may be the very reference that Folder returns,
    // which Close clears.
    const fs::path folder = fs::absolute(requested);
    Close();
    if (sodium_init() < 0) throw std::runtime_error("The system has no source of random numbers.");
    // create_directories gives true when it made the folder, so one that existed keeps its
    // permissions.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);

    // The log starts first, so that it receives what the later steps report, such as a file set
    // aside.
    StartLog(folder);
    deviceId = LoadDeviceId(folder / "device-id");
    Preferences::Attach(folder / "preferences.json");
    ProtectedStore::Attach(folder);
    openFolder = folder;
}

void Profile::Close() {
    // Flushing has to come before Attach, which forgets the values.
    Preferences::Flush();
    Preferences::Attach({});
    ProtectedStore::Attach({});
    Log::SetSink({});
    openFolder.clear();
    deviceId.clear();
}

const fs::path& Profile::Folder() { return openFolder; }

const std::string& Profile::DeviceId() { return deviceId; }

}  // namespace zorvers
