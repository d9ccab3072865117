#pragma once

#include <filesystem>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/levelup.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense_commands.h"
#include "land/editor/inventory.h"
#include "land/editor/item_info.h"
#include "land/item.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/timeline/director.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/playtest.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/dialog_finish_attack.h"
#include "rewards/dialog_unlock.h"
#include "run/dead_body.h"
#include "run/path_reward.h"
#include "run/player_manager.h"
#include "support/autopilot.h"
#include "support/painted.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_quits.h"
#include "tutorial/tutorial_stages.h"

namespace zorvers {

/// A new player led through the tutorial by taps and keys alone.
struct Way {
    const char* name;
    bool skips = false;
    /// Where it quits the game and starts it again, with the profile kept.
    Quit quits = Quit::Nowhere;
    Language language = Language::English;
    /// The run in whose middle it loses the server for a while.
    Quit losesServerIn = Quit::Nowhere;
    Vec2 screen{1280, 720};
    /// Where its pictures go; none if empty.
    std::filesystem::path shots = std::filesystem::temp_directory_path() / "tut-stages";
    /// Where the walk ends early.
    Quit stopsAt = Quit::Nowhere;
};

inline void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

/// Leads a new player through the tutorial by taps and keys alone, from the first scene to the name.
class TutorialWalk {
public:
    TutorialWalk(Playtest& game, Way way) : game(game), way(std::move(way)) {}

    void PlayThrough() {
        PlayTheLandLessons();
        if (!testing::Test::HasFatalFailure()) PlayTheCastleLessons();
    }
    /// Plays as far as the place, where the game goes on as the walk left it.
    void PlayTo(Quit place) {
        way.stopsAt = place;
        try {
            PlayThrough();
        } catch (const Arrived&) {
            return;
        }
        ADD_FAILURE() << "the walk never came to " << static_cast<int>(place);
    }

    /// The milestones reported on the way, across the restarts, in order.
    std::vector<std::string> Reported() const {
        std::vector<std::string> all = reportedBefore;
        std::ranges::copy(Milestones(), std::back_inserter(all));
        return all;
    }

private:
    using enum TutorialStates;

    /// From the first scene up to the castle of the third attack.
    void PlayTheLandLessons();
    /// From the third attack to the name.
    void PlayTheCastleLessons();
    struct Arrived {};

    bool Skips() const { return way.skips; }
    bool QuitsAt(Quit place) const {
        return (way.quits == place || way.quits == Quit::Everywhere) && !quitsDone.contains(place);
    }
    /// Quits the game at this place if the way does, and starts it again; tells whether it did.
    bool MayRestart(Quit place) {
        if (place == way.stopsAt) throw Arrived{};
        if (!QuitsAt(place)) return false;
        quitsDone.insert(place);
        const auto [stage, step] = StoredAt(place);
        EXPECT_EQ(TutorialManager::CurrentTutorialState, stage) << "quitting at " << static_cast<int>(place);
        EXPECT_EQ(TutorialManager::TutorialStep, step) << "quitting at " << static_cast<int>(place);
        std::ranges::copy(Milestones(), std::back_inserter(reportedBefore));
        game.Restart();
        game.Wait(2);
        return true;
    }

    void UntilStage(TutorialStates stage, int step = -1, float patience = 120) {
        game.Until(
            fmt::format("{} {}", NameOf(stage), step),
            [=] {
                return TutorialManager::CurrentTutorialState == stage &&
                       (step < 0 || TutorialManager::TutorialStep == step);
            },
            patience);
    }

    /// Skips the cinematic that plays, by two taps on the skip screen, or watches it to its wait.
    void WatchOrSkip(std::string_view waitFor) {
        if (Skips()) {
            game.Until("Skip Screen");
            game.Wait(0.5f);
            game.Tap("Skip Screen");
            game.Wait(0.7f);
            game.Tap("Skip Screen");
        }
        if (!waitFor.empty()) game.Until(waitFor, 120);
    }

    /// From the level's view, which a restart may interrupt, into its run to the end.
    void AttackTheOpenedLevel(Quit inTheView, Quit inTheRun) {
        game.UntilScene("DefenseEditor", 40);
        MayRestart(inTheView);
        do {
            game.UntilScene("DefenseEditor", 40);
            game.Until("Attack Button", 40);
            game.Tap("Attack Button");
        } while (Run(inTheRun));
    }

