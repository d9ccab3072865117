#include <algorithm>
#include <limits>

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/localize.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "tutorial/guide_geometry.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kLevelOrder = 5, kHandOrder = 6;
constexpr float kSortingDelay = 0.2f;
const Vec3 kHandUp{0, 0, 180}, kHandLeft{0, 0, -90};
/// How far above its lower edge the finger touches a button: on the lip, clear of the label.
constexpr float kOnTheLip = 10;
/// The hint beside the attack button narrows to keep off the rooms, its words wrapping onto more lines, down to this
/// share of its own width.
constexpr float kNarrowestHint = 0.6f;

/// Where the front of a room's box is drawn on the screen.
Rect RoomFront(const Camera& camera, const BoxCollider& box) {
    const Bounds bounds = box.WorldBounds();
    Rect front{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            const Vec2 at{camera.WorldToScreen({x, y, bounds.min.z})};
            front = {glm::min(front.min, at), glm::max(front.max, at)};
        }
    }
    return front;
}

/// Sorting orders inside the attack screen count from its own.
int Over(const Object& control, int order) {
    const Canvas* root = Canvas::RootOf(control);
    return (root ? root->sortingOrder : 0) + order;
}

/// The hand on a button inside a dialog, pointing up at it from below: the finger rests on the button's lower edge, so
/// that the hand hides nothing of the label in the middle.
void HandBelow(Object& button) {
    const Vec3 lowerEdge{0, kOnTheLip - button.Ui().Height() * 0.5f, 0};
    TutorialManager::instance->InstantiateHelperPointer(button, LocalMiddleOf(button) + lowerEdge, Euler(kHandUp),
                                                        Vec3{1});
}

void GiveOwnCanvas(Object& object, int order) {
    if (object.Get<Canvas>()) return;
    object.Add<Canvas>(Over(*object.Parent(), order)).takesPointer = true;
}

/// The hand on a button with another right under it, pointing at its right edge from the side, a little above the
/// middle so that it keeps off the bar at the foot of the panel beside. It lies over that panel, which the lesson
/// lifts on a layer of its own, so the hand goes one above that.
void HandBeside(Object& button) {
    const Vec3 rightEdge{button.Ui().Width() * 0.5f - kOnTheLip, button.Ui().Height() * 0.15f, 0};
    TutorialManager& tutorial = *TutorialManager::instance;
    tutorial.InstantiateHelperPointer(button, LocalMiddleOf(button) + rightEdge, Euler(kHandLeft), Vec3{1});
    GiveOwnCanvas(*tutorial.helperPointerClone, kHandOrder + 1);
    tutorial.helperPointerClone->Get<Canvas>()->takesPointer = false;
}

}  // namespace

void TutorialManager::AttackModeTap(std::string_view hint, bool backToCastle, void (TutorialManager::*levelTap)()) {
    if (!attackModeButton) attackModeButton = OverlayButtons::Instance->Owner().Find("ZorvCenterButton")->Get<Button>();
    CreateBlackScreen(OverlayButtons::Instance->Owner().Root());
    blackGo->MoveToFirst();
    if (attackModeButtonClone) attackModeButtonClone->Owner().Destroy();
    attackModeButtonClone = InstantiateCloneButton(attackModeButton);
    if (const Ref<LocalizeText> label = attackModeButtonClone->Owner().GetInChildren<LocalizeText>())
        label->Owner().GetOrAdd<SetLocalizeFont>();
    attackModeButtonClone->onClick.Add(this, [this, levelTap, backToCastle] {
        (this->*levelTap)();
        DestroyHint();
        if (backToCastle) DestroyBlackScreen();
        ZorvCenter::SelectSinglePlayer();
        CreateBlackScreen(ZorvCenter::Instance->Owner());
    });
    PointAt(attackModeButtonClone->Owner());
    // Only the cinematic that ends on this tap speaks of it; whatever else was last said is over by now.
    if (!backToCastle) DestroySubtitle();
    if (backToCastle) {
        Castle::instance->SetEnabled(true);
        Castle::instance->BackToDefault();
        if (mainCameraHolder) mainCameraHolder->SetActive(true);
    }
    if (hintTransformClone) return;
    const UiRect& rect = attackModeButtonClone->Owner().Ui();
    const Vec2 at = MiddleOf(attackModeButtonClone->Owner());
    // Beside the button and level with its foot, below the castle's lowest rooms and the words on them.
    ShowHint(std::string(hint), {at.x + rect.Width() * 0.5f, at.y - rect.Height() * 0.5f}, {0, 0}, {0, 0});
    // The castle may still be gliding in, and it can be panned: the hint follows the rooms as they move.
    hintBesideTheRooms = true;
    hintWidth = hintTransformClone->Ui().Width();
    KeepHintOffTheRooms();
}

