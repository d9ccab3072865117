/*
 * Plays the tutorial as a newcomer would who does what is shown. FollowGuide takes one step per
 * call and picks the first that fits: a stretch of running, a trap dragged onto its mark, a card
 * dragged out, a name typed, a tap where the hand points, or else TapControl. The drag and name
 * helpers return false before sending any touch when their situation is absent, which gives the
 * next one its turn.
 */
#include <fmt/format.h>

#include <optional>

#include "land/editor/defense.h"
#include "land/editor/inventory.h"
#include "land/editor/inventory_item.h"
#include "land/item.h"
#include "monkey/monkey.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "playtest/beginner.h"
#include "playtest/targets.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

bool InTutorialRun() {
    return TutorialManager::instance && PlayerController::instance &&
           PlayerManager::CurrentSituation == PlayerSituation::Alive;
}

/// The tip of the tutorial's pointing hand, where a player who follows it would tap; none without a hand.
std::optional<Vec2> PointedAt() {
    const Ref<Object> hand = Object::FindInScene("HelperPointer");
    if (!hand || !hand->ActiveInTree()) return {};
    return Canvas::LocalToScreen(*hand, {});
}

// Keys that are not wanted are released as well, so {-1, 0} holds Left and lets go of Right and
// Up, and a zero vector lets go of all three. A negative y presses nothing.
void Steer(Vec2 way) {
    for (const auto& [key, held] : {std::pair{Key::Left, way.x < 0}, {Key::Right, way.x > 0}, {Key::Up, way.y > 0}})
        held ? InputFeed::PressKey(key) : InputFeed::ReleaseKey(key);
}

}  // namespace

void Monkey::FollowGuide() {
    if (InTutorialRun()) return RunAStretch();
    if (TutorialManager::instance && (DragOntoMark() || DragCardOut() || FillInAName())) return;
    const std::optional<Vec2> tip = TutorialManager::instance ? PointedAt() : std::nullopt;
    if (!tip) return TapControl();
    // The message counts y from the opposite edge to the tap: on a screen 1000 high, a tip at y
    // 300 is reported as 700.
    Say(fmt::format("tap where the hand points, {:.0f} {:.0f}", tip->x, Engine::ScreenSize().y - tip->y));
    game.TapAt(*tip);
    Wait(Uniform(0.3f, 1.5f));
}

bool Monkey::DragOntoMark() {
    const Ref<Object> mark = Object::FindInScene("PositionHighlight");
    const Ref<Item> trap = Defense::selectedItem;
    if (!mark || !mark->ActiveInTree() || !trap || !trap->itemModelGO || !Camera::Main()) return false;
    const Ref<Collider> body = trap->itemModelGO->GetInChildren<Collider>();
    if (!body) return false;
    // Both ends go through the main camera, since the trap and its mark lie in the world, unlike
    // the cards, which DragCardOut finds by their canvas rectangle.
    const Vec2 from{Camera::Main()->WorldToScreen(body->WorldBounds().Center())};
    const Vec2 to{Camera::Main()->WorldToScreen(mark->Position())};
    Say(fmt::format("drag the trap onto the marked place, {:.0f} {:.0f}", to.x, Engine::ScreenSize().y - to.y));
    game.TouchDownAt(from);
    game.TouchMoveTo(to, Uniform(0.3f, 1.2f));
    game.TouchUp();
    Wait(Uniform(0.3f, 1));
    return true;
}

bool Monkey::DragCardOut() {
    const Ref<Inventory> inventory = Inventory::instance;
    if (!inventory || !inventory->DragingCard || !inventory->DragingCard->ActiveInTree()) return false;
    Ref<Object> card;
    for (const Ref<InventoryItem>& each : inventory->Owner().GetAllInChildren<InventoryItem>()) {
        if (each->Owner().ActiveInTree()) card = each->Owner();
        if (card) break;
    }
    if (!card) return false;
    const Vec2 from = Canvas::ScreenRect(*card).Center(), to = AnyPoint();
    Say(fmt::format("drag the card {} out as shown, to {:.0f} {:.0f}", card->name, to.x,
                    Engine::ScreenSize().y - to.y));
    game.TouchDownAt(from);
    // Sideways first, out of the drawer, as the demonstration goes.
    game.TouchMoveTo(from - Vec2{220, 0});
    game.TouchMoveTo(to, Uniform(0.3f, 1.2f));
    game.TouchUp();
    Wait(Uniform(0.3f, 1));
    return true;
}

bool Monkey::FillInAName() {
    Ref<Object> field;
    for (const Sighting& seen : Controls()) {
        if (seen.obstacle.empty() && seen.object && seen.object->Get<InputField>()) field = seen.object;
        if (field) break;
    }
    if (!field) return false;
    std::string name;
    // Below(8) gives 0 to 7, so names have 2 to 9 letters; a 3 makes a name of five.
    for (int letters = Below(8) + 2; letters > 0; --letters) name += static_cast<char>('a' + Below(26));
    Say(fmt::format("type {} into {}", name, field->Path()));
    game.TapAt(Canvas::ScreenRect(*field).Center());
    game.Type(name);
    Wait(Uniform(0.3f, 1));
    return true;
}

void Monkey::RunAStretch() {
    const float seconds = Uniform(2, 15);
    Say(fmt::format("run on for {:.1f} s", seconds));
    Beginner beginner;
    // The state is checked before each frame, so a hero who is no longer alive ends the stretch
    // early.
    for (float left = seconds; left > 0 && InTutorialRun(); left -= Playtest::kFrameSeconds) {
        const Beginner::Choice choice = beginner.Next();
        Steer(choice.way);
        if (choice.jump) {
            // Press and release are both fed in before the next frame, so a jump is a tap of the
            // key and not a hold.
            InputFeed::PressKey(Key::Space);
            InputFeed::ReleaseKey(Key::Space);
        }
        try {
            game.Frame();
        } catch (const PlaytestError& error) {
            Note(error.what());
            break;
        }
    }
    // An error breaks out of the loop to here too, so no steering key stays held into the next
    // step.
    Steer({});
}

}  // namespace zorvers