    /// Plays the run to its end; or, where the way quits or loses the server in it, for a moment before that. Tells
    /// whether the run was broken off so.
    bool Run(Quit inTheRun = Quit::Nowhere, float seconds = 90) {
        game.UntilTheRunStarts(40);
        const bool quits = QuitsAt(inTheRun);
        const bool losesServer = way.losesServerIn == inTheRun && !serverLost.contains(inTheRun);
        if (quits || losesServer) seconds = 1.5f;
        Autopilot pilot;
        for (; seconds > 0 && PlayerManager::CurrentSituation == PlayerSituation::Alive;
             seconds -= Playtest::kFrameSeconds) {
            pilot.Step();
            game.Frame();
        }
        pilot.LetGo();
        if (!quits && !losesServer) return false;
        EXPECT_EQ(PlayerManager::CurrentSituation, PlayerSituation::Alive) << "the run ended before it was broken off";
        if (quits) return MayRestart(inTheRun);
        serverLost.insert(inTheRun);
        game.StopServer();
        game.Until("\"connection_lost\"", 40);
        game.StartServer();
        game.Tap("\"login\"");
        return true;
    }

    /// How far the speech bar keeps from a counter, in the canvas's units.
    static constexpr float kCounterRoom = 10;

    /// The tutorial's speech bar, where it shows, hides nothing of `what`.
    static void ExpectSpeechBarClearOf(Object& what, std::string_view name) {
        const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
        if (!bar || !bar->plate->ActiveInTree() || !what.ActiveInTree()) return;
        EXPECT_TRUE(Canvas::ScreenRect(*bar->plate).Intersection(Canvas::ScreenRect(what)).Empty())
            << "the speech bar covers " << name;
    }

    /// Whether a part of the HUD shows: it is active, and no group over it has faded it out.
    static bool Shows(const Ref<Object>& part) {
        if (!part || !part->ActiveInTree()) return false;
        for (Ref<Object> at = part; at; at = at->Parent()) {
            if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>(); group && group->alpha < 0.05f) return false;
        }
        return true;
    }
    static std::vector<std::pair<Ref<Object>, const char*>> HudCounters() {
        const UIManager& hud = *UIManager::instance;
        return {{hud.Gold, "gold"},     {hud.Gem, "gems"}, {hud.Elixir, "elixir"},
                {hud.XP, "experience"}, {hud.Cup, "cups"}, {hud.Key, "keys"}};
    }
    /// The speech bar leaves every counter of the HUD that shows readable, with a little room between: its pill and
    /// the icon that stands out over the pill's end.
    static void ExpectSpeechBarClearOfTheCounters() {
        const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
        if (!bar || !bar->plate->ActiveInTree()) return;
        Rect plate = Canvas::ScreenRect(*bar->plate);
        const Vec2 room{kCounterRoom * Canvas::ScreenScale()};
        plate = {plate.min - room, plate.max + room};
        for (const auto& [counter, name] : HudCounters()) {
            if (!Shows(counter)) continue;
            for (const Ref<Image>& part : counter->GetAllInChildren<Image>()) {
                if (!part->Owner().ActiveInTree()) continue;
                EXPECT_TRUE(plate.Intersection(Canvas::ScreenRect(part->Owner())).Empty())
                    << "the speech bar touches the " << name << " counter's " << part->Owner().name;
            }
        }
    }
    /// The attack map shows counters of its own; none of the castle's shows through beside them.
    static void ExpectNoHudCounterThroughTheMap() {
        for (const auto& [counter, name] : HudCounters())
            EXPECT_FALSE(Shows(counter)) << "the castle's " << name << " counter shows through the attack map";
    }

    /// Where the words of a label are drawn, on the screen.
    static Rect InkOf(Text& label) {
        const Rect& area = label.Owner().Ui().Area();
        const Vec2 ink = glm::min(Vec2{label.PreferredWidth(), label.PreferredHeight()}, area.Size());
        const Vec2 from = area.min + (area.Size() - ink) * label.alignment;
        const Vec2 one = Canvas::LocalToScreen(label.Owner(), from),
                   other = Canvas::LocalToScreen(label.Owner(), from + ink);
        return {glm::min(one, other), glm::max(one, other)};
    }

