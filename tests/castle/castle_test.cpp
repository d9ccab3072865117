/*
 * Drives the castle scene as a player would, with taps, drags, wheel turns and keys, and checks
 * the camera, rooms, counters, collections, quests and cinema. Most tests share a fixture that
 * starts one veteran game and settles the castle before the body runs, while the camera sweep
 * starts a game of its own for each screen shape. Results are read from what shows on the screen
 * and from shared singletons such as Castle::instance, UIManager::instance and UserData. Gains fly
 * to their counters over time, so the waits between an action and its check are part of what is
 * tested.
 */
#include "castle/castle.h"

#include <gtest/gtest.h>

#include "castle/castle_commands.h"
#include "castle/cinema.h"
#include "castle/construction_door.h"
#include "castle/credo.h"
#include "castle/overlay_buttons.h"
#include "castle/quest.h"
#include "castle/quest_progress.h"
#include "castle/room_info.h"
#include "castle/rooms_control.h"
#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "run/attack.h"
#include "support/journey.h"

namespace zorvers {
namespace {

class CastleTest : public testing::Test {
protected:
    // The member game is initialized before this body runs, so Settle already has a running game
    // to work on.
    CastleTest() { Settle(); }

    void Settle() { SettleCastle(game); }
    void Reenter() { ReenterCastle(game); }

    // The z of this position is the zoom depth that the tests compare with zoomMin and zoomMax.
    static Vec3 Rig() { return Castle::instance->cameraHolder->Position(); }
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

    // Taps where the room's origin projects at this moment, so the room must be on the screen and
    // uncovered. The short wait lets the tap register but does not wait for a camera glide; a test
    // that needs the camera at rest calls Settle afterwards.
    void TapRoom(Ref<Room> room) {
        game.TapAt(OnScreen(room->Owner().Position()));
        game.Wait(0.05f);
    }