void TutorialManager::KeepHintOffTheRooms() {
    const Ref<Castle> castle = Castle::instance;
    if (!hintBesideTheRooms || !hintTransformClone || !castle || !castle->cam) return;
    const float scale = Canvas::ScreenScale();
    const Rect bubble = Canvas::ScreenRect(*hintTransformClone);
    // The bubble grows from its left end; the first room to the right of that end, level with the bubble, stops it.
    float end = bubble.min.x + hintWidth * scale;
    for (const Ref<Room>& room : castle->RoomsRoot->GetAllInChildren<Room>()) {
        if (!room->RoomBoxCollider || !room->Owner().ActiveInTree()) continue;
        const Rect front = RoomFront(*castle->cam, *room->RoomBoxCollider);
        if (front.max.y > bubble.min.y && front.min.y < bubble.max.y && front.max.x > bubble.min.x)
            end = std::min(end, front.min.x - kit::kGap * scale);
    }
    const float width = std::clamp((end - bubble.min.x) / scale, hintWidth * kNarrowestHint, hintWidth);
    if (std::abs(width - hintTransformClone->Ui().Width()) > 0.5f) hintTransformClone->Ui().SetWidth(width);
}

void TutorialManager::CastleAttackButtonClone() {
    AttackModeTap("tut_hint_witch_attack", true, &TutorialManager::SingleButtonClone);
}
void TutorialManager::ThirdAttackButtonClone() {
    AttackModeTap("tut_hint_third_attack", false, &TutorialManager::ThirdSingleButtonClone);
}
void TutorialManager::RetryFourthAttackButtonClone() {
    AttackModeTap("tut_hint_retry_fourth_attack", false, &TutorialManager::RetryThirdSingleButtonClone);
}
// No stage change leads to the fourth level's attack; a stage stored as such still gets its whole chain of taps.
void TutorialManager::FourthAttackButtonClone() {
    AttackModeTap("tut_hint_fourth_attack", false, &TutorialManager::FourthSingleButtonClone);
}

void TutorialManager::LevelTap(std::string_view name, void (TutorialManager::*healthTap)(), bool buysHealth) {
    ZorvCenter& center = *ZorvCenter::Instance;
    if (singleModeButtonClone) {
        // The level's attack button may hang on the old copy, and has to outlive it.
        if (center.SingleAttackButton->IsInside(singleModeButtonClone->Owner()))
            center.SingleAttackButton->SetParent(center.SigleScrollContentRect, false);
        singleModeButtonClone->Owner().Destroy();
    }
    singleModeButtonClone = InstantiateCloneButton(singleLevelButton);
    singleModeButtonClone->Owner().name = std::string(name);
    const Ref<Button> attack = ZorvCenter::_SigleLevelAttack();
    HandBelow(attack->Owner());
    const Ref<Object> level = singleModeButtonClone->Owner();
    attack->onClick.Add(this, [this, level, attack, healthTap] {
        if (level) {
            if (const Ref<Canvas> canvas = level->Get<Canvas>()) canvas->DestroyComponent();
        }
        AddOrderPickHealth();
        if (ZorvCenter::Instance) attack->Owner().SetParent(ZorvCenter::Instance->SigleScrollContentRect, false);
        (this->*healthTap)();
    });
    if (buysHealth) {
        attack->onClick.Add(this, [this] {
            ElixirToHealth& health = *ElixirToHealth::Instance;
            const Ref<Button> single = health.SingleAttackButtonGO;
            // With the health already full the refill would be refused, and the greyed attack would leave no way on.
            const bool full = Attack::PlayerCurrentHealth >= Database::GetPlayerHealth(UserData::Level());
            if (increasedHealth || full) {
                health.SingleAttackButtonEnable(true);
                return HandBelow(single->Owner());
            }
            health.SingleAttackButtonEnable(false);
            const Ref<Button> plus = health.PlusButton;
            HandBeside(plus->Owner());
            plus->onClick.Add(this, [this, plus, single] {
                DestroyCloneHelperPointer();
                HandBelow(single->Owner());
                plus->onClick.Clear();
            });
        });
    }
    CallLater("AddOrder", kSortingDelay, [this] { AddOrderSingleMode(); });
}

