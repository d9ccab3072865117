/*
 * Puts up and takes down what guides the player's eye and finger: a line of hint text, a pointing
 * hand, a dark screen, a copy of a button, a highlight in the land and a hint for looking around.
 * Text, hand and dark screen exist once at most, since their makers first destroy the one before.
 * CreateItemHighlight follows InstantiateCloneButton: it removes the copied button and the hand,
 * then has the drop hint appear after a delay.
 */
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "land/editor/inventory.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/scene/templates.h"
#include "platform/ui/pointer.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr float kHandGrowth = 0.5f;
// The alpha of 0.725 dims what lies behind without hiding it.
constexpr Color kBlackScreen{0, 0, 0, 0.725f};
const Vec3 kHighlightPlace{41.5f, 7, 0}, kHighlightTurn{-90, 0, 90}, kHighlightScale{1.92f, 1.6f, 1};
constexpr float kHighlightGrowth = 0.2f, kDropHintDelay = 3;
const Vec2 kDropHintPlace{-575, -400};

// Call it only while Loading exists and has a SafeArea below it, because both are dereferenced
// untested. Both forms of ShowHint inherit this need.
Object& SafeArea() { return *Loading::instance->Owner().Find("SafeArea"); }

// The scale is set to 0 at once, so the hand is not seen at full size before the tween's first
// step. The easing overshoots the target a little and settles back.
void Grow(Ref<Object> hand, Vec3 scale) {
    hand->SetLocalScale(0);
    Tween::scale(hand, kHandGrowth, Vec3{0}, scale).method = TweenMethod::easeOutBack;
}

}  // namespace

void TutorialManager::ShowHint(const std::string& key, Vec2 position) {
    DestroyHint();
    hintBesideTheRooms = false;
    hintTransformClone = Instantiate(HintTransform, SafeArea());
    hintTransformClone->Ui().SetAnchoredPosition(position);
    hintTransformClone->MoveToFirst();
    hintTransformClone->GetInChildren<LocalizeText>()->SetTranslateText(key);
}

// The larger anchor comes first here, while SetAnchors wants the smaller one first. The pivot is
// put on anchorMax, so the position is measured from that corner: with both anchors at {1, 1} and
// a position of {-20, -30}, the hint's top right corner lies 20 left of and 30 below the parent's.
void TutorialManager::ShowHint(const std::string& key, Vec2 position, Vec2 anchorMax, Vec2 anchorMin) {
    DestroyHint();
    hintBesideTheRooms = false;
    hintTransformClone = Instantiate(HintTransform, SafeArea());
    UiRect& rect = hintTransformClone->Ui();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(anchorMax);
    rect.SetAnchoredPosition(position);
    hintTransformClone->MoveToFirst();
    hintTransformClone->GetInChildren<LocalizeText>()->SetTranslateText(key);
}

void TutorialManager::DestroyHint() {
    if (hintTransformClone) hintTransformClone->Destroy();
}

void TutorialManager::InstantiateHelperPointer(Ref<Object> parent, Vec3 position, Quat rotation, Vec3 scale) {
    DestroyCloneHelperPointer();
    helperPointerClone = Instantiate(TutorialHelpPointer, parent);
    helperPointerClone->name = "HelperPointer";
    // Inside the UI it is drawn with what it points at, wherever that moves; over the world it needs a canvas.
    if (!parent->GetInParent<Canvas>()) helperPointerClone->Add<Canvas>(0, Canvas::Mode::World).takesPointer = false;
    helperPointerClone->SetLocalPosition(position);
    helperPointerClone->SetLocalRotation(rotation);
    Grow(helperPointerClone, scale);
}

// For parents inside the UI: the hand is placed by anchors, and no canvas is added for it.
void TutorialManager::InstantiateHelperPointer(Ref<Object> parent, Vec2 position, Vec2 anchorMax, Vec2 anchorMin,
                                               Vec3 scale) {
    DestroyCloneHelperPointer();
    helperPointerClone = Instantiate(TutorialHelpPointer, parent);
    helperPointerClone->name = "HelperPointer";
    UiRect& rect = helperPointerClone->Ui();
    rect.SetAnchoredPosition(position);
    rect.SetAnchors(anchorMin, anchorMax);
    Grow(helperPointerClone, scale);
}

void TutorialManager::InstantiateHelperPointer(Ref<Object> parent, Vec2 position, Vec2 anchorMax, Vec2 anchorMin,
                                               Vec3 scale, Vec3 rotation) {
    InstantiateHelperPointer(parent, position, anchorMax, anchorMin, scale);
    // The call above has just made the hand, so it is there to be turned. The angles are Euler
    // ones, unlike the quaternion of the first form.
    helperPointerClone->SetLocalEuler(rotation);
}

void TutorialManager::DestroyCloneHelperPointer() {
    if (helperPointerClone) helperPointerClone->Destroy();
}

void TutorialManager::CreateBlackScreen(Ref<Object> parent) {
    DestroyBlackScreen();
    Object& black = parent->AddChild("Black");
    kit::Put(black, kit::Fill());
    black.SetLocalScale(1);
    black.Add<Image>().color = kBlackScreen;
    blackGo = black;
}

void TutorialManager::DestroyBlackScreen() {
    if (blackGo) blackGo->Destroy();
}

// The copy takes the place of the real button under the same parent and can be pressed even where
// the real one is switched off. DestroyInventoryButton later removes the copy and does not show
// the real button again.
Ref<Button> TutorialManager::InstantiateCloneButton(Ref<Button> mainButton) {
    Object& real = mainButton->Owner();
    Object& copy = real.Clone(real.Parent());
    real.SetActive(false);
    copy.SetActive(true);
    cloneButton = copy.Get<Button>();
    cloneButton->interactable = true;
    return cloneButton;
}

// Needs an earlier InstantiateCloneButton, since the reference is used untested;
// CreateItemHighlight therefore has the same need.
void TutorialManager::DestroyInventoryButton() { cloneButton->Owner().Destroy(); }

void TutorialManager::CreateItemHighlight() {
    DestroyInventoryButton();
    DestroyCloneHelperPointer();
    const Ref<Object> highlight = Instantiate(ItemHighlight, kHighlightPlace, Euler(kHighlightTurn));
    // No member keeps the highlight, so this name is the way to find it again.
    highlight->name = "PositionHighlight";
    highlight->SetLocalScale(0);
    Tween::scale(highlight, kHighlightGrowth, Vec3{0}, kHighlightScale);
    CallLater("DropItemHint", kDropHintDelay, [this] { DropItemHint(); });
}

void TutorialManager::DropItemHint() { ShowHint("tut_hint_drop_item", kDropHintPlace); }

void TutorialManager::CreateViewHint() {
    const Ref<Object> hint = Instantiate(ViewHint, UIManagerDefense::instance->Owner());
    hint->name = "ViewHint";
    auto& touches = hint->Add<PointerTrigger>();
    touches.takesDrags = true;
    // The handler holds its own reference to the hint, because the local one ends with this
    // method. The first drag lets the image go from the pointer before the attack's next stage is
    // asked for.
    touches.onBeginDrag.Add(this, [this, hint](const PointerEvent&) {
        if (!hint) return;
        hint->GetInChildren<Image>()->takesPointer = false;
        DelayBeforeClickOnAttackSingle();
        hint->Destroy();
    });
}

void TutorialManager::ClearHint() {
    DestroyJumpHintButton();
    DestroyJoystickHintButton();
    DestroyChainHintButton();
    // The wall-jump and trap-damage hints share a slot, and would stay over the result and the chest.
    DestroyCrouchHintGO();
}

}  // namespace zorvers