    Playtest game{{.veteran = true}};
};

TEST_F(CastleTest, GlidesToATappedRoomAndBackAndThenAsksBeforeQuitting) {
    TapRoom(Castle::instance->witchRoom);
    Settle();
    EXPECT_NEAR(glm::distance(Rig(), Vec3{1.5f, -16, Castle::instance->zoomMin}), 0, 0.01f);
    EXPECT_TRUE(game.Sees("\"manage_items\""));
    EXPECT_EQ(TextFaults(), std::vector<std::string>{});

    // The first Escape leaves the room and must not bring up the message about quitting. Only the
    // second one, pressed from the home view, does that.
    game.PressKey(Key::Escape);
    Settle();
    EXPECT_NEAR(glm::distance(Rig(), Castle::kHomeView), 0, 0.01f);
    EXPECT_FALSE(game.Sees("Command0"));
    EXPECT_FALSE(DialogMessage::IsShow());

    game.PressKey(Key::Escape);
    game.Tap("\"no\"");
    // A tap that fell through the message would select a room, so the check waits a second to let
    // such a selection show.
    game.Wait(1);
    EXPECT_FALSE(Engine::QuitRequested());
    EXPECT_FALSE(Castle::SelectedRoom) << "the tap on the message went through to a room";
}

// The map has counters of its own; the castle's must not come up beside them, even when the castle's data arrives
// while the map is open.
TEST_F(CastleTest, TheAttackMapKeepsTheCastlesCountersAwayWhenTheCastlesDataComesLate) {
    game.Tap("ZorvCenterButton");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Overlay/Gold Holder"));
    // Asks for the castle's data again with the map open, and the wait gives the answer time to be
    // applied. The counter was already checked as hidden, so if it shows now, the new data brought
    // it back.
    Service::Instance->GetCastleData();
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Overlay/Gold Holder"));
    // Closing the map must restore the counters, or hiding them for good would pass this test as
    // well.
    game.Tap("ZorvCenter/Panel/Close");
    game.Wait(1);
    EXPECT_TRUE(game.Sees("Overlay/Gold Holder"));
}

TEST_F(CastleTest, StaysUnderADraggingFingerAndZoomsWithinItsLimits) {
    const Vec3 grabbed = Castle::instance->mainRoom->Owner().Position();
    const Vec2 target = OnScreen(grabbed) + Vec2{-150, -80};
    game.TouchDownAt(OnScreen(grabbed));
    game.TouchMoveTo(target);
    // The finger rests before it lifts, and the second after it gives any remaining movement time
    // to end, so the check below sees the final position.
    game.Wait(0.2f);
    game.TouchUp();
    game.Wait(1);
    // The world point under the finger must have moved with it, give or take four pixels.
    EXPECT_NEAR(glm::distance(OnScreen(grabbed), target), 0, 4);
    EXPECT_FALSE(Castle::SelectedRoom);

    // A positive turn goes to zoomMin and a negative one to zoomMax. The second turn starts from
    // the first limit, so it has to cross the whole range.
    for (const auto& [notches, depth] :
         {std::pair{40.f, Castle::instance->zoomMin}, {-40.f, Castle::instance->zoomMax}}) {
        game.Wheel("640 360", notches);
        game.Wait(2);
        EXPECT_NEAR(Rig().z, depth, 0.05f);
    }
}

TEST_F(CastleTest, PanningAsFarAsItGoesKeepsTheCastleInViewFromAfarAndReachesTheMineCloseUp) {
    const Vec2 screen = Engine::ScreenSize();
    const auto inView = [&](Ref<Room> room) {
        // Looks at the room's origin alone, so a room partly cut by the edge can still count as in
        // view.
        const Vec2 at = OnScreen(room->Owner().Position());
        return at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y;
    };
    // Drags the castle a long way along y, and says whether the room is in view at the end.
    const auto panAndSee = [&](float way, Ref<Room> room) {
        for (int drag = 0; drag < 6; ++drag) {
            // Each stroke covers 70 percent of the screen's height about its middle. With way 1
            // and a height of 720 it runs from y 108 to y 612, and way -1 runs it backwards. Six
            // strokes add up to 4.2 heights, which should carry the camera to the end of its
            // range.
            game.TouchDownAt(screen / 2.f - Vec2{0, way * screen.y * 0.35f});
            game.TouchMoveTo(screen / 2.f + Vec2{0, way * screen.y * 0.35f}, 0.2f);
            game.TouchUp();
            game.Wait(0.1f);
        }
        game.Wait(2);
        return inView(room);
    };
    Castle& castle = *Castle::instance;
    for (const float way : {1.f, -1.f})
        EXPECT_TRUE(panAndSee(way, castle.playerRoom)) << "from afar the sky took the whole view, way " << way;

    game.Wheel("640 360", 40);
    game.Wait(2);
    ASSERT_NEAR(Rig().z, castle.zoomMin, 0.05f);
    // Both pans are stored before they are compared, so the second one runs even if the first has
    // found the mine. Seeing it at either end is enough.
    const bool one = panAndSee(1, castle.goldMine), other = panAndSee(-1, castle.goldMine);
    EXPECT_TRUE(one || other) << "close up the mine is out of reach";
}

/// At every depth, in every shape of screen, each room can be dragged whole into view.
TEST(CastleCamera, EveryRoomCanBeDraggedIntoViewAtEveryDepth) {
    // These shapes are 16:9, 4:3 and 20:9; what fits beside the castle depends on the proportion
    // of the screen.
    for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1600, 720}}) {
        Playtest game{{.screenSize = screen, .veteran = true}};
        SettleCastle(game);
        Castle& castle = *Castle::instance;
        for (const float depth : {castle.zoomMax, (castle.zoomMax + castle.zoomMin) / 2, castle.zoomMin}) {
            for (const Ref<Room>& room : castle.RoomsRoot->GetAllInChildren<Room>()) {
                // Each room starts from the home view at the depth under test, so the result does
                // not depend on where the previous room left the camera.
                castle.CastleCamera(true, {Vec2{Castle::kHomeView}, depth});
                game.Frame();
                const Bounds box = room->Owner().GetInChildren<BoxCollider>()->WorldBounds();
                const auto inView = [&] {
                    // The two extreme corners of the collider's box must both project onto the
                    // screen, its border included.
                    for (const Vec3& corner : {box.min, box.max}) {
                        const Vec2 at = Camera::Main()->WorldToScreen(corner);
                        if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return false;
                    }
                    return true;
                };
                // About the middle of the screen, clear of the counters at its sides; a second stroke for what the
                // first leaves at an edge.
                for (int stroke = 0; stroke < 2 && !inView(); ++stroke) {
                    // The stroke is as long as the room's distance from the middle and is centred
                    // there. For a room centred at (1000, 360) on a 1280 by 720 screen, way is
                    // (-360, 0), so the finger goes down at x 820 and ends at x 460.
                    const Vec2 way = screen / 2.f - Vec2{Camera::Main()->WorldToScreen(box.Center())};
                    game.TouchDownAt(screen / 2.f - way * 0.5f);
                    game.TouchMoveTo(screen / 2.f + way * 0.5f, 0.3f);
                    game.Wait(0.2f);
                    game.TouchUp();
                    game.Wait(0.1f);
                }
                EXPECT_TRUE(inView()) << room->Owner().name << " out of reach at depth " << depth << " on " << screen.x
                                      << "x" << screen.y;
            }
        }
    }
}

