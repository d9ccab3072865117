/*
 * Plays whole attacks through the game's own buttons and scenes, then checks what they leave
 * behind: replays, rewards, retries, health and elixir. Many tests play two sides, with one player
 * attacking the land of another and a restart switching between them. A restart also serves to
 * read values back after the session that changed them has ended. Replay tests therefore need a
 * finished attack first, and must copy whatever they compare before they switch players.
 */
#include "core/data/convertor.h"
#include "core/services/utility.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/defense_data.h"
#include "land/item.h"
#include "land/land_geometry.h"
#include "land/wall.h"
#include "net/service.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "rewards/dialog_finish_attack.h"
#include "run/attack_journey.h"
#include "run/dead_body.h"
#include "run/health_bar.h"
#include "run/land_elixir_barrel.h"
#include "run/replay/ghost_player_controller.h"
#include "run/replay/replay_manager.h"
#include "run/replay/replay_mode_ui.h"
#include "run/replay/replay_player_controller.h"
#include "run/timer_system.h"
#include "run/ui_in_game.h"

namespace zorvers {
namespace {

using enum PlayerSituation;
using testing::IsEmpty;

// Adds the defender's side to the journey: the same test can attack a land and then watch that
// attack as its owner.
class AttackTest : public AttackJourney {
protected:
    /// Leaves the first player's land to a second one, who starts to attack it.
    void AttackFirstPlayer() {
        // The name has to be read before the restart, which makes another player the current one.
        const std::string defender = UserData::GetPlayerName();
        game.Restart("attacker");
        SearchFor(defender);
        StartAttack();
    }

    void WatchLastDefense() {
        game.Restart("player");
        ASSERT_FALSE(UserData::GetNewDefenses().empty());
        // The replay is asked for by the id of the first new defense, so an attack on this player
        // must have ended before.
        Service::Instance->GetReplayData(UserData::GetNewDefenses().front().id);
        UntilRunning();
    }

    // Hides the base class's version. It waits for the try to be counted instead of for a button,
    // so that a retry can follow at once.
    void Surrender() {
        // Read before the surrender, since the wait below looks for exactly one more.
        const int tries = Attack::instance->RetryCount;
        PlayerHealthManager::instance->OnSurrender();
        EXPECT_TRUE(Is(Dead) && PlayerManager::ragdoll);
        game.Until("the failed try", [&] { return Attack::instance->RetryCount == tries + 1; });
    }

    // Turning the ghost on goes through its own button and a confirmation. Once ShowGhost is set,
    // the plain retry button is used for guided retries too.
    void Retry(bool guided) {
        if (guided && !Attack::instance->ShowGhost) {
            game.Tap("GhostButton");
            game.Tap("\"yes\"");
        } else {
            game.Tap(DialogFinishAttack::instance->RetryButton->Owner().name);
        }
        UntilRunning();
    }

