#pragma once

// The walk through the lessons in the castle, from the third attack to the name.

#include "castle/road_map_item.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "run/elixir_to_health.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_walk.h"

namespace zorvers {

inline void TutorialWalk::PlayTheCastleLessons() {
    game.UntilScene("Castle", 40);
    MayRestart(Quit::BeforeTheThirdAttack);
    game.UntilScene("Castle", 40);
    Shot("third");
    ExpectHintClearOfTheRooms();
    const int elixirBefore = UserData::GetPlayerElixir();
    game.Tap("ZorvCenterButton");
    PlayLevel("3");
    UntilStage(ThirdAttack, 2);
    AttackTheOpenedLevel(Quit::InTheThirdView, Quit::InTheThirdRun);
    UntilStage(CastleEvents, 1);
    game.Until("BackButton", 60);
    // Once counted, the lost run's elixir is what the castle's counter has gained.
    game.Wait(3);
    const int elixirShown = std::stoi(std::string{DialogFinishAttack::instance->ElixirTxt->GetText()});
    Shot("failed");
    ExpectSpeechBarClearOf(*DialogFinishAttack::instance->sheet, "the result");
    const bool leftInOneGo = way.quits != Quit::Everywhere && way.quits != Quit::InTheThirdView &&
                             way.quits != Quit::InTheThirdRun && way.quits != Quit::AtTheFailure &&
                             way.losesServerIn != Quit::InTheThirdRun;
    if (!MayRestart(Quit::AtTheFailure)) TapMiddleOf("BackButton");
    game.UntilScene("Castle", 40);
    if (leftInOneGo) {
        game.Wait(1);
        EXPECT_GT(elixirShown, 0) << "the lost run took no barrel";
        EXPECT_EQ(UserData::GetPlayerElixir(), elixirBefore + elixirShown) << "the lost run showed " << elixirShown;
    }
    MayRestart(Quit::InTheRooms);
    game.UntilScene("Castle", 40);

    // The witch's room: two cards upgraded, and the level-up that the second brings.
    WatchOrSkip("WitchButton");
    Shot("rooms");
    game.Tap("WitchButton");
    for (const int step : {1, 2}) {
        game.Until("the witch's cards", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
        game.Wait(2.5f);
        game.TapAt(Canvas::ScreenRect(Witch::instance->UnlockedGroup->Child(step - 1)).Center());
        game.Until("UpgradeButton");
        ExpectSpeechBarClearOf(*DialogUnlock::instance->panel, "the card");
        ExpectSpeechBarClearOf(DialogUnlock::instance->txtTrapName->Owner(), "the card's ribbon");
        game.Tap("UpgradeButton");
        UntilStage(CastleEvents, step + 1);
        CloseCardLevelUp();
        if (step == 1 && MayRestart(Quit::BetweenTheCards)) {
            // Between the two cards the room's cinematic plays again, up to the witch's button.
            game.UntilScene("Castle", 40);
            WatchOrSkip("WitchButton");
            game.Tap("WitchButton");
        }
    }
    // Quitting before the level-up has been closed brings it back with the castle.
    if (MayRestart(Quit::BeforeTheLevelUp)) game.UntilScene("Castle", 40);
    game.Until(
        "the level-up", [] { return Levelup::instance && Levelup::instance->CloseButtonGO->ActiveInTree(); }, 40);
    game.Wait(1);
    Shot("levelup");
    // The tutorial's speech bar hides no row of the level-up.
    const Rect lastRow = Canvas::ScreenRect(Levelup::instance->rowTexts[Levelup::kProductionCapacity]->Owner());
    if (const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>(); bar && bar->plate->ActiveInTree()) {
        EXPECT_TRUE(Canvas::ScreenRect(*bar->plate).Intersection(lastRow).Empty()) << "the speech bar covers a row";
    }
    game.TapAt(Canvas::ScreenRect(*Levelup::instance->CloseButtonGO).Center());
    UntilStage(CastleEvents, 4);
    if (MayRestart(Quit::AfterTheLevelUp)) {
        // Back in the castle, the gold mine's part of the cinematic plays at once.
        game.UntilScene("Castle", 40);
    } else {
        game.Until("the witch's cards", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
        game.Wait(1);
        game.TapAt(Canvas::ScreenRect(*Witch::instance->CloseBtn).Center());
    }

    // The gold mine.
    WatchOrSkip("");
    UntilStage(CastleEvents, 5);
    MayRestart(Quit::BeforeTheCollection);
    game.Wait(3);
    Shot("mine");
    {
        // The mine holds what the level just reached allows, with or without a restart since the level-up.
        const Room& mine = *Castle::instance->goldMine;
        const int capacity = Database::GetElixirMaxProduction(UserData::GetPlayerLevel());
        EXPECT_GT(capacity, Database::GetElixirMaxProduction(1)) << "the lessons raise the level";
        EXPECT_EQ(mine.maxProduction, capacity);
        EXPECT_THAT(std::string(mine.roomInfoUI->TimeLeft->GetText()),
                    testing::EndsWith(fmt::format("/ {}", capacity)));
    }
    if (const Ref<Object> hand = TutorialManager::instance->helperPointerClone) {
        for (const Ref<Image>& part : hand->GetAllInChildren<Image>())
            ExpectSpeechBarClearOf(part->Owner(), "the hand");
    }
    const Ref<Object> collect = Castle::instance->goldMine->roomInfoUI->Owner().FindDeep("Collect");
    ASSERT_TRUE(collect);
    game.TapAt(Canvas::ScreenRect(*collect).Center());
    UntilStage(RetryThirdAttack, 1);
    game.Wait(2);
    MayRestart(Quit::BeforeTheRetry);

    // The third land again, with health bought for elixir.
    game.Until("ZorvCenterButton", 40);
    game.Wait(2);
    Shot("retry");
    ExpectHintClearOfTheRooms();
    game.Tap("ZorvCenterButton");
    game.Until("3", 40);
    game.Wait(1);
    Shot("retry_map");
    ExpectNoHudCounterThroughTheMap();
    game.Tap("3");
    game.Tap("SingleAttackButton");
    game.Until("ElixirToHealth/PlusButton");
    game.Wait(1);
    Shot("refill");
    ExpectHandClearOf(TutorialManager::instance->helperPointerClone, ElixirToHealth::Instance->PlusButton->Owner(),
                      "the refill button");
    game.Tap("ElixirToHealth/PlusButton");
    game.Tap("ElixirToHealth/SingleAttack");
    UntilStage(RetryThirdAttack, 2);
    AttackTheOpenedLevel(Quit::InTheRetryView, Quit::InTheRetryRun);
    UntilStage(RoadMap, 1);
    OpenTheResultsChest(Quit::AtTheLastResult);
    game.UntilScene("Castle", 40);
    MayRestart(Quit::AtTheCupRoad);
    game.UntilScene("Castle", 40);

    // The cup road, its first league and the name. A skip can come before the cups have flown to their counter.
    do {
        WatchOrSkip("");
        game.Until("SafeArea/Cup Holder", 60);
        Shot("cups");
        game.Tap("SafeArea/Cup Holder");
        game.Until("Stage/league_1", 60);
    } while (MayRestart(Quit::InTheLeagues));
    WatchOrSkip("\"intro_league_3\"");
    game.Wait(1);
    Shot("league");
    for (const Ref<Object>& root : Object::Roots()) {
        for (const Ref<RoadMapItem>& item : root->GetAllInChildren<RoadMapItem>()) {
            if (const Ref<Object> hand = item->Owner().Find("HelperPointer"); hand && hand->ActiveInTree())
                ExpectHandClearOf(hand, *item->ReadyText, "the league's collect");
        }
    }
    game.Tap("Stage/league_1");
    game.Until("NameField", 40);
    MayRestart(Quit::AtTheName);
    game.Until("NameField", 40);
    Shot("name");
    game.Tap("NameField");
    game.Type("Rostam 1");
    game.Tap("ConfirmName");
    game.Until(
        "the end of the tutorial", [] { return !TutorialManager::instance; }, 40);
}

}  // namespace zorvers