TEST_F(CastleTest, AClosedRoomTakesNoTapsUntilItsDoorHasOpened) {
    const Ref<Room> shop = Castle::instance->shopRoom;
    // Closes the shop behind a door with 400 on its label, whatever state the player's data gave
    // it.
    shop->SetConstructionVisual(400);
    TapRoom(shop);
    EXPECT_FALSE(Castle::SelectedRoom);
    EXPECT_TRUE(game.Sees("\"400\""));

    shop->OpenConstructionVisual();
    // The door counts as gone when the room's reference to it turns false. Tapping before that
    // would test a door that is still opening.
    game.Until("the door is gone", [&] { return !shop->door; });
    TapRoom(shop);
    EXPECT_EQ(Castle::SelectedRoom, shop);
}

TEST_F(CastleTest, AClosedRoomsLabelShowsOnlyWhileItIsWholeOnScreenAndClearOfTheCounters) {
    Castle& castle = *Castle::instance;
    const Ref<Room> shop = castle.shopRoom;
    shop->SetConstructionVisual(400);
    Object& label = shop->roomInfoUI->TxtUnlockInfo->Owner();
    // A label without a canvas group has nothing to fade it and counts as shown. With one it must
    // be almost opaque, so a label halfway through a fade does not pass.
    const auto shown = [&] {
        const Ref<CanvasGroup> group = label.Get<CanvasGroup>();
        return !group || group->alpha > 0.99f;
    };
    game.Wait(1);
    EXPECT_TRUE(shown()) << "from afar the label is hidden";

    // Close up on the mine the shop's label lies across the top edge of the screen.
    castle.SelectGoldMineRoom();
    Settle();
    game.Wait(1);
    // Screen y grows upwards, so the height of the screen is its top edge. The assertion makes
    // sure the label really crosses it before its hiding is judged.
    const float top = Engine::ScreenSize().y;
    ASSERT_TRUE(Canvas::ScreenRect(label).min.y < top && Canvas::ScreenRect(label).max.y > top)
        << "the label is not cut here";
    EXPECT_FALSE(shown()) << "a cut label shows";

    // Moved under the gold counter, whose pill lets it show through.
    castle.ZoomOut(true);
    Settle();
    const Vec2 under = Canvas::ScreenRect(*UIManager::instance->Gold).Center();
    const Vec3 rig = Rig();
    // World units per pixel on the plane z = 0, which lies -rig.z in front of the camera. With
    // half extents of 16 by 9 on a 1280 by 720 screen this gives 0.025 on both axes. To shift the
    // label 100 pixels to the right, the camera must move 2.5 units to the left, hence the minus
    // below.
    const Vec2 perPixel = 2.f * Camera::Main()->HalfExtentsAt(-rig.z) / Engine::ScreenSize();
    const Vec2 off = under - Canvas::ScreenRect(label).Center();
    castle.CastleCamera(true, rig - Vec3{off * perPixel, 0});
    game.Wait(1);
    // Proves that the move put the label under the counter; without an overlap the next check
    // would say nothing about it.
    ASSERT_FALSE(Canvas::ScreenRect(label).Intersection(Canvas::ScreenRect(*UIManager::instance->Gold)).Empty());
    EXPECT_FALSE(shown()) << "the label shows through the gold counter";

    castle.CastleCamera(true, rig);
    game.Wait(1);
    EXPECT_TRUE(shown()) << "the label stays hidden once it is clear again";
}

// Close up on the shop, the mine's bubble would stand cut by the screen's edge beside the shop's commands.
TEST_F(CastleTest, ARoomsCommandsStandClearOfTheOtherRoomsDisplays) {
    Castle& castle = *Castle::instance;
    // Gives the mine time to make something to collect, since without a visible bubble there would
    // be nothing to keep clear.
    game.Wait(30);
    const Ref<Object> bubble = castle.goldMine->roomInfoUI->groupCollect;
    ASSERT_TRUE(bubble->ActiveInTree()) << "the mine has nothing to collect";
    TapRoom(castle.shopRoom);
    Settle();
    game.Wait(1);
    const Rect commands = Canvas::ScreenRect(CastleCommands::instance->Owner());
    for (const Ref<Room>& room : castle.RoomsRoot->GetAllInChildren<Room>()) {
        // The selected room is left out because the commands belong to it.
        if (room == castle.shopRoom || !room->roomInfoUI) continue;
        const Ref<CanvasGroup> group = room->roomInfoUI->Owner().Get<CanvasGroup>();
        // A display that has faded out may lie anywhere, since the player does not see it.
        if (group && group->alpha < 0.05f) continue;
        for (const Ref<Object>& part : {room->roomInfoUI->groupProgress, room->roomInfoUI->groupCollect}) {
            if (!part->ActiveInTree()) continue;
            const Rect area = Canvas::ScreenRect(*part);
            EXPECT_TRUE(area.Intersection(commands).Empty()) << part->name << " of " << room->Owner().name;
            // The part of the area inside the screen equals the whole area only when nothing is
            // cut off.
            EXPECT_EQ(area.Intersection({{}, Engine::ScreenSize()}), area)
                << part->name << " of " << room->Owner().name;
        }
    }
}