    static Vec3 PuppetPosition() { return ReplayPlayerController::instance->Owner().Position(); }
};

TEST_F(AttackTest, AWonAttackIsReplayedToItsDefenderAtEverySpeed) {
    AttackFirstPlayer();
    Run();
    ASSERT_TRUE(Is(End));
    EXPECT_GT(Land().Elixirs.collectedBarrelsCount, 3);
    // A copy, because the restart and the replay that follow put the manager to new use.
    const std::vector<Frame> frames = ReplayManager::instance->frames;
    game.Wait(1);
    EXPECT_THAT(UIInGame::instance->InGameUIs, IsEmpty());

    WatchLastDefense();
    // The start is taken in game time, which runs faster with the replay's speed and stands still
    // in a pause, so the expected place needs no correction for either.
    const float start = Time::Now();
    // Frames hold changes, not whole states. All those due by now are applied in order to one
    // empty frame, which ends up with the position that the puppet should be near.
    const auto expectOnCourse = [&] {
        Frame due;
        for (const Frame& frame : frames) {
            if (static_cast<float>(frame.index) * Frame::kSeconds <= Time::Now() - start) due.ChangeDeltaValues(frame);
        }
        EXPECT_LT(glm::distance(PuppetPosition(), Vec3{due.posX, due.posY, due.posZ}), 2.5f);
    };
    for (const auto& [speed, label] : {std::pair{1, "\"1X\""}, {2, "\"2X\""}, {4, "\"4X\""}}) {
        const float before = Time::Now();
        game.Wait(1);
        // One second of waiting must move game time by the speed itself, for instance by 4 at
        // "4X".
        EXPECT_NEAR(Time::Now() - before, speed, 0.1f);
        EXPECT_TRUE(game.Sees(label));
        expectOnCourse();

        game.Tap("ReplayPause");
        game.Frame();
        const Vec3 held = PuppetPosition();
        game.Wait(0.5f);
        EXPECT_EQ(PuppetPosition(), held);
        // This tap picks the next speed and also ends the pause: the next round expects time to
        // run without another tap on the pause button.
        game.Tap("ReplaySpeed");
    }
    EXPECT_THAT(TextFaults(), IsEmpty());
    game.Tap("ReplaySpeed");
    // The attack was won, so the defender is shown a defeat.
    game.Until("\"defeat_defense\"");
    EXPECT_EQ(Time::scale, 1);

    game.Tap("ReplayAgain");
    game.Until("the entrance", [] { return Is(Start); });
    UntilRunning();
    // Leaving is tried from a pause, as the way back to the castle must not depend on game time
    // running.
    game.Tap("ReplayPause");
    game.Tap("ReplayBack");
    game.UntilScene("Castle");
}

// A notice that opens and closes over a replay leaves the speed and the pause that the viewer chose.
TEST_F(AttackTest, AMessageClosedOverAReplayKeepsItsSpeedAndItsPause) {
    AttackFirstPlayer();
    // After five seconds the hero is left alone until his run ends, which makes the replay long
    // enough for both cases below.
    Run(5);
    game.Until(
        "the run's end", [] { return !Is(Alive); }, 300);
    game.Wait(1);
    WatchLastDefense();
    struct Case {
        std::vector<const char*> taps;
        float speed;
    };
    // The cases build on each other within one replay: two taps go from 1 through 2 to 4, and the
    // pause then stops that faster replay.
    for (const Case& chosen : {Case{{"ReplaySpeed", "ReplaySpeed"}, 4}, Case{{"ReplayPause"}, 0}}) {
        SCOPED_TRACE(chosen.speed);
        for (const char* tap : chosen.taps) game.Tap(tap);
        DialogMessage::Show("no_replay", "ok", "sorry");
        game.Tap("\"ok\"");
        game.UntilGone("\"ok\"");
        const float before = Time::Now();
        game.Wait(1);
        EXPECT_NEAR(Time::Now() - before, chosen.speed, 0.1f);
    }
}

TEST_F(AttackTest, TheReplayShowsTheAttackersHealthFromItsFirstFrame) {
    AttackFirstPlayer();
    Run();
    ASSERT_TRUE(Is(End));
    game.Wait(1);
    game.Restart("player");
    // The replay is requested directly, since WatchLastDefense returns only once the run has
    // started and the first frames would be missed.
    Service::Instance->GetReplayData(UserData::GetNewDefenses().front().id);
    std::set<std::string> shown;
    // The condition doubles as a probe: until the run starts, it collects each number that the
    // visible bar shows. A wrong first value would stay in the set as a second element.
    game.Until("the replay's start", [&] {
        if (const auto bar = HealthBar::Find(true); bar && bar->text->Owner().ActiveInTree())
            shown.insert(std::to_string(std::stoi(bar->text->GetText())));
        return Is(Alive);
    });
    game.Wait(0.5f);
    EXPECT_THAT(shown, testing::ElementsAre(std::to_string(ReplayManager::instance->record.attackerCurrentHealth)));
}

TEST_F(AttackTest, ADeathByTimeIsReplayedWithItsHitsEvenAfterAGuidedAttack) {
    AttackFirstPlayer();
    Run(2);
    game.Until(
        "a death", [] { return Is(Dead); }, 300);
    const Vec3 place = HeroPosition();
    game.Wait(0.5f);

    game.Restart("player");
    // Set after the restart and before the replay is requested, as a guided attack would have left
    // it.
    Attack::instance->ShowGhost = true;
    Service::Instance->GetReplayData(UserData::GetNewDefenses().at(0).id);
    UntilRunning();
    const Convertor& health = PlayerHealthManager::instance->Health;
    game.Tap("ReplaySpeed");
    game.Tap("ReplaySpeed");
    // The loss of health has to be seen while the hero still lives. A replay that showed only the
    // death would fail here.
    game.Until(
        "a hit", [&] { return health.Target() < health.Max(); }, 60);
    EXPECT_TRUE(Is(Alive));
    game.Until("\"victory_defense\"", 60);
    // Each card shows its own player's change: the defender's is the one that the battle log books for them.
    const std::string defended =
        std::to_string(notificationResultClass::FromJson(UserData::GetNewDefenses().at(0).meta).value().cups);
    const ReplayModeUI& panel = *ReplayModeUI::instance;
    EXPECT_EQ(panel.EndDefenderCupText->GetText(), defended);
    EXPECT_NE(panel.EndAttackerCupText->GetText(), defended);
    EXPECT_EQ(health.Target(), 0);
    // The body is compared with the place where the attacker died, with some room for its tumble.
    EXPECT_NEAR(PlayerManager::ragdoll->Position().x, place.x, 3);
    game.Tap("ReplayCastle");
    game.UntilScene("Castle");
}

TEST_F(AttackTest, ADeathByATrapThrowsARagdollInTheReplayToo) {
    AttackFirstPlayer();
    // The saw is placed as an editor would do it, then taken out of edit mode and armed with the
    // other traps.
    const Ref<Item> saw = Wall::instance->ItemAdd(101, 1, {90, 21}, false);
    const Vec3 blade = saw->Owner().Position();
    saw->DisableEditMode();
    game.Wait(1);
    PlayerManager::ActiveTraps();
    // With one point of health left, the first touch of the blade is deadly, whatever damage it
    // does.
    PlayerHealthManager::instance->Health.ChangeTo(1);
    PlayerController::instance->Owner().SetPosition(blade);
    game.Wait(0.5f);
    ASSERT_TRUE(Is(Dead) && PlayerManager::ragdoll);

    WatchLastDefense();
    // The force of the blow has to travel in the replay's record, so that the ragdoll can be
    // thrown again.
    EXPECT_GT(ReplayManager::instance->record.playerDeath.value().PlayerDeathForceAmount, 0);
    game.Until("\"victory_defense\"");
    // The ragdoll takes the puppet's place, so the replay's controller must be gone by the end.
    EXPECT_TRUE(PlayerManager::ragdoll && !ReplayPlayerController::instance);
}

TEST_F(AttackTest, TheDefenderCollectsTheBodyAndTheBarrel) {
    AttackFirstPlayer();
    Surrender();
    game.Restart("player");
    const int gold = UserData::GetPlayerGold();
    Database::PlayerMode = PlayerMode::Edit;
    Loading::LoadScene("DefenseEditor");
    game.UntilScene("DefenseEditor");
    game.Wait(6);

    // The surrender has added a record to the defender's land, the last in the list, and its meta
    // holds what the body is worth.
    const userLandItemsClass record = DefenseData::instance->validItmes.back();
    const int reward = deadbodyClass::FromJson(record.meta).value().collectable;
    // The first body collected introduces the land's sharing, which is not what this test is about.
    Preferences::SetInt("sanad", 1);
    const Ref<DeadBody> body = Instantiate("Prefabs/DeadBody")->Get<DeadBody>();
    body->Init(record.id, reward, "Bo");
    body->OnClicked();
    game.Until("the gold", [&] { return UserData::GetPlayerGold() == gold + reward; });
    // The reference turns false because collecting the body destroys it.
    EXPECT_FALSE(body);
    EXPECT_EQ(Attack::instance->CollectedDeads, 1);

    LandElixirBarrel& barrel = *DefenseData::instance->landElixirBarrel;
    barrel.Init(30);
    // The barrel is put in the middle of the camera's view, so that the tap below lands on the
    // screen.
    barrel.Owner().SetPosition({Vec2{Camera::Main()->Owner().Root().Position()}, -2});
    game.TapAt(Camera::Main()->WorldToScreen(barrel.Owner().Position() + kUp));
    EXPECT_FALSE(barrel.Owner().Active());
    // After a restart the gold must still be there, so the reward was not just a number on the
    // screen.
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerGold(), gold + reward);
}

TEST_F(AttackTest, ABadReplayIsRefused) {
    // The text is properly encrypted JSON, so it is the empty list of frames that has to be
    // refused.
    ReplayManager::instance->OnReplayDataRecieved(5, -5, Utility::Encrypt(R"({"replay":[]})"));
    game.Until("\"no_replay\"");
    EXPECT_NE(Database::PlayerMode, PlayerMode::Replay);
}

TEST_F(AttackTest, RetriesWorkRepeatedlyWithAndWithoutTheGhost) {
    AttackFirstPlayer();
    const float entry = HeroPosition().x;
    Run(3);
    const float reached = HeroPosition().x;
    const std::string proof = ReplayManager::instance->GetValidationData();

    // The unguided case comes first, because once ShowGhost is set the plain retry button brings
    // the ghost as well. The last case has data that cannot be read: the run must go on without a
    // ghost.
    for (const auto& [guided, ghostData] : {std::pair{false, proof}, {true, proof}, {true, proof}, {true, "junk"}}) {
        Surrender();
        EXPECT_FALSE(PlayerManager::instance->ghostPlayerController);
        // The recorded run is swapped between the surrender and the retry, so the new run finds it
        // when it starts.
        Land().Land.validationData = ghostData;
        Retry(guided);
        EXPECT_NEAR(HeroPosition().x, entry, 0.2f);
        Run(2.5f);
        EXPECT_GT(HeroPosition().x, entry + 10);
        const Ref<GhostPlayerController> ghost = PlayerManager::instance->ghostPlayerController;
        ASSERT_EQ(static_cast<bool>(ghost), guided && ghostData == proof);
        if (!ghost) continue;
        // The ghost repeats the first three seconds and should be about two thirds of the way
        // along: from an entry at 0 and a reach of 30, that is 20, give or take 4.
        EXPECT_NEAR(ghost->Owner().Position().x, (entry + 2 * reached) / 3, 4);
    }
    Run();
    EXPECT_TRUE(Is(End));
    game.Until("the result", [] { return DialogFinishAttack::instance->sheet->ActiveInTree(); });
}

TEST_F(AttackTest, ARetriedRunsClockStartsFullFromItsFirstFrame) {
    AttackFirstPlayer();
    Run(3);
    Surrender();
    const LocalizeText& clock = *TimerSystem::instance->Owner().Get<LocalizeText>();
    const std::string full = Convertor::SecToString(Attack::GetMaximumTime());
    // Without this check a clock that never moved would pass the test.
    ASSERT_NE(clock.GetText(), full);
    // Tapped directly, because Retry waits for the run to start and would miss the first frame of
    // the clock.
    game.Tap(DialogFinishAttack::instance->RetryButton->Owner().name);
    std::string first;
    // Ends at the first moment the clock is enabled and visible, keeping the text it shows then.
    game.Until("the clock", [&] {
        if (clock.Enabled() && clock.Owner().ActiveInTree()) first = clock.GetText();
        return !first.empty();
    });
    EXPECT_EQ(first, full);
}

TEST_F(AttackTest, ALevelEndsAtTheBankWhereOnlyAQuickSecondTapSkips) {
    ViewLevel(1);
    Attack::instance->AttackSingleMode();
    UntilRunning();
    EXPECT_TRUE(game.Sees("SurrenderButton"));
    EXPECT_TRUE(game.Sees("InGameMenuButton"));
    Run();
    ASSERT_TRUE(Is(End));
    // The cinematic plays without the run's own buttons.
    EXPECT_FALSE(game.Sees("SurrenderButton"));
    EXPECT_FALSE(game.Sees("InGameMenuButton"));
    game.Tap("ReachingBankSkip");
    // After 1.1 seconds the second tap comes too late and counts as a new first one. The third
    // follows it within 0.2 seconds and skips.
    game.Wait(1.1f);
    game.Tap("ReachingBankSkip");
    game.Wait(0.2f);
    EXPECT_TRUE(game.Sees("ReachingBankSkip"));
    game.Tap("ReachingBankSkip");
    game.Wait(0.1f);
    EXPECT_FALSE(game.Sees("ReachingBankSkip"));
    game.Until("the bars to leave", [] { return !PlayerManager::instance->CinematicFrame; });
}

TEST_F(AttackTest, AValidationRunLeavesSpacedBarrelsBeyondTheGate) {
    StartAValidationRunOnLevelOne();
    // A reference to the live list, so each size below is read afresh.
    const std::vector<Vec2>& path = PlayerManager::instance->PlayerPath;
    game.Wait(3.f * Attack::PathSamplingInterval);
    // Three sampling intervals have passed at the entrance, and still nothing may be laid there.
    EXPECT_THAT(path, IsEmpty());
    Run(2);
    game.Wait(3.f * Attack::PathSamplingInterval);
    const std::size_t points = path.size();
    EXPECT_GT(points, 0);
    game.Wait(3.f * Attack::PathSamplingInterval);
    // The hero stands still here, so time alone must not add points.
    EXPECT_EQ(path.size(), points);
}

// A fall that ends a validation run leaves no barrels on the way down, nor beneath the land once the hero is gone.
TEST_F(AttackTest, AFallThatEndsAValidationRunLeavesNoBarrelsOnTheWayDown) {
    StartAValidationRunOnLevelOne();
    Run(2);
    game.Wait(2.f * Attack::PathSamplingInterval);
    const std::vector<Vec2>& path = PlayerManager::instance->PlayerPath;
    const std::size_t before = path.size();
    // Barrels must already be coming, or an unchanged count after the fall would prove nothing.
    ASSERT_GT(before, 0);
    // Into a pit, a little above the dead zone.
    const float x = PlayerController::instance->Owner().Position().x;
    PlayerController::instance->Owner().SetPosition({x, kDeadZoneTopY + 3, 0});
    game.Wait(6.f * Attack::PathSamplingInterval);
    EXPECT_TRUE(Is(Dead));
    EXPECT_EQ(path.size(), before) << "a barrel was dropped in the pit at " << path.back().y;
}

TEST_F(AttackTest, SkippingEveryLandEndsBackInTheCastle) {
    Search();
    std::set<int> seen;
    while (!game.Sees("\"no_opponent\"")) {
        // A land that comes up twice fails the test, which also keeps the loop from going round
        // forever.
        ASSERT_TRUE(seen.insert(Land().Land.id).second);
        const int action = Attack::instance->userLandActionID;
        game.Tap("ViewMode/Next Button");
        // The action's id changes with each new land, so it shows that the tap was answered even
        // before the land is looked at.
        game.Until("an answer",
                   [&] { return Attack::instance->userLandActionID != action || game.Sees("\"no_opponent\""); });
    }
    EXPECT_GT(seen.size(), 2);
    game.Tap("\"ok\"");
    game.UntilScene("Castle");
}

TEST_F(AttackTest, TheSearchSurvivesNoBotIntervalAndAnEmptyCursor) {
    Attack& attack = *Attack::instance;
    // There is no interval of bots and only one candidate, 500. It must still be offered, and the
    // group is exhausted after it.
    attack.OnCandidateDefendersRecieved(std::nullopt, std::vector{500}, 0);
    attack.CheckCandidates();
    game.Until("\"no_opponent\"");
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(Land().Land.id, 500);
    EXPECT_EQ(attack.GetCandidateID(false), Attack::kGroupExhausted);
}

TEST_F(AttackTest, HealthIsBoughtInStepsAndReachesTheServerOnLeavingOrAtTheKeyPrompt) {
    Search();
    StartAttack();
    Surrender();
    Loading::LoadScene("Castle");
    game.UntilScene("Castle");
    const int health = Attack::PlayerCurrentHealth, elixir = UserData::GetPlayerElixir(),
              full = Database::GetPlayerHealth(UserData::Level());

    const int step = full * Database::GetHealthExchangePercent(UserData::Level()) / 100;
    // Rounded up, as the last step may be a partial one: with 60 missing and a step of 26, (60 +
    // 25) / 26 gives 3.
    const int steps = (full - health + step - 1) / step;
    ASSERT_GT(steps, 1);

    ElixirToHealth::Show(ElixirToHealth::kOnline);
    // One point less than a step is too little to attack with. The true health is put back after
    // the refusal.
    ElixirToHealth::Instance->SetHealthProgress(step - 1, full);
    game.Tap("ElixirToHealth/OnlineAttack");
    game.Until("\"elixir_bottle_empty\"");
    game.Tap("\"ok\"");
    ElixirToHealth::Instance->SetHealthProgress(health, full);
    game.Tap("ElixirToHealth/PlusButton");
    game.PressKey(Key::Escape);
    game.UntilGone("ElixirToHealth");

    ElixirToHealth::Show(ElixirToHealth::kOnline);
    // One step was bought before the panel was closed, so this is one tap more than needed, and
    // the last one finds the health full.
    for (int tap = 0; tap < steps; ++tap) game.Tap("ElixirToHealth/PlusButton");
    game.Until("\"health_exchange_not_enought\"");
    game.Tap("\"ok\"");
    game.Wait(0.5f);
    EXPECT_THAT(TextFaults(), IsEmpty());
    const int left = UserData::GetPlayerElixir();
    // The last step only fills up to the top, and costs no more than what it fills.
    EXPECT_EQ(left, elixir - (full - health) * Database::GetHealthExchangeFactor(UserData::Level()));

    // Without a key the attack stops at the prompt. What was bought must have been sent by then,
    // as the restart reads it back.
    UserData::SetKey(0);
    game.Tap("ElixirToHealth/OnlineAttack");
    game.Wait(0.2f);
    game.Restart();
    EXPECT_EQ(Attack::PlayerCurrentHealth, full);
    EXPECT_EQ(UserData::GetPlayerElixir(), left);
}

TEST_F(AttackTest, APlusTappedWhileThePanelClosesBuysNothing) {
    Search();
    StartAttack();
    Surrender();
    Loading::LoadScene("Castle");
    game.UntilScene("Castle");
    const int health = Attack::PlayerCurrentHealth, elixir = UserData::GetPlayerElixir();
    // Some health must be missing, or the tap on the plus would have nothing to buy anyway.
    ASSERT_LT(health, Database::GetPlayerHealth(UserData::Level()));

    ElixirToHealth::Show(ElixirToHealth::kOnline);
    game.Wait(1);
    game.PressKey(Key::Escape);
    // Tapped straight after Escape, while the panel is still on its way out.
    game.Tap("ElixirToHealth/PlusButton");
    game.UntilGone("ElixirToHealth");
    game.Wait(1);
    EXPECT_EQ(UserData::GetPlayerElixir(), elixir);
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerElixir(), elixir);
    EXPECT_EQ(Attack::PlayerCurrentHealth, health);
}

TEST_F(AttackTest, HealthBoughtBeforeAnAttackByASharedCodeReachesTheServer) {
    game.Run("tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\nwait 1");
    // The code belongs to the first player's land and is kept for the friend, who attacks by it
    // after the restart.
    const std::string code = DefenseData::GetCurrentLand().code;
    ASSERT_FALSE(code.empty());
    game.Restart("friend");
    Search();
    StartAttack();
    Surrender();
    Loading::LoadScene("Castle");
    game.UntilScene("Castle");
    const int health = Attack::PlayerCurrentHealth;

    game.Run(
        fmt::format("tap ZorvCenterButton\ntap MultiplayerTab\ntap SharedCode\ntype {}\ntap SharedCodeAttack", code));
    game.Tap("ElixirToHealth/PlusButton");
    game.Tap("ElixirToHealth/CodeAttack");
    game.UntilScene("DefenseEditor");
    const int bought = Attack::PlayerCurrentHealth;
    ASSERT_GT(bought, health);
    // The run itself is never started, so the health can only have been sent on the way to the
    // land.
    game.Restart();
    EXPECT_EQ(Attack::PlayerCurrentHealth, bought);
}

}  // namespace
}  // namespace zorvers