    /// The pointing hand, wherever it shows, leaves the words of the control's label readable.
    static void ExpectHandClearOf(const Ref<Object>& hand, Object& control, std::string_view name) {
        ASSERT_TRUE(hand) << "no hand points at " << name;
        const Ref<Text> label = control.GetInChildren<Text>();
        ASSERT_TRUE(label) << name << " has no label";
        for (const Ref<Image>& part : hand->GetAllInChildren<Image>()) {
            EXPECT_TRUE(Canvas::ScreenRect(part->Owner()).Intersection(InkOf(*label)).Empty())
                << "the hand's " << part->Owner().name << " covers the label of " << name;
        }
    }

    /// The pointing hand covers no word of `what`: no name, number or mark on it.
    static void ExpectHandClearOfTheWordsOf(const Ref<Object>& hand, Object& what, std::string_view name) {
        ASSERT_TRUE(hand) << "no hand shows by " << name;
        for (const Ref<Text>& words : what.GetAllInChildren<Text>()) {
            if (words->GetText().empty() || !words->Owner().ActiveInTree()) continue;
            for (const Ref<Image>& part : hand->GetAllInChildren<Image>()) {
                EXPECT_TRUE(Canvas::ScreenRect(part->Owner()).Intersection(InkOf(*words)).Empty())
                    << "the hand's " << part->Owner().name << " covers \"" << words->GetText() << "\" on " << name;
            }
        }
    }

    /// Takes a picture, and looks at each place that it shows: the speech bar leaves the HUD's counters readable.
    void Shot(std::string_view name) {
        ExpectSpeechBarClearOfTheCounters();
        if (!way.shots.empty()) game.Shot(way.shots / fmt::format("journey_{}_{}.png", way.name, name));
    }

    /// A tap on the middle of a control itself: a pointing hand beside it would draw the tap away.
    void TapMiddleOf(std::string_view name) {
        game.Until(name);
        const Ref<Object> control = Object::FindInScene(name);
        game.TapAt(Canvas::ScreenRect(*control).Center());
    }

    /// Opens the chest with a tap on each card, and leaves by the button with the hand.
    void TapThroughChest() {
        for (int taps = 0; taps < 60 && !game.Sees("MainButton"); ++taps) {
            game.TapAt({200, 120});
            game.Wait(0.4f);
        }
        game.Wait(1);
        Shot("chest");
        // In the lessons a hand stands on the button under the cards.
        const Ref<Object> hand = TutorialManager::instance ? TutorialManager::instance->helperPointerClone : nullptr;
        if (const Ref<Object> awards = Object::FindInScene("Awards"); hand && awards)
            for (const Ref<Object>& card : awards->Children())
                ExpectHandClearOfTheWordsOf(hand, *card, "a card of the chest");
        TapMiddleOf("MainButton");
    }

    /// Waits for a run's result and opens its chest, unless the player quits there; says whether the chest opened.
    bool OpenTheResultsChest(Quit place) {
        game.Until("DoneButton", 40);
        if (MayRestart(place)) return false;
        game.Tap("DoneButton");
        game.Tap("OpenChestButton");
        TapThroughChest();
        return true;
    }

    /// Once the lesson has moved on to the way back, quits there or leaves the land by the button with the hand.
    void TakeTheWayBack(TutorialStates stage, int step, Quit place) {
        UntilStage(stage, step);
        MayRestart(place);
        game.UntilScene("DefenseEditor", 40);
        WatchOrSkip("BackToCastleButton");
        game.Tap("BackToCastleButton");
    }

    /// Taps the goblin's body when the lesson points at it.
    void CollectBody() {
        game.Until(
            "the goblin's body", [] { return static_cast<bool>(Object::FindByType<DeadBody>()); }, 60);
        game.Wait(Skips() ? 1.5f : 9);
        const Ref<DeadBody> body = Object::FindByType<DeadBody>();
        Shot("body");
        // The goblin falls by the trap that killed it: its name and gold stay clear of the trap's level badge.
        for (const Ref<Object>& root : Object::Roots()) {
            for (const Ref<ItemInfo>& badge : root->GetAllInChildren<ItemInfo>()) {
                if (!badge->BG->Owner().ActiveInTree()) continue;
                const Rect knob = Canvas::ScreenRect(badge->BG->Owner());
                for (const auto& [label, what] :
                     {std::pair{body->Name, "name"}, std::pair{body->Collectable, "gold"}}) {
                    EXPECT_TRUE(knob.Intersection(Canvas::ScreenRect(label->Owner())).Empty())
                        << "the trap's level badge meets the goblin's " << what;
                }
            }
        }
        game.TapAt(Vec2{Camera::Main()->WorldToScreen(body->Owner().Position() + kUp * 0.5f)});
    }