TEST_F(CastleTest, ElixirAccruesAcrossARestartAndIsCollectedOnceUpToTheStorage) {
    const int storage = Database::GetPlayerElixir(UserData::GetPlayerLevel());
    // Each visit lets a day pass, restarts and collects one full mine, until the store is full.
    // The limit of eight visits ends the test if collecting stops adding anything.
    for (int visit = 0; UserData::GetPlayerElixir() < storage; ++visit) {
        ASSERT_LT(visit, 8);
        game.SkipTime(86400);
        game.Restart();
        game.UntilScene("Castle");
        Settle();
        // Fetched anew on each visit, because the restart builds the castle again.
        const Ref<Room> mine = Castle::instance->goldMine;
        ASSERT_EQ(mine->production, static_cast<float>(mine->maxProduction));
        const int before = UserData::GetPlayerElixir();

        TapRoom(mine);
        mine->roomInfoUI->OnButtonCollect();
        EXPECT_FALSE(Castle::SelectedRoom);
        EXPECT_EQ(UserData::GetPlayerElixir(), before) << "counted before the icons landed";
        game.Wait(2.5f);
        // The reference dates from before the collection and tests false if the room has been
        // destroyed since, as when the castle is loaded again.
        ASSERT_TRUE(mine) << "the server refused a second collection";
        // The last collection may fit only in part. With 900 held, a mine of 500 and a store of
        // 1200, the count must end at 1200 and not at 1400.
        ASSERT_EQ(UserData::GetPlayerElixir(), std::min(before + mine->maxProduction, storage));
    }
    Reenter();
    EXPECT_EQ(UserData::GetPlayerElixir(), storage);
}

TEST_F(CastleTest, TheKeyRoomNeverYieldsMoreKeysThanThePlayerCanHold) {
    const Ref<Room> room = Castle::instance->chestRoom;
    // Leaves room for two keys, while the room below is made to offer nine.
    UserData::SetKey(Attack::KeysCapacity - 2);
    game.Frame();
    room->production = 9;
    game.Frame();
    // The server has made no keys, and would refuse them.
    Service::Instance->SetEnabled(false);
    game.Tap("Chest Room/Collect");
    game.Wait(0.5f);
    // Fills the room again while the first keys may still be on their way. A limit that looked at
    // the counter alone, without the keys in flight, could let too many through.
    room->production = 9;
    game.Wait(2);
    EXPECT_EQ(UserData::Key(), Attack::KeysCapacity);
    EXPECT_FALSE(room->Collectable);
}

TEST_F(CastleTest, AGainStillFlyingIsDroppedWhenTheServerHasCountedAgain) {
    const int gold = UserData::GetPlayerGold();
    // A flight of five seconds is still under way when the castle is entered again, and the wait
    // of six seconds outlasts it. A gain that survived would raise the gold by 25.
    VisualCollectResource::instance->particleLife = 5;
    VisualCollectResource::StartCurrencyParticle(PlayerData::Gold, 25, {}, {});
    Reenter();
    game.Wait(6);
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
}

TEST_F(CastleTest, WonCupsPulseTheBarOnLandingUnlessTheRoadIsFinished) {
    UIManager& hud = *UIManager::instance;
    const int cups = UserData::GetPlayerCups();
    for (const bool finished : {false, true}) {
        // An index equal to the number of road items lies past the last one, which is a finished
        // road.
        UserData::instance->roadIndex = finished ? static_cast<int>(Database::instance->cupRoadItems.size()) : 2;
        // Puts the count back to the start, because the first pass has added its 40 cups.
        UserData::Cups.ChangeTo(cups);
        Attack::instance->GainedCups = 40;
        // The two numbers lie 10 below and 30 above the present count, so a gain of 40 passes the
        // upper one by 10.
        hud.SetCupProgress(false, cups - 10, cups + 30, RoadMapItemType::Gem);
        game.Wait(2.5f);
        // Halfway through the wait the cups have not landed yet, so a pulse here would come too
        // early.
        EXPECT_FALSE(hud.IsRewardPulsing());
        game.Wait(2.5f);
        EXPECT_EQ(UserData::GetPlayerCups(), cups + 40);
        EXPECT_EQ(hud.IsRewardPulsing(), !finished);
        EXPECT_TRUE(hud.CupRoadButton->interactable);
    }
}

