/*
 * Plays whole sign-in journeys through the game's own screens against a test server that a
 * Playtest can stop, restart and question. The small helpers wait for a state or text, fill fields
 * and fetch mailed codes, and the tests string them together. Profile, preferences and server
 * accounts carry over a Restart, so many tests compare what was there before it with what comes
 * back after. Order matters throughout: a code must be requested before it is read, and a screen
 * awaited before it is tapped.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "core/data/user_data.h"
#include "core/services/build_settings.h"
#include "net/dialog_login.h"
#include "net/dialog_set_email.h"
#include "net/service.h"
#include "net/settings_dialog_login.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/services/outside.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/ui/input_field.h"
#include "playtest/playtest.h"
#include "server/server.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

const std::string kAddress = "robin@example.org";

// Needs both conditions, because the castle can be the current scene and the player data present
// independently of each other. User id, gold and password are read only after this.
void UntilSignedIn(Playtest& game) {
    game.Until("the sign-in", [] { return Service::Instance->HasPlayerData() && Scenes::Current() == "Castle"; });
}

// Adds the quotes that mark a shown text, while object paths such as CodeStep/Code are passed
// bare. After a short wait it also checks the whole screen for text faults, so each message
// awaited this way has its layout tested too.
void UntilText(Playtest& game, const std::string& key) {
    game.Until('"' + key + '"');
    game.Wait(0.4f);
    EXPECT_THAT(TextFaults(), IsEmpty()) << key;
}

// Empties the field before typing, so that a second entry replaces the first, as when a refused
// address is corrected.
void Enter(Playtest& game, std::string_view field, const std::string& text) {
    game.Tap(field);
    Look(field).front().object->Get<InputField>()->SetText("");
    game.Type(text);
}

// Pads with zeros to six digits, so 42 is typed as "000042". Call it only after a code was
// requested, since value() throws when there is none.
std::string MailedCode(Playtest& game) { return fmt::format("{:06}", game.Server().MailedCode(kAddress).value()); }

// Replaces the earlier announcements. The temporary stream closes at the end of its statement, so
// the file is complete before the game starts again.
void RestartWith(Playtest& game, std::string_view announcements) {
    std::ofstream{Profile::Folder().parent_path() / "server/announcements.json"} << announcements;
    game.Restart();
}

// Stops once the address is sent, because the outcome differs: a free address leads to the code
// step, a taken one to a refusal.
void RequestBindingCode(Playtest& game) {
    DialogSetEmail::Show();
    Enter(game, "AddressStep/Email", kAddress);
    Enter(game, "AddressStep/Repeat", kAddress);
    game.Tap("AddressStep/SendEmail");
}

void BindAddress(Playtest& game) {
    RequestBindingCode(game);
    game.Until("CodeStep/Code");
    Enter(game, "CodeStep/Code", MailedCode(game));
    game.Tap("Verify");
    game.Tap("Done");
}

TEST(SignIn, AFreshProfileSignsUpAndComesBackToItsAccount) {
    std::string log;
    Playtest game;
    // The sink refers to the local string, so it is taken away again after the first sign-in.
    Log::SetSink([&](LogLevel, const std::string& line) { log += line; });
    UntilSignedIn(game);
    Log::SetSink({});
    const int user = UserData::GetUserID();
    const std::string password = Service::Password();

    game.Restart();
    UntilSignedIn(game);
    EXPECT_EQ(UserData::GetUserID(), user);
    EXPECT_THAT(log, testing::HasSubstr("Joined to GameZone"));
    // The screen is kept on from the start of each launch.
    EXPECT_THAT(Outside::Requests(OutsideService::Screen), testing::ElementsAre("keep on"));
    // Adds the contents of the profile's files to the log lines, so that one search shows the
    // password stands readable in neither.
    for (const auto& file : std::filesystem::directory_iterator{Profile::Folder()})
        log += (std::ostringstream{} << std::ifstream{file.path()}.rdbuf()).str();
    EXPECT_EQ(log.find(password), std::string::npos);
}

TEST(SignIn, RecoversFromAServerThatIsOffOrDies) {
    Playtest game{{.veteran = true}};
    const int gold = UserData::GetPlayerGold();
    game.StopServer();
    UntilText(game, "connection_lost");
    game.Tap("\"login\"");
    UntilText(game, "check_net");
    game.Tap("Retry");
    // Without this pause the next Until could be met by the message of the first attempt.
    game.Wait(2);
    game.Until("\"check_net\"");

    game.StartServer();
    // Spoils the local value, so that the right gold at the end can only have come from the
    // server.
    UserData::Gold.ChangeTo(0);
    game.Tap("Retry");
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
}

TEST(SignIn, AnnouncementsThatStopTheStart) {
    Playtest game;
    for (const auto& [announcements, text] :
         {std::pair{R"({"refused_builds": [1]})", "invalid_build"},
          {R"({"maintenance_minutes": 30})", "Come back in 30 minutes"},
          {R"({"minimum_build": 2, "forceMessage": "Sharper saws"})", "forced_update"}}) {
        RestartWith(game, announcements);
        UntilText(game, text);
        // Leaves time for a sign-in that should not happen. The missing user name then shows that
        // no account was made behind the message.
        game.Wait(4);
        EXPECT_EQ(Service::UserName(), Service::kNone);
        EXPECT_FALSE(game.Sees("Continue"));
    }
    // Relies on the last announcement of the loop, the forced update, still being on screen.
    game.Tap("Download");
    EXPECT_THAT(Outside::Requests(OutsideService::Browser),
                testing::ElementsAre(testing::HasSubstr("example.zorvers")));
    game.Tap("Details");
    UntilText(game, "Sharper saws");
}

TEST(SignIn, AMessageShowsOnceAndAnOptionalUpdateEveryTime) {
    Playtest game;
    RestartWith(game, R"({"latest_build": 2, "optional_msg": "Softer springs", "message": "A new season has begun!",
                          "message_title": "News", "message_key": "season2", "message_url": "https://zorvers.example"})");
    UntilText(game, "A new season has begun!");
    EXPECT_TRUE(game.Sees("Link"));
    game.Tap("Read");
    // "Read" is not tapped in here, so the second start must reach the update without the message
    // in its way.
    for (int start = 0; start < 2; ++start) {
        UntilText(game, "optional_update");
        game.Tap("Continue");
        UntilSignedIn(game);
        game.Restart();
    }
}

TEST(SignIn, ThePublishersBuildWaitsForItsTerms) {
    Playtest game;
    game.StopServer();
    game.Tap("Retry");
    // Changed while the server is down, so that no sign-in can finish before the terms are due.
    BuildSettings::Instance().store = Stores::GooglePlayFenwald;
    game.StartServer();
    UntilText(game, "terms_text");
    EXPECT_FALSE(Service::IsSocketConnected());
    game.Tap("Accept");
    UntilSignedIn(game);
}

TEST(SignIn, ARefusedPasswordLeadsToANewAccount) {
    Playtest game;
    UntilSignedIn(game);
    const std::string oldName = Service::UserName();
    // Keeps the name but spoils the password, so the next start is refused for a known account.
    Service::StoreCredentials(oldName, "wrong");
    game.Restart();
    UntilText(game, "invalid_pass");
    game.Tap("Help/Login");
    UntilText(game, "email_login_hint");
    game.Tap("NewUser");
    UntilSignedIn(game);
    EXPECT_NE(Service::UserName(), oldName);
}

TEST(EmailAccount, BindingSurvivesARestartAndAnotherProfileLogsInByIt) {
    Playtest game{{.veteran = true}};
    const int owner = UserData::GetUserID();
    RequestBindingCode(game);
    game.Until("CodeStep/Code");
    // The code requested before the restart must still count, and the dialog must open again at
    // its code step.
    game.Restart();
    DialogSetEmail::Show();
    Enter(game, "CodeStep/Code", "9999999999");
    game.Tap("Verify");
    UntilText(game, "invalid_code");
    Enter(game, "CodeStep/Code", MailedCode(game));
    game.Tap("Verify");
    UntilText(game, "email_bind_done");
    EXPECT_EQ(Preferences::GetString("mail"), kAddress);

    game.Restart("second");
    // An assertion that ends the test, since logging in as the owner proves nothing if this
    // profile already is the owner.
    ASSERT_NE(UserData::GetUserID(), owner);
    RequestBindingCode(game);
    UntilText(game, "RegisteredEmail");
    EXPECT_FALSE(Preferences::Has("Verify"));
    DialogSetEmail::Hide();

    SettingsDialogLogin::instance->Show();
    Enter(game, "EmailStep/Email", kAddress);
    game.Tap("EmailStep/SendEmail");
    UntilText(game, "code_sent");
    Enter(game, "CodeStep/Code", MailedCode(game));
    game.Tap("SendCode");
    // The castle is still the current scene when the code is sent, so waiting for it alone would
    // succeed before the switch. Passing through the menu proves the reload.
    game.UntilScene("Menu");
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::GetUserID(), owner);
    DialogSetEmail::Show();
    UntilText(game, "email_bound_to");
    game.Tap("LogOut");
    game.Tap("\"yes\"");
    EXPECT_EQ(Service::Password(), Service::kNone);
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST(EmailAccount, TheTitleScreensLoginCountsWrongCodesAndSwitchesOnTheRightOne) {
    Playtest game{{.veteran = true}};
    const int owner = UserData::GetUserID();
    BindAddress(game);
    // Sends an unknown address first, to show that a refusal leaves the step usable for the right
    // one.
    const auto reachCodeStep = [&] {
        game.Tap("Help/Login");
        Enter(game, "EmailStep/Email", "nobody@example.org");
        game.Tap("EmailStep/SendEmail");
        game.Until("\"invalid_mail\"");
        Enter(game, "EmailStep/Email", kAddress);
        game.Tap("EmailStep/SendEmail");
        game.Until("CodeStep/Code");
    };
    // The wrong password keeps the title from signing in by itself, which would take its login
    // button out of reach.
    const auto returnWithWrongPassword = [&] {
        Service::StoreCredentials(Service::UserName(), "wrong");
        Service::Instance->Disconnect();
        Scenes::Load("Menu");
        game.Wait(0.1f);
    };

    returnWithWrongPassword();
    reachCodeStep();
    DialogLogin::instance->OnCodeRecieved("something unforeseen");
    EXPECT_TRUE(game.Sees("\"connection_error\""));
    Enter(game, "CodeStep/Code", "1234567");
    // Five wrong codes are each answered with "invalid_code"; the sixth gets "code_mismatch"
    // instead.
    for (int attempt = 0; attempt < 5; ++attempt) {
        game.Tap("SendCode");
        game.Wait(0.1f);
        EXPECT_TRUE(game.Sees("\"invalid_code\""));
    }
    game.Tap("SendCode");
    UntilText(game, "code_mismatch");

    game.SkipTime(3600);
    returnWithWrongPassword();
    reachCodeStep();
    // A marker in the preferences: the login must wipe it, yet leave the bound address in place.
    Preferences::SetInt("leftover", 1);
    Enter(game, "CodeStep/Code", MailedCode(game));
    game.Tap("SendCode");
    UntilSignedIn(game);
    EXPECT_EQ(UserData::GetUserID(), owner);
    EXPECT_EQ(Preferences::GetString("mail"), kAddress);
    EXPECT_FALSE(Preferences::Has("leftover"));
}

}  // namespace
}  // namespace zorvers