    /// The tutorial's hint bubble in the castle leaves every word on the rooms readable.
    /// The hint beside the attack button covers no room of the castle: neither the words on it nor its picture, which
    /// draws nothing where the bubble stands once the bubble is taken away.
    static void ExpectHintClearOfTheRooms() {
        const Ref<Object> hint = TutorialManager::instance->hintTransformClone;
        ASSERT_TRUE(hint && hint->ActiveInTree());
        const Rect bubble = Canvas::ScreenRect(*hint);
        for (const Ref<Object>& root : Object::Roots()) {
            for (const Ref<Room>& room : root->GetAllInChildren<Room>()) {
                if (room->roomModelGO && room->roomModelGO->ActiveInTree()) {
                    hint->SetActive(false);
                    const Painted painted = Painted::By(*room->roomModelGO, bubble);
                    hint->SetActive(true);
                    EXPECT_TRUE(painted.rows.empty()) << "the hint covers " << painted.rows.size()
                                                      << " columns of the picture of the room " << room->Owner().name;
                }
                if (!room->roomInfoUI) continue;
                for (const Ref<Text>& text : room->roomInfoUI->Owner().GetAllInChildren<Text>()) {
                    if (!text->Owner().ActiveInTree() || text->GetText().empty()) continue;
                    EXPECT_TRUE(bubble.Intersection(Canvas::ScreenRect(text->Owner())).Empty())
                        << "the hint covers \"" << text->GetText() << "\" on a room";
                }
            }
        }
    }

    /// Before the first run the picture narrows into a frame with as much black on either side, and above as below.
    void ExpectAnEvenFrame() {
        game.Until("the button to start the run", [] { return Object::FindInScene("HoldingButton")->ActiveInTree(); });
        Shot("held");
        const Vec2 screen = Engine::ScreenSize();
        const Rect& view = Camera::Main()->viewport;
        const float left = view.min.x * screen.x, right = (1 - view.max.x) * screen.x;
        const float bottom = view.min.y * screen.y, top = (1 - view.max.y) * screen.y;
        EXPECT_GT(std::min({left, right, top, bottom}), 5) << "the picture has no frame";
        EXPECT_NEAR(left, right, 1.5f) << "black beside the picture, in pixels";
        EXPECT_NEAR(top, bottom, 1.5f) << "black above and below the picture, in pixels";
    }

    /// The swipe hint over a land to look at leaves the elixir that its barrels show readable.
    static void ExpectViewHintClearOfTheBarrels() {
        const Ref<Object> hint = Object::FindInScene("ViewHint");
        ASSERT_TRUE(hint);
        const Rect plate = Canvas::ScreenRect(*hint->FindDeep("Plate"));
        int labels = 0;
        for (const Ref<Object>& root : Object::Roots()) {
            for (const Ref<PathReward>& barrel : root->GetAllInChildren<PathReward>()) {
                if (!barrel->txtAmount->Owner().ActiveInTree()) continue;
                ++labels;
                EXPECT_TRUE(plate.Intersection(Canvas::ScreenRect(barrel->txtAmount->Owner())).Empty())
                    << "the swipe hint covers a barrel's " << barrel->txtAmount->GetText();
            }
        }
        EXPECT_GT(labels, 0) << "the land shows no barrel's elixir";
    }

