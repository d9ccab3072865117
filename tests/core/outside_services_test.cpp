#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/services/advert_card.h"
#include "core/services/analytics.h"
#include "core/services/build_settings.h"
#include "core/services/dialog_manager.h"
#include "core/services/local_notification_manager.h"
#include "core/services/localization_manager.h"
#include "core/services/notification_handler.h"
#include "core/services/services_layout.h"
#include "core/ui/kit/kit.h"
#include "net/service.h"
#include "platform/audio/audio_mixer.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/services/advert_service.h"
#include "platform/services/local_notifications.h"
#include "platform/services/outside.h"
#include "platform/services/push_messaging.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "support/temporary_profile.h"

namespace zorvers {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class GameServices : public EngineTest {
protected:
    GameServices() { Launch(); }
    // The engine belongs to the base class and would outlive the members declared here, although
    // its clock reads `now`; it is therefore shut down first.
    ~GameServices() override { engine.reset(); }

    // A further call replaces the engine but keeps the profile object, so it acts as a restart of
    // the game.
    void Launch(Stores store = Stores::Myket) {
        engine.emplace(EngineOptions{.utcMillis = [this] { return now; }});
        profile.Reopen();
        // Set before the scene loads, because the tracker started there depends on the store.
        BuildSettings::Instance().store = store;
        Scenes::Define("Services", [this] {
            Object::Create("LocalizationManager").Add<LocalizationManager>();
            BuildAudio();
            BuildOutsideServices();
            toast = NotificationHandler::Build(kit::Screen("Canvas"));
        });
        Scenes::Load("Services");
        Frames(3);
    }
    static const std::vector<std::string>& Reported() { return Outside::Requests(OutsideService::Analytics); }

    /// 2020-01-01 12:00 UTC.
    std::int64_t now = 1'577'880'000'000;
    TemporaryProfile profile;
    Ref<NotificationHandler> toast;
};

class Adverts : public GameServices {
protected:
    static void Configure(std::string_view names) {
        // The doubled braces are fmt's escape for single ones: "VideoAgency" in quotes gives
        // {"priority":["VideoAgency"]}.
        Ads::SetPriorities(fmt::format("{{\"priority\":[{}]}}", names), 3600, 9);
    }

