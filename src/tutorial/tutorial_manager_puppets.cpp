/*
 * Supplies figures and places the lessons need. GoblinDeadBody sets up the body the player finds,
 * GetBaseRoom lists the scene's rooms and picks one by name, and TutorialHintTrigger turns the
 * player's steps into hints that depend on the tutorial's state.
 */
#include <algorithm>

#include "castle/room.h"
#include "core/layers.h"
#include "core/services/localization_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "run/dead_body.h"
#include "run/input_manager.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

const Vec3 kBodyPlace{42, 8, -2}, kBodyTurn{90, 0, 0};
constexpr int kBodyItem = -100, kBodyReward = 5;
/// Every kind of room but the empty one.
constexpr int kRoomCount = 9;

/// The land's dead body, held so that the tutorial's turn and height stand it upright on the top platform, 2 below.
const Template goblinBody{"Tutorial/GoblinBody", [](Object& object) {
                              const Ref<Object> body = Instantiate("Prefabs/DeadBody", object);
                              // The holder is turned 90 about x, so this -90 cancels it and the
                              // body stands upright. The same turn makes the local z of 2 point
                              // down: from a holder at height 8 the body ends at 6.
                              body->SetLocalEuler({-90, 0, 0});
                              body->SetLocalPosition({0, 0, 2});
                              // Taken into its holder's layer, where no tap would find it.
                              body->SetLayerOfTree(kItemsLayer);
                          }};

}  // namespace

Ref<DeadBody> TutorialManager::GoblinDeadBody() {
    const Ref<Object> body = Instantiate(DeadBodyTemplate, kBodyPlace, Euler(kBodyTurn));
    const Ref<DeadBody> dead = body->GetInChildren<DeadBody>();
    const bool design = CurrentTutorialState == TutorialStates::DefenseDesign;
    // The body's name depends on the lesson: "Goblin2" in DefenseDesign, "Goblin1" otherwise.
    dead->Init(kBodyItem, kBodyReward, LocalizationManager::GetLocalizedValue(design ? "Goblin2" : "Goblin1"));
    return dead;
}

Ref<Object> TutorialManager::GetBaseRoom(const std::string& roomName) {
    rooms.clear();
    for (const Ref<Object>& root : Object::Roots()) {
        for (const Ref<Room>& room : root->GetAllInChildren<Room>()) {
            // Leaves the inner loop only, but the list stays full, so later roots stop at their
            // first room. A room beyond the ninth is neither listed nor matched.
            if (std::ssize(rooms) >= kRoomCount) break;
            rooms.push_back(room->Owner());
            if (room->roomName == roomName) currentRoom = room;
        }
    }
    return currentRoom ? currentRoom->Owner() : Ref<Object>{};
}

// Only the first attack tells its colliders apart by name; in the other states handled here,
// whichever trigger the player enters brings up that state's one hint.
void TutorialHintTrigger::OnTriggerEnter(Collider& other) {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial || other.Owner().tag != "Player") return;
    switch (TutorialManager::CurrentTutorialState) {
        case TutorialStates::FirstAttack:
            if (Owner().name == "Jump Hint Collider") tutorial->CreateJumpHintButton();
            if (Owner().name == "Wall Hint Collider") tutorial->CreateWallJumpHintButton();
            return;
        case TutorialStates::DefenseDesign:
        case TutorialStates::SecondAttack: return tutorial->CreateChainHintButton();
        case TutorialStates::RetryThirdAttack: return tutorial->CreateTrapDamageHintButton();
        default: return;
    }
}

// Polls for the down key wherever the player stands, so the crouch hint goes as soon as the move
// is tried, inside the trigger or not.
void TutorialHintTrigger::OnUpdate() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && PlayerManager::instance && InputManager::DownPressed() &&
        TutorialManager::CurrentTutorialState == TutorialStates::SecondAttack)
        tutorial->DestroyCrouchHintGO();
}

}  // namespace zorvers