TEST_F(CastleTest, CalledOffCupsReachTheCounterAtOnceAndOnlyOnce) {
    UIManager& hud = *UIManager::instance;
    const int cups = UserData::GetPlayerCups();
    UserData::instance->roadIndex = 2;
    Attack::instance->GainedCups = 40;
    hud.SetCupProgress(false, cups - 10, cups + 30, RoadMapItemType::Gem);
    // The flight has begun, so the attack's count is spent; the call must still find it.
    ASSERT_EQ(Attack::instance->GainedCups, 0);
    ASSERT_FALSE(hud.CupRoadButton->interactable);
    hud.StopCupVisualGain();
    EXPECT_EQ(UserData::GetPlayerCups(), cups + 40);
    EXPECT_TRUE(hud.CupRoadButton->interactable);
    EXPECT_TRUE(hud.IsRewardPulsing());
    // The flight would have ended within this time, as in the test above. A landing that still
    // counted would make the gain 80 instead of 40.
    game.Wait(5);
    EXPECT_EQ(UserData::GetPlayerCups(), cups + 40);
    // A second call finds no gain left and must add nothing.
    hud.StopCupVisualGain();
    EXPECT_EQ(UserData::GetPlayerCups(), cups + 40);
}

TEST_F(CastleTest, AQuestBarStopsAtTheServersCountAndOffersNoChestBeyondIt) {
    const auto quests = OverlayButtons::Instance->Owner().GetAllInChildren<DailyChestItem>();
    // Adds progress on the client alone. The server has counted nothing, so the bars must still
    // read zero once the gain has landed.
    for (const Ref<DailyChestItem>& quest : quests) quest->Gain(25);
    game.Wait(4);
    for (const Ref<DailyChestItem>& quest : quests) EXPECT_TRUE(quest->progressText->GetText().starts_with("0 /"));
    game.Tap("DailyChestItem");
    game.Wait(0.5f);
    EXPECT_TRUE(Quest::instance->Owner().Active()) << "an unfilled quest shows the quests, not a chest";
}

TEST_F(CastleTest, ABoostDoublesTheKeyRateUntilItsTimeIsUp) {
    const Ref<Room> room = Castle::instance->chestRoom;
    const float rate = room->productionRate;
    // The second call comes while the first boost runs. The rate must double once and not become
    // fourfold, and the clock must still show three seconds, so the shorter time does not replace
    // the longer.
    Credo::instance->BoostIsAvailable(3);
    Credo::instance->BoostIsAvailable(2);
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(room->productionRate, 2 * rate);
    EXPECT_TRUE(game.Sees("\"00 : 03\""));
    game.Wait(3);
    EXPECT_FLOAT_EQ(room->productionRate, rate);
}

TEST_F(CastleTest, TheCinemaGoesDarkAfterAnAdvertAndStartsAgainAfterItsCountdown) {
    const auto lit = [] { return Cinema::instance->ScreenImage->tint.a == 1; };
    game.Until("the show runs", lit);
    Cinema::VideoFinished(12);
    // Eleven of the twelve seconds have passed, so the screen must still be dark.
    game.Wait(11);
    EXPECT_EQ(Cinema::instance->ScreenImage->tint.a, 0);
    game.Until("the show runs again", lit);
    EXPECT_FALSE(Cinema::instance->TimerStuff->Active());
}

TEST_F(CastleTest, TheLessonsButtonCollectsWhileTheRoomsAreLocked) {
    RoomsControl::instance->createButtonEvent = true;
    RoomsControl::instance->GetRooms();
    game.Tap("CollectRoomButton");
    game.Frame();
    // Checked one frame after the tap, while the icons are still in flight; a pending gain proves
    // that the collection began.
    EXPECT_GT(VisualCollectResource::Pending(PlayerData::Elixir), 0);
    TapRoom(Castle::instance->mainRoom);
    EXPECT_FALSE(Castle::SelectedRoom);
}

// There is no expectation after the wait, so a failure has to come from something raised while the
// 70 seconds run.
TEST_F(CastleTest, TheKeepersPlayAllTheirIdleActionsWithoutAnError) { game.Wait(70); }

}  // namespace
}  // namespace zorvers