    // Tells whether one request brings an advert. The answer may arrive only while frames run,
    // never inside the request itself.
    bool Obtain() {
        Ads::RequestAds(AdsType::Cinema);
        EXPECT_FALSE(Ads::IsAdReady(AdsType::Cinema)) << "only the pump may answer";
        Frames();
        return Ads::IsAdReady(AdsType::Cinema);
    }
    Ref<AdvertCard> Show() {
        Configure("\"VideoAgency\"");
        EXPECT_TRUE(Obtain());
        Ads::ShowAds(AdsType::Cinema);
        return Object::FindByType<AdvertCard>();
    }
};

TEST_F(Adverts, WatchedToTheEndIsRewardedAndTimesTheNext) {
    // Disabled, so that neither starts the rest of the game.
    Object::Create("UserData").Add<UserData>().SetEnabled(false);
    Service::Instance = Object::Create("Service").Add<Service>();
    Service::Instance->SetEnabled(false);
    const Ref<AdvertCard> card = Show();
    // Showing the advert uses it up, so another must be requested.
    EXPECT_FALSE(Ads::IsAdReady(AdsType::Cinema));
    Play(AdvertCard::kSeconds + 0.1f);
    ASSERT_TRUE(card->collect->IsRunning());
    card->collect->onClick();
    Frames(2);

    EXPECT_THAT(Reported(), Contains("design Ads:Rewarded:Cinema").Times(1));
    // 13:00 UTC is 637134804000000000 ticks, here with the top bit set.
    EXPECT_EQ(Preferences::GetString("NextCinema"), "-8586237232854775808");
    // Play does not move `now`, so the full hour is still left even though the advert has run.
    EXPECT_EQ(Ads::SecondsUntilNextCinema(), 3600);
    // Half a second remains, and it counts as 0 because only whole seconds are told.
    now += 3'599'500;
    EXPECT_EQ(Ads::SecondsUntilNextCinema(), 0);
}

TEST_F(Adverts, BackIsIgnoredAndLeavingEarlyEarnsNothing) {
    const Ref<AdvertCard> card = Show();
    Play(1);
    InputFeed::PressKey(Key::Escape);
    Frames();
    EXPECT_FALSE(Input::BackPressed());
    ASSERT_TRUE(card);
    card->Close();
    // Runs for the advert's full length after the early close, so a reward that came late would be
    // caught too.
    Play(AdvertCard::kSeconds);

    EXPECT_FALSE(Preferences::Has("NextCinema"));
    EXPECT_THAT(Reported(), Not(Contains("design Ads:Rewarded:Cinema")));
    // No waiting time was started, so the next advert can be had at once.
    EXPECT_TRUE(Show());
}

TEST_F(Adverts, AFailureMovesOnToTheNextAgencyAndAShorterListStartsOver) {
    EXPECT_FALSE(Obtain());
    // A list that cannot be parsed leads to no advert, rather than to an error.
    Ads::SetPriorities("{broken", 1, 1);
    EXPECT_FALSE(Obtain());

    Configure("\"VideoAgency\", 7");
    AdvertService::outcome = AdvertOutcome::NoNetwork;
    EXPECT_FALSE(Obtain());
    // The agency could answer again, but its failure has already moved the request on to the
    // second entry, 7, which names no agency; the report therefore says None.
    AdvertService::outcome = AdvertOutcome::Available;
    EXPECT_FALSE(Obtain());
    EXPECT_EQ(Reported().back(), "advert request rewarded-video None Cinema");

    // The new list has a single entry, so the place reached in the longer one no longer fits and
    // the search begins at the first.
    Configure("\"VideoAgency\"");
    EXPECT_TRUE(Obtain());
    // Setting the list again keeps the advert already obtained: the request returns true without a
    // frame.
    Configure("\"VideoAgency\"");
    EXPECT_TRUE(Ads::RequestAds(AdsType::Cinema));
}

TEST_F(GameServices, RemindersReplaceOrPileUpByKindAndSwitchingOffCancelsThemAll) {
    using enum LocalNotificationType;
    const auto scheduled = [] { return LocalNotifications::Scheduled(); };
    // A second launch on the same profile; the count of 7 shows that the launch reminders do not
    // double.
    Launch();
    ASSERT_EQ(scheduled().size(), 7u);
    // 5,184,000,000 ms are 60 days.
    EXPECT_EQ(scheduled().back().fireUtcMillis, now + 5'184'000'000);

    for (const auto type : {StarsQuest, StarsQuest, FreeOffer, DeadbodyQuest, ElixirReady, KeysReady})
        LocalNotificationManager::SetLocalNotification(type, 100);
    LocalNotificationManager::SetLocalNotification(KeysReady, 200);
    // Seven calls raise the count from 7 to 13, so one of them replaced an earlier reminder
    // instead of adding its own.
    EXPECT_EQ(scheduled().size(), 13u);
    EXPECT_EQ(scheduled().back().title, "Keys ready");
    EXPECT_EQ(scheduled().back().fireUtcMillis, now + 200'000);

    LocalNotificationManager::SetShowNotification(false);
    EXPECT_THAT(scheduled(), IsEmpty());
    EXPECT_FALSE(Preferences::Has("ElixirReady"));
    // The switch is stored, so after a restart neither the launch nor a direct call schedules
    // anything.
    Launch();
    LocalNotificationManager::SetLocalNotification(KeysReady, 200);
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(GameServices, APushMessageDropsTheToastOnlyForARealType) {
    // Delivers a message, gives the toast half a second to drop and returns its opacity: 1 if
    // shown, 0 if not.
    const auto alphaAfter = [&](PushMessage message) {
        PushMessaging::ReceiveMessage(std::move(message));
        Play(0.5f);
        return toast->Owner().Get<CanvasGroup>()->alpha;
    };
    // The toast must appear and leave even while the game is paused.
    Time::scale = 0;
    // The first three messages each lack something: a type, a text, or a type that the game knows.
    EXPECT_EQ(alphaAfter({"a", "untyped", {}}), 0);
    EXPECT_EQ(alphaAfter({"a", std::nullopt, {{"type", "Game"}}}), 0);
    EXPECT_EQ(alphaAfter({"a", "quiet", {{"type", "Something"}}}), 0);
    EXPECT_EQ(alphaAfter({"a", "advert_title", {{"type", "Game"}}}), 1);
    EXPECT_EQ(toast->Owner().GetInChildren<LocalizeText>()->GetText(), "advert_title");
    Play(4);
    EXPECT_EQ(toast->Owner().Get<CanvasGroup>()->alpha, 0);
}

TEST_F(GameServices, OnlyTheTutorialsEndsAreAlsoNamedEvents) {
    for (const char* step : {"Start", "FirstAttack"}) Analytics::TutorialCompeleted(step);
    EXPECT_THAT(Reported(), ElementsAre("start", "progression complete T4_Start", "named tutorial_Start",
                                        "progression complete T4_FirstAttack"));
}

TEST_F(GameServices, TheTrackerFollowsTheStore) {
    EXPECT_THAT(Outside::Requests(OutsideService::Attribution), ElementsAre("start ZorversLocal"));
    // The request list starts afresh with the new engine, so it holds one start and not two.
    Launch(Stores::AppStoreFenwald);
    EXPECT_THAT(Outside::Requests(OutsideService::Attribution), ElementsAre("start Zorvers"));
}

TEST_F(GameServices, VoicesFollowAChangeOfLanguage) {
    // Switched after the services were built, so the voice's folder must be chosen when the line
    // is spoken.
    LocalizationManager::instance->DoLocalization(true);
    DialogManager::Instance->Gate();
    EXPECT_THAT(std::string{AudioMixer::Audible().at(0).clip.Path()}, StartsWith("Dialogs/Local/Boy/Gate/"));
}

}  // namespace
}  // namespace zorvers
