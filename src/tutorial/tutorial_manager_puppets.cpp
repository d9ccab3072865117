#include "castle/room.h"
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

const Vec3 kBodyPlace{46, 8, -2}, kBodyTurn{90, 0, 0};
constexpr int kBodyItem = -100, kBodyReward = 5;
/// Every kind of room but the empty one.
constexpr int kRoomCount = 9;

/// The land's dead body, held so that the tutorial's turn stands it upright.
const Template goblinBody{"Tutorial/GoblinBody", [](Object& object) {
                              Instantiate("Prefabs/DeadBody", object)->SetLocalEuler({-90, 0, 0});
                          }};

}  // namespace

Ref<DeadBody> TutorialManager::GoblinDeadBody() {
    const Ref<Object> body = Instantiate(DeadBodyTemplate, kBodyPlace, Euler(kBodyTurn));
    const Ref<DeadBody> dead = body->GetInChildren<DeadBody>();
    const bool design = CurrentTutorialState == TutorialStates::DefenseDesign;
    dead->Init(kBodyItem, kBodyReward, LocalizationManager::GetLocalizedValue(design ? "Goblin2" : "Goblin1"));
    return dead;
}

Ref<Object> TutorialManager::GetBaseRoom(const std::string& roomName) {
    rooms.clear();
    for (const Ref<Object>& root : Object::Roots()) {
        for (const Ref<Room>& room : root->GetAllInChildren<Room>()) {
            if (static_cast<int>(rooms.size()) >= kRoomCount) break;
            rooms.push_back(room->Owner());
            if (room->roomName == roomName) currentRoom = room;
        }
    }
    return currentRoom ? currentRoom->Owner() : Ref<Object>{};
}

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

void TutorialHintTrigger::OnUpdate() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && PlayerManager::instance && InputManager::DownPressed() &&
        TutorialManager::CurrentTutorialState == TutorialStates::SecondAttack)
        tutorial->DestroyCrouchHintGO();
}

}  // namespace zorvers
