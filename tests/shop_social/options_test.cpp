/*
 * Drives the options dialog and checks the effect where it counts: in the game's services, in
 * stored preferences, in the account and after a restart. The fixture opens the dialog over a
 * castle at rest, and a test that has closed it, restarted or changed the scene calls Open before
 * it uses the dialog again. Switches sets what the dialog shows against what the services hold,
 * and Rename walks through the name page for the tests about price, refusal and guests. Two tests
 * outside the fixture make their own games, one for a fresh account and one for the land code in
 * each language.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "core/services/loading.h"
#include "core/services/local_notification_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/fa.h"
#include "core/ui/localize_text.h"
#include "land/traps/enemy.h"
#include "platform/scene/engine.h"
#include "platform/services/outside.h"
#include "platform/services/settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "run/attack.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "shop_social/dialog_options.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

class OptionsTest : public testing::Test {
protected:
    OptionsTest() { Open(); }

    // Taps only once the castle has stopped gliding, so that the button stays where it is found.
    // It also works right after a restart, since it first waits for a castle to exist.
    void Open() {
        game.Until("the castle rests", [] { return Castle::instance && !Castle::instance->IsGliding(); });
        game.Tap("Settings Button");
        game.Wait(0.5f);
    }

    /// The switches as the game's own services see them.
    struct Switches {
        bool musicMuted, soundMuted, vibrate, notify, floating;
        // Compares all five switches, so one that changed by mistake shows as well as one that
        // failed to change.
        bool operator==(const Switches&) const = default;
    };
    // The values are filled in by position and must keep the order of the struct. Unset
    // preferences count as vibration on and floating stick off.
    static Switches Stored() {
        return {AudioManager::IsMusicMute(), AudioManager::IsAudioMute(), Preferences::GetInt("vibrate", 1) == 1,
                LocalNotificationManager::ShowNotification(), Preferences::GetInt("floating_joystick", 0) == 1};
    }
    // The music and sound toggles are on when muted. The word beside the music toggle says the
    // opposite: it reads "on" while the toggle is off.
    static Switches Shown() {
        const DialogOptions& options = *DialogOptions::instance;
        return {options.musicToggle->IsOn(), options.audioToggle->IsOn(), options.vibrateToggle->IsOn(),
                options.notificationToggle->IsOn(), options.floatingJoystickToggle->IsOn()};
    }

    // Needs the dialog open on its main page. It only acts and waits a second for the answer;
    // whether the name was accepted is left to the caller to check.
    void Rename(const std::string& name) {
        game.Tap("ChangeName");
        game.Tap("NameInput");
        game.Type(name);
        game.Tap("SetName");
        game.Wait(1);
    }

    Playtest game{{.veteran = true}};
};

TEST_F(OptionsTest, EverySwitchTakesEffectAndSurvivesARestart) {
    const Switches before = Stored();
    EXPECT_EQ(Shown(), before);
    // The game starts unmuted, with vibration and notifications on and the floating stick off. The
    // taps below turn each of the five over once.
    EXPECT_EQ(before, (Switches{false, false, true, true, false}));
    EXPECT_EQ(DialogOptions::instance->musicToggleText->Key(), "on") << "an unmuted tune reads as on";
    EXPECT_THAT(TextFaults(), IsEmpty());

    game.Tap("Music/Switch");
    game.Tap("Sound/Switch");
    EXPECT_EQ(DialogOptions::instance->musicToggleText->Key(), "off");
    game.Tap("\"more_settings\"");
    for (const char* name : {"Vibrate/Switch", "Notification/Switch", "FloatingJoystick/Switch"}) game.Tap(name);
    const Switches changed{true, true, false, false, true};
    EXPECT_EQ(Stored(), changed);
    EXPECT_THAT(TextFaults(), IsEmpty());

    game.Tap("Panel/Close");
    game.Wait(0.5f);
    EXPECT_FALSE(DialogOptions::instance->Owner().Active());
    game.Restart();
    // Checked before the dialog opens, so that the services are seen to hold the values without
    // any help from the toggles.
    EXPECT_EQ(Stored(), changed);
    Open();
    EXPECT_EQ(Shown(), changed);
    EXPECT_TRUE(DialogOptions::instance->MainSettingGO->Active()) << "each opening starts on the main settings";
}

TEST_F(OptionsTest, ARunShakesAndFloatsItsStickAsTheSwitchesSay) {
    // The first round turns vibration off and the floating stick on; the second turns them back.
    for (const bool vibrate : {false, true}) {
        game.Tap("\"more_settings\"");
        game.Tap("Vibrate/Switch");
        game.Tap("FloatingJoystick/Switch");
        ASSERT_EQ(DialogOptions::instance->vibrateToggle->IsOn(), vibrate);
        game.Tap("Panel/Close");
        game.Wait(0.5f);

        // Mode and level are chosen before the land is loaded, and the run then starts from the
        // attack button of single play.
        Database::PlayerMode = PlayerMode::SinglePlayView;
        Attack::SetSingleLevelCode(1);
        Loading::LoadScene("DefenseEditor");
        game.UntilScene("DefenseEditor");
        game.Tap("SinglePlayMode/Attack Button");
        game.UntilTheRunStarts();
        const std::size_t shakes = Outside::Requests(OutsideService::Haptics).size();
        // The hit is made by hand and given straight to the health manager, so the check does not
        // depend on the hero meeting a trap during the run.
        Enemy saw;
        saw.Init(101, 10, ItemRarity::rarity1, ItemAttackType::Blade, ItemType::OnPlatform, 1, false);
        PlayerHealthManager::instance->ChangeHealth(saw);
        // Exactly one more request with vibration on, and none with it off.
        EXPECT_EQ(Outside::Requests(OutsideService::Haptics).size(), shakes + (vibrate ? 1 : 0)) << vibrate;

        const Vec2 stick = Look("Joystick").at(0).position;
        game.TouchDownAt(stick);
        game.Wait(0.1f);
        const Ref<Object> joystick = Object::FindInScene("Joystick");
        // Read after the touch has landed, so that a jump of the stick to the finger is not
        // counted as floating.
        const Vec2 grabbed = joystick->Ui().AnchoredPosition();
        game.TouchMoveTo(stick + Vec2{300, 0}, 0.5f);
        const float moved = joystick->Ui().AnchoredPosition().x - grabbed.x;
        game.TouchUp();
        // The floating stick is on just when vibration is off, so one flag serves both checks. In
        // the first round vibrate is false and the stick must move more than 50 under the drag of
        // 300; in the second round it must not.
        EXPECT_EQ(moved > 50, !vibrate) << "the stick floated " << moved;

        // The next round needs the options again, and they are opened from the castle.
        Loading::LoadScene("Castle");
        game.UntilScene("Castle");
        Open();
    }
}

TEST_F(OptionsTest, EachLanguageRestartsTheGameInItAndStaysAfterARestart) {
    // The game starts in English and the button of the current language cannot be pressed, so
    // English comes last. In this order each step is a real change.
    for (const Language language : {Language::Local, Language::Arabic, Language::English}) {
        const int index = static_cast<int>(language);
        game.Tap(fmt::format("Language{}", index));
        game.Tap("\"yes\"");
        game.UntilScene("Castle");
        EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), language);
        // The choice has already restarted the game once; this further restart shows that the
        // language was stored.
        game.Restart();
        game.UntilScene("Castle");
        EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), language);
        Open();
        EXPECT_FALSE(DialogOptions::instance->LanguageButtons[index]->interactable);
        EXPECT_THAT(TextFaults(), IsEmpty());
    }
}

TEST_F(OptionsTest, ASecondLanguageIsOnlyTakenOnceConfirmed) {
    game.Tap("Language1");
    game.Tap("\"no\"");
    game.Wait(1);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Language::English);
    EXPECT_TRUE(DialogOptions::instance->Owner().Active());
}

TEST_F(OptionsTest, NamesMustStartWithLettersAndMayEndInDigits) {
    // Digits may end a name or stand between its words, but not start it: "Robin 7 Hood" passes,
    // while "7Robin" and "Robin 7 Hood 8" fail. A hyphen, angle brackets, spaces alone and the
    // empty name fail too. Persian letters and digits pass.
    const std::pair<const char*, bool> cases[] = {
        {"Robin", true},   {"Robin 7", true}, {"Robin 7 Hood", true}, {"نازنین ۲", true},
        {"Robin77", true}, {"7Robin", false}, {"Robin-7", false},     {"Robin 7 Hood 8", false},
        {"   ", false},    {"", false},       {"Rob<b>", false},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(DialogOptions::IsValidName(name), valid) << name;
}

TEST_F(OptionsTest, ARenameCostsThirtyGemsHereAndOnTheServerAndKeepsTheLettersAsTyped) {
    const int gems = UserData::GetPlayerGem();
    const std::string typed = "نازنین ۲";
    EXPECT_TRUE(DialogOptions::instance->GemGroupButtonSetName->Active());
    Rename(typed);
    EXPECT_FALSE(DialogOptions::instance->Owner().Active());
    EXPECT_EQ(UserData::GetPlayerName(), typed) << "the shaped form was sent";
    // The field must hand back the letters as typed, whatever form it draws them in for
    // right-to-left text.
    EXPECT_EQ(DialogOptions::instance->nameInputField->GetText(), typed);
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 30);
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::GetPlayerName(), typed);
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 30) << "the server took another amount";
}

TEST_F(OptionsTest, ADoubleTapOnTheRenamePaysOnce) {
    const int gems = UserData::GetPlayerGem();
    game.Tap("ChangeName");
    game.Tap("NameInput");
    game.Type("Robin");
    game.Tap("\"change_name\"");
    // Two taps that both come before the server has answered.
    DialogOptions::instance->OnClickSetName();
    // Called directly with no frame between, so the second call comes while the first is still
    // under way. A double charge would show below as 60 gems gone instead of 30.
    DialogOptions::instance->OnClickSetName();
    game.Wait(1);
    EXPECT_EQ(UserData::GetPlayerName(), "Robin");
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 30);
}

TEST_F(OptionsTest, TheLoginTakesThePlaceOfTheOptions) {
    game.Tap("\"more_settings\"");
    game.Tap("Login");
    game.Wait(0.5f);
    EXPECT_FALSE(DialogOptions::instance->Owner().Active());
    // The sign-in covers the castle in place of the options, so that the castle's Back key asks nothing under it.
    EXPECT_TRUE(Castle::isModalShow);
    EXPECT_TRUE(game.Sees("SettingsDialogLogin/Window/Panel/Body/EmailStep/Email"));
}

TEST_F(OptionsTest, ARefusedNameSaysWhyAndCostsNothing) {
    const int gems = UserData::GetPlayerGem();
    const std::string name = UserData::GetPlayerName();
    // The first two break the rule for names, while "Guest" has the right form and is refused
    // because it is taken.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty_name"}, {"7Robin", "wrong_name"}, {"Guest", "name_taken"}};
    for (const auto& [typed, complaint] : cases) {
        // Empties the field first, so that the typed text is the whole name; the empty case would
        // otherwise be judged by whatever was left in it.
        DialogOptions::instance->nameInputField->SetText("");
        Rename(typed);
        EXPECT_EQ(DialogOptions::instance->resultTextSetName->GetText(),
                  LocalizationManager::GetLocalizedValue(complaint))
            << typed;
        // Returns to the main page, where the Rename of the next round begins.
        game.Tap("ChangeName/Close");
    }
    EXPECT_EQ(UserData::GetPlayerGem(), gems);
    EXPECT_EQ(UserData::GetPlayerName(), name);
}

TEST_F(OptionsTest, TooFewGemsSendToTheShopWithoutAsking) {
    // One gem short of the price of 30.
    UserData::Gem.ChangeTo(29);
    Rename("Robin");
    EXPECT_FALSE(DialogOptions::instance->Owner().Active());
    // A rename that had reached the server would come back with the account after this restart.
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_NE(UserData::GetPlayerName(), "Robin") << "the rename was sent";
}

TEST_F(OptionsTest, AGuestRenamesForFreeWithNoPriceShown) {
    // The dialog is closed while the player becomes a guest and then opened again, so that it is
    // drawn for the new state. With no gems left, only a free rename can succeed.
    game.Tap("Panel/Close");
    game.Wait(0.5f);
    UserData::SetPlayer("Guest");
    UserData::Gem.ChangeTo(0);
    Open();
    EXPECT_FALSE(DialogOptions::instance->GemGroupButtonSetName->Active());
    Rename("Robin");
    EXPECT_EQ(UserData::GetPlayerName(), "Robin");
    EXPECT_EQ(UserData::GetPlayerGem(), 0);
}

TEST_F(OptionsTest, TheBackControlClosesTheCreditsFirstAndTheBackKeyAllAtOnce) {
    game.Tap("Credits");
    EXPECT_TRUE(game.Sees("CreditsPage"));
    // The same control does two things: from the credits it returns to the main page, and from
    // there it closes the dialog.
    game.Tap("Panel/Close");
    EXPECT_TRUE(game.Sees("MainPage"));
    EXPECT_TRUE(DialogOptions::instance->Owner().Active());
    game.Tap("Panel/Close");
    game.Wait(0.5f);
    EXPECT_FALSE(DialogOptions::instance->Owner().Active());

    Open();
    game.Tap("Credits");
    // The Back key skips the main page and closes the dialog from the credits at once, after which
    // the castle no longer counts as covered.
    game.PressKey(Key::Escape);
    game.Wait(0.5f);
    EXPECT_FALSE(DialogOptions::instance->Owner().Active());
    EXPECT_FALSE(Castle::isModalShow);
}

TEST_F(OptionsTest, LinksFollowTheStoreAndAnEmptyOneOpensNothing) {
    // Gives the address that a tap sent to the browser, or an empty string if it sent none, so
    // that an older request is not taken for a new one.
    const auto opened = [&](const char* button) {
        const std::size_t before = Outside::Requests(OutsideService::Browser).size();
        game.Tap(button);
        const auto& requests = Outside::Requests(OutsideService::Browser);
        return requests.size() == before ? std::string{} : requests.back();
    };
    EXPECT_EQ(opened("Studio/Telegram"), Settings::Get("chat_group_link"));
    EXPECT_EQ(opened("Privacy"), Settings::Get("studio_privacy_page"));
    Settings::Override("studio_twitter", "");
    EXPECT_EQ(opened("Studio/Twitter"), "");

    game.Tap("Panel/Close");
    game.Wait(0.5f);
    // The links and the language choice depend on the store, and the castle is loaded again so
    // that the dialog follows the change.
    BuildSettings::Instance().store = Stores::GooglePlayFenwald;
    const Ref<Castle> old = Castle::instance;
    Loading::LoadScene("Castle");
    // The scene that is left and the one awaited share the name Castle, so UntilScene alone could
    // be content with the old one. The reference turns false once the old castle is gone.
    game.Until("the castle is left", [&] { return !old; });
    game.UntilScene("Castle");
    Open();
    EXPECT_FALSE(game.Sees("Language"));
    EXPECT_FALSE(game.Sees("Studio/Telegram"));
    EXPECT_EQ(opened("Publisher/Youtube"), Settings::Get("publisher_youtube") + "?sub_confirmation=1");
    EXPECT_EQ(opened("Terms"), Settings::Get("terms_page"));
    Settings::ClearOverrides();
}

TEST_F(OptionsTest, AResetForgetsTheAccountAndQuits) {
    game.Tap("\"more_settings\"");
    game.Tap("ResetGame");
    game.Tap("\"yes\"");
    game.Wait(0.5f);
    EXPECT_TRUE(Engine::QuitRequested());
    EXPECT_FALSE(Preferences::Has("Username"));
    EXPECT_FALSE(Preferences::Has("vibrate"));
}

TEST(OptionsResetTest, TheDeviceThatWasResetStartsANewAccount) {
    Playtest game;
    // The instance is tested first, since the player's data may not exist yet when the wait
    // begins.
    const auto signedIn = [] { return UserData::instance && UserData::GetUserID() > 0; };
    game.Until("the first account", signedIn, 60);
    const int first = UserData::GetUserID();
    DialogOptions::WipeDevice();
    game.Restart();
    game.Tap("\"email_new_user\"");
    // Being signed in is not enough, as the old account would satisfy that; the ID must also
    // differ from the first.
    game.Until(
        "a new account", [&] { return signedIn() && UserData::GetUserID() != first; }, 60);
    // A new account begins with the tutorial, in its own land.
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::DefenseEntrance);
    EXPECT_THAT(TextFaults(), IsEmpty());
}

TEST_F(OptionsTest, ABoundEmailHidesTheReset) {
    game.Tap("Panel/Close");
    // Written while the dialog is closed, so that the address is in place when the dialog opens
    // and decides what to show.
    Preferences::SetString("mail", "robin@zorvers.example");
    Open();
    game.Tap("\"more_settings\"");
    EXPECT_FALSE(game.Sees("ResetGame"));
    EXPECT_TRUE(DialogOptions::instance->setMail->IsOn());
    game.Tap("EmailButton");
    game.Wait(0.5f);
    EXPECT_FALSE(DialogOptions::instance->Owner().Active()) << "the e-mail dialog takes its place";
    EXPECT_TRUE(game.Sees("\"email_logout\""));
}

// The land code stands after the words that name it, two spaces apart, in green; a right-to-left line puts the code
// at its left end, where the words end.
TEST(OptionsLandCode, TheWordsThenTheCodeInGreenOnOneLine) {
    // The expected words are spelled out here instead of being looked up, so a changed translation
    // must be changed in this table too.
    const std::pair<Language, std::string_view> table[] = {
        {Language::English, "Land code:"},
        {Language::Local, "\u06a9\u062f \u0633\u0631\u0632\u0645\u06cc\u0646:"},
        {Language::Arabic, "\u0631\u0645\u0632 \u0627\u0644\u0623\u0631\u0636:"},
    };
    for (const auto& [language, words] : table) {
        SCOPED_TRACE(static_cast<int>(language));
        Playtest game{{.language = language, .veteran = true}};
        game.Until("the castle rests", [] { return Castle::instance && !Castle::instance->IsGliding(); });
        game.Tap("Settings Button");
        game.Wait(0.5f);
        LocalizeText& line = *DialogOptions::instance->TxtLandCode;
        // A land code of 12 gives "Land12" inside the color tag.
        const std::string code = fmt::format("<color=#2CDB00FF>Land{}</color>", UserData::GetLandCode());
        if (language == Language::English) {
            EXPECT_EQ(line.GetText(), fmt::format("{}  {}", words, code));
        } else {
            // The line is composed in reading order, words first, and faConvert brings it into the
            // order in which it is drawn. That puts the code at the left end, which the next check
            // confirms by looking at the start of the text.
            EXPECT_EQ(line.GetText(), Fa::faConvert(fmt::format("{}  {}", words, code)));
            EXPECT_THAT(line.GetText(), testing::StartsWith(code + "  "));
        }
        // A single line start means that the text was not wrapped.
        EXPECT_EQ(line.LineStarts(line.GetText()).size(), 1u);
        EXPECT_THAT(TextFaults(), IsEmpty());
    }
}

}  // namespace
}  // namespace zorvers
