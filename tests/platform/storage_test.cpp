/*
 * Checks that what a profile stores outlasts a restart, stays within its profile and copes with
 * damaged files. The tests work in the folder of a TemporaryProfile, and profile.Reopen plays the
 * part of a restart, so values read after it have to come from the files. The notification
 * schedule is tested by building a new engine over the same profile instead.
 */
#include <fstream>

#include "platform/base/assets.h"
#include "platform/services/local_notifications.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"
#include "support/engine_test.h"
#include "support/temporary_profile.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Storage : public EngineTest {
protected:
    // A file that cannot be read counts as empty text.
    std::string Content(const char* name) const { return ReadFile(profile.folder / name).value_or(""); }

    TemporaryProfile profile;
};

TEST_F(Storage, ValuesKeepTheirTypesAcrossARestartAndStayInTheirProfile) {
    const std::string deviceId = Profile::DeviceId();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("float", 0.1f);
    // JSON has no number for infinity, and the entries beside it must still load after the
    // reopening.
    Preferences::SetFloat("infinite", INFINITY);
    Preferences::SetString("text", "سلام\n\"x\"");
    Preferences::SetInt("deleted", 1);
    Preferences::Delete("deleted");
    {
        const TemporaryProfile other;
        EXPECT_FALSE(Preferences::Has("int"));
        EXPECT_NE(Profile::DeviceId(), deviceId);
    }
    profile.Reopen();

    EXPECT_EQ(Profile::DeviceId(), deviceId);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "سلام\n\"x\"");
    // The entry exists but holds text, so asking for an int gives the default.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_FALSE(Preferences::Has("deleted"));
}

TEST_F(Storage, PreferencesAreWrittenAtTheEndOfAFrameThatChangedThem) {
    const fs::path file = profile.folder / "preferences.json";
    Preferences::SetInt("key", 1);
    EXPECT_FALSE(fs::exists(file));
    Frames();
    EXPECT_TRUE(fs::remove(file));
    // The same value again is no change, so the frame writes nothing and the removed file stays
    // away.
    Preferences::SetInt("key", 1);
    Frames();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Storage, ThePasswordIsSealedPrivateAndGoesWithThePreferences) {
    ProtectedStore::Set("MDP", "open sesame");
    for (const auto& entry : fs::directory_iterator{profile.folder})
        EXPECT_THAT(*ReadFile(entry), testing::Not(HasSubstr("sesame")));
    for (const char* name : {"protected.key", "protected.bin"})
        EXPECT_EQ(fs::status(profile.folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    profile.Reopen();
    EXPECT_EQ(ProtectedStore::Get("MDP"), "open sesame");
    Preferences::DeleteAll();
    profile.Reopen();
    EXPECT_EQ(ProtectedStore::Get("MDP", "-1"), "-1");
}

TEST_F(Storage, DamagedFilesAreSetAsideAndNeverOverwritten) {
    for (const std::string name : {"preferences.json", "protected.bin", "protected.key", "device-id"}) {
        // The first text is broken JSON; the second is well formed but holds a list, which is not
        // a type that preferences store.
        for (const std::string junk : {"{\"cut", "{\"key\": []}"}) {
            // Closed first, so that nothing the open profile still has to write can replace the
            // junk.
            Profile::Close();
            std::ofstream{profile.folder / name} << junk;
            profile.Reopen();
            EXPECT_THAT(Content("log.txt"), HasSubstr(name + " is damaged"));

            Preferences::SetString("key", junk);
            ProtectedStore::Set("key", junk);
            profile.Reopen();
            EXPECT_EQ(Preferences::GetString("key"), junk);
            EXPECT_EQ(ProtectedStore::Get("key"), junk);
        }
        // The second round damages the same file again, and its copy must not replace the first
        // one.
        EXPECT_EQ(Content((name + ".damaged-1").c_str()), "{\"cut");
    }
}

TEST_F(Storage, AProfileNameCannotLeaveTheDataFolder) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Profile::FolderFor("friend"), "/data/zorvers/profiles/friend");
    for (const char* name : {"", "..", "a/../../b", "/etc"}) EXPECT_THROW(Profile::FolderFor(name), std::runtime_error);
    unsetenv("XDG_DATA_HOME");
}

TEST_F(Storage, TheNotificationScheduleOutlastsARestartAndReusesNoId) {
    LocalNotifications::Schedule({.title = "kept", .fireUtcMillis = 5'000'000'000'000});
    const int cancelled = LocalNotifications::Schedule({.title = "cancelled"});
    LocalNotifications::Cancel(cancelled);
    engine.emplace();

    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].fireUtcMillis, 5'000'000'000'000);
    // The cancelled id was the latest given out and is no longer in the schedule, yet the next one
    // must still lie above it.
    EXPECT_GT(LocalNotifications::Schedule({}), cancelled);
    Frames();
}

}  // namespace
}  // namespace zorvers