    /// Selects the trap on the land, and upgrades its card from its command.
    void UpgradeTrap() {
        const auto lessonTrap = [] {
            for (const Ref<Object>& root : Object::Roots()) {
                for (const Ref<Item>& item : root->GetAllInChildren<Item>()) {
                    if (item->itemId == 101) return item;
                }
            }
            return Ref<Item>{};
        };
        game.Until(
            "the trap", [&] { return static_cast<bool>(lessonTrap()); }, 40);
        game.Wait(2);
        const Ref<Item> trap = lessonTrap();
        Shot("trap");
        // One arrow at a time tells that the card can be upgraded.
        ASSERT_TRUE(trap->UpgradedNoticeParticleGo && trap->UpgradedNoticeParticleGo->ActiveInTree());
        const Ref<ParticleSystem> notice = trap->UpgradedNoticeParticleGo->GetInChildren<ParticleSystem>();
        int mostArrows = 0;
        for (float seconds = 0; seconds < 4; seconds += Playtest::kFrameSeconds) {
            mostArrows = std::max(mostArrows, notice->ParticleCount());
            game.Frame();
        }
        EXPECT_EQ(mostArrows, 1) << "arrows over the trap at once";
        // The lesson is the upgrade: the bubble over the trap names the button that a tap on it leads to.
        EXPECT_TRUE(game.Sees("\"tut_hint_witch_trap\""));
        const auto text = LocalizationManager::GetLocalizedValue;
        EXPECT_THAT(text("tut_hint_witch_trap"), testing::HasSubstr(text("upgrade")));
        // Low on the trap, below its level badge and the hand.
        const Bounds bounds = trap->itemModelGO->GetInChildren<Collider>()->WorldBounds();
        const Vec3 low{bounds.Center().x, bounds.min.y + bounds.Size().y * 0.2f, bounds.Center().z};
        // A trap that holds elixir gives it up at the first tap.
        const auto command = [] {
            for (const Ref<Object>& button : DefenseCommands::instance->Buttons) {
                if (button && button->ActiveInTree()) return button;
            }
            return Ref<Object>{};
        };
        for (int taps = 0; taps < 3 && !command(); ++taps) {
            game.TapAt(Vec2{Camera::Main()->WorldToScreen(low)});
            game.Wait(1.5f);
        }
        Shot("trap_tapped");
        ASSERT_TRUE(command()) << "the trap offers no command";
        game.TapAt(Canvas::ScreenRect(*command()).Center());
        game.Tap("UpgradeButton");
        CloseCardLevelUp();
    }

    void CloseCardLevelUp() {
        game.Until("the card's level-up", [] { return DialogCardUpgrade::instance->Owner().Active(); });
        for (int taps = 0; taps < 40 && DialogCardUpgrade::instance->Owner().Active(); ++taps) {
            game.TapAt({640, 360});
            game.Wait(0.5f);
        }
    }

    /// From the attack map: the level that the lesson offers, its attack button and the health screen's.
    void PlayLevel(std::string_view level) {
        game.Until(level, 40);
        game.Wait(1);
        Shot(fmt::format("map_{}", level));
        if (const Ref<ZorvCenter> map = ZorvCenter::Instance; map && map->Dialog)
            ExpectSpeechBarClearOf(map->Dialog->Owner(), "the attack map");
        ExpectNoHudCounterThroughTheMap();
        game.Tap(level);
        game.Until("SingleAttackButton");
        game.Wait(1);
        Shot(fmt::format("level_{}", level));
        ExpectHandClearOf(TutorialManager::instance->helperPointerClone, *ZorvCenter::Instance->SingleAttackButton,
                          "the level's attack button");
        game.Tap("SingleAttackButton");
        game.Tap("ElixirToHealth/SingleAttack");
    }

    /// Drags the won trap's card out of the inventory onto the place that the lesson marks.
    void DropTrap() {
        game.Until("InventoryButton", 40);
        game.Tap("InventoryButton");
        const itemsClass& trap = *std::ranges::find(Database::instance->items, 101, &itemsClass::id);
        const std::string card = fmt::format("{} Card", trap.name);
        game.Until(card);
        // The hand that shows how to drag the card out leaves its name and numbers readable all the way.
        for (int look = 0; look < 4; ++look) {
            game.Wait(0.4f);
            ExpectHandClearOfTheWordsOf(Inventory::instance->DragingCard, *Object::FindInScene(card), card);
        }
        game.TouchDown(card);
        game.TouchMoveTo(Look(card).front().position - Vec2{220, 0});
        game.TouchMoveTo(Vec2{Camera::Main()->WorldToScreen({41.5f, 7, 0})});
        game.TouchUp();
    }

    Playtest& game;
    Way way;
    std::set<Quit> quitsDone, serverLost;
    std::vector<std::string> reportedBefore;
};

}  // namespace zorvers

#include "tutorial/tutorial_walk_castle.h"
#include "tutorial/tutorial_walk_lands.h"