void TutorialManager::SingleButtonClone() {
    singleLevelButton = ZorvCenter::_LevelTwo();
    LevelTap("2", &TutorialManager::PickHealthSingleAttackButton, false);
}
void TutorialManager::ThirdSingleButtonClone() {
    singleLevelButton = ZorvCenter::_LevelThree();
    LevelTap("3", &TutorialManager::PickHealthSingleAttack3Button, false);
}
void TutorialManager::RetryThirdSingleButtonClone() {
    singleLevelButton = ZorvCenter::_LevelThree();
    LevelTap("3", &TutorialManager::PickHealthSingleAttackRetry3Button, true);
}
void TutorialManager::FourthSingleButtonClone() {
    singleLevelButton = ZorvCenter::_LevelFour();
    LevelTap("4", &TutorialManager::PickHealthSingleAttack4Button, false);
}

void TutorialManager::AddOrderSingleMode() {
    if (!singleModeButtonClone) return;
    Object& level = singleModeButtonClone->Owner();
    level.GetOrAdd<Canvas>().sortingOrder = Over(*level.Parent(), kLevelOrder);
    level.Get<Canvas>()->takesPointer = true;
    if (helperPointerClone && !helperPointerClone->Get<Canvas>()) GiveOwnCanvas(*helperPointerClone, kHandOrder);
}
void TutorialManager::AddOrderThirdMode() { AddOrderSingleMode(); }
void TutorialManager::AddOrderRetryFourthMode() { AddOrderSingleMode(); }

void TutorialManager::AddOrderPickHealth() { GiveOwnCanvas(*ElixirToHealth::Instance->HealthHolder, kHandOrder); }

void TutorialManager::RemoveElixirCanvas() {
    if (const Ref<Canvas> canvas = ZorvCenter::Instance->Elixir->Get<Canvas>()) canvas->DestroyComponent();
}

void TutorialManager::HealthTap(bool hand, TutorialStates state, const std::string& milestone) {
    const Ref<Button> single = ElixirToHealth::Instance->SingleAttackButtonGO;
    // The panel is the last screen of the way, and what the cinematic said would cover its title.
    DestroySubtitle();
    if (hand) HandBelow(single->Owner());
    single->onClick.Add(this, [this, state, milestone] {
        // A refused start (too little health, no key) leaves the stage where it is, so that the player can try
        // again; the curtain closes only for a level that opens.
        if (Loading::IsFaded()) SetNextStateAndNextStep(state, 2, milestone);
    });
}

void TutorialManager::PickHealthSingleAttackButton() { HealthTap(true, TutorialStates::SecondAttack, "Single2_View"); }
void TutorialManager::PickHealthSingleAttack3Button() { HealthTap(true, TutorialStates::ThirdAttack, "Single3_View"); }
void TutorialManager::PickHealthSingleAttackRetry3Button() {
    HealthTap(false, TutorialStates::RetryThirdAttack, "Single3_RetryView");
}
void TutorialManager::PickHealthSingleAttack4Button() { HealthTap(true, TutorialStates::FourthAttack, "Single4_View"); }

}  // namespace zorvers
