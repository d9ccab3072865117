/*
 * Guides the player through single taps by copying a real button, pointing the helper hand at the
 * copy and hanging the next step on its click. The taps on the defence HUD run in a fixed order:
 * the dark screen first, then the copy, then the hand and hint, which are measured from where the
 * copy ends up; the click clears these away. Leaving the defence HUD also moves the tutorial on to
 * its next stage. The castle side drives the rooms, a tutorial copy of the options dialog, and a
 * last pair of taps that uses the real buttons. The hand, the dark screen and the current stage
 * are members shared by these steps.
 */
#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/witch_manager.h"
#include "castle/zorv_center.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/localize.h"
#include "land/editor/inventory.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "shop_social/dialog_options.h"
#include "tutorial/guide_geometry.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// The lifted copies and their hands share this order, which keeps both on the same level over the
// HUD.
constexpr int kCloneOrder = 5;
/// Sorting orders are counted from the HUD's own, so that a clone sits just above the black screen.
int Above(const Object& control, int order) {
    const Canvas* root = Canvas::RootOf(control);
    // Without a root canvas the count starts from zero, so order 5 stays 5; under a root of order
    // 10 it becomes 15.
    return (root ? root->sortingOrder : 0) + order;
}

// Needs a live UIManagerDefense, so the taps built on it can run only while the defence HUD
// exists.
Object& DefenseHud() { return UIManagerDefense::instance->Owner(); }

}  // namespace

// Gives the control a canvas of its own, or reuses the one it has. The order is counted from the
// parent, which must exist, so the control's own canvas stays out of the sum and lifting twice
// does not add up.
void TutorialManager::LiftAbove(Object& control, int order) {
    control.GetOrAdd<Canvas>().sortingOrder = Above(*control.Parent(), order);
    control.Get<Canvas>()->takesPointer = true;
}

// Tries the hand above the control first and turns to a side only if it would leave the screen.
// Positions are read at the time of the call, so move the control before pointing at it. Callers
// that lift the hand rely on helperPointerClone being set here.
void TutorialManager::PointAt(Object& control) {
    const UiRect& rect = control.Ui();
    const Vec2 middle = MiddleOf(control);
    InstantiateHelperPointer(control.Parent(), middle + Vec2{0, rect.Height() * 0.5f}, rect.AnchorMax(),
                             rect.AnchorMin(), Vec3{1});
    // A control along the top of the screen leaves no room above it: the hand points at it from its side that faces
    // the middle of the screen, where it covers neither the control's own label nor what lies below.
    const Rect onScreen = Canvas::ScreenRect(control);
    // The height can be read only once a hand exists, which is why the upper placement is made
    // before it is judged. It is scaled to screen units to match the rectangle: on a screen 1080
    // high, a control ending at 1000 with a hand of 150 needs 1150, so the hand goes to the side.
    const float handHeight = helperPointerClone->Ui().Height() * Canvas::ScreenScale();
    if (onScreen.max.y + handHeight <= Engine::ScreenSize().y) return;
    const bool onLeft = onScreen.Center().x < Engine::ScreenSize().x * 0.5f;
    // A control in the left half gets the hand on its right edge, turned by -90 degrees; one in
    // the right half, or exactly in the middle, gets it on its left edge, turned by 90.
    const float side = onLeft ? 1 : -1;
    InstantiateHelperPointer(control.Parent(), middle + Vec2{side * rect.Width() * 0.5f, 0}, rect.AnchorMax(),
                             rect.AnchorMin(), Vec3{1}, Vec3{0, 0, -90 * side});
}

void TutorialManager::InventoryButtonClone() {
    CreateBlackScreen(DefenseHud());
    blackGo->MoveToFirst();
    Button& clone = *InstantiateCloneButton(UIManagerDefense::_InventoryButton());
    PointAt(clone.Owner());
    const UiRect& rect = clone.Owner().Ui();
    const Vec2 at = MiddleOf(clone.Owner());
    // The hint starts from the button's upper left corner.
    ShowHint("tut_hint_witch_inventory", {at.x - rect.Width() * 0.5f, at.y + rect.Height() * 0.5f}, {1, 0}, {1, 0});
    clone.onClick.Add(this, [this] {
        DestroyHint();
        DestroyBlackScreen();
        CreateBlackScreen(DefenseHud());
        // The inventory lies in the same HUD; it has to stay above the dark, with the card to be dragged out.
        Object& inventory = Inventory::instance->Owner();
        // Sibling indices mean something only among children of one parent, hence the test before
        // the dark takes the inventory's place.
        if (inventory.Parent() == blackGo->Parent()) blackGo->SetSiblingIndex(inventory.SiblingIndex());
        // This card lives only for the call that shows it, and is destroyed right after.
        const Ref<Object> card = Instantiate(CardDraging);
        Inventory::instance->ShowDragingCard(card);
        card->Destroy();
    });
}

void TutorialManager::SaveButtonClone() {
    CreateBlackScreen(DefenseHud());
    Button& clone = *InstantiateCloneButton(UIManagerDefense::_SaveButton());
    UiRect& rect = clone.Owner().Ui();
    // Centres the copy sideways and keeps its height. This has to come before the hand and the
    // hint, since both are placed from the copy's position.
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    LiftAbove(clone.Owner(), kCloneOrder);
    PointAt(clone.Owner());
    // The hand hangs on the copy's parent, not on the copy, so it needs its own lift; otherwise it
    // would stay at the HUD's order, below the lifted button.
    LiftAbove(*helperPointerClone, kCloneOrder);
    const float w = rect.Width(), h = rect.Height(), y = MiddleOf(clone.Owner()).y;
    // The horizontal place is counted from zero, not from the button's middle: a copy 200 wide and
    // 100 high, with its middle at height 80, puts the hint at (-400, 180).
    ShowHint("tut_hint_witch_save", {-2 * w, y + h}, {0.5f, 0}, {0.5f, 0});
    clone.onClick.Add(this, [this] {
        DestroyHint();
        DestroyBlackScreen();
    });
}

void TutorialManager::ValidateButtonClone() {
    CreateBlackScreen(DefenseHud());
    Button& clone = *InstantiateCloneButton(UIManagerDefense::_ValidateButton());
    LiftAbove(clone.Owner(), kCloneOrder);
    PointAt(clone.Owner());
    LiftAbove(*helperPointerClone, kCloneOrder);
    const UiRect& rect = clone.Owner().Ui();
    const Vec2 at = MiddleOf(clone.Owner());
    ShowHint("tut_hint_witch_validation", {at.x + rect.Width() * 0.5f, at.y + rect.Height() * 0.5f}, {0, 0}, {0, 0});
    // Only clears the lesson's screen, the subtitle and skip included; unlike the way back to the
    // castle, it sets no new stage.
    clone.onClick.Add(this, [this] {
        DestroySubtitle();
        DestroyHint();
        DestroyBlackScreen();
        DestroyScreenSkip();
    });
}

void TutorialManager::BackToCastleButtonClone() {
    CreateBlackScreen(DefenseHud());
    UIManagerDefense::_EditConstantButtons()->SetActive(true);
    Button& clone = *InstantiateCloneButton(UIManagerDefense::_BackToCastleButton());
    // Its own back action asks whether to leave; here the land is left at once.
    if (clone.onClick.BoundCount() > 0) clone.onClick.SetBoundEnabled(0, false);
    LiftAbove(clone.Owner(), kCloneOrder);
    PointAt(clone.Owner());
    LiftAbove(*helperPointerClone, kCloneOrder);
    if (CurrentTutorialState == TutorialStates::DefenseDesign) {
        const UiRect& rect = clone.Owner().Ui();
        const Vec2 at = MiddleOf(clone.Owner());
        // A full height below the middle is half a height below the lower edge: for a button 100
        // high, a gap of 50.
        ShowHint("tut_hint_witch_castle", {at.x + rect.Width() * 0.5f, at.y - rect.Height()}, {0, 1}, {0, 1});
    }
    // The stage is read at the tap, not when the copy is made. After the design lesson the card
    // upgrade follows; after a successful defence the third attack starts at step 1, the step at
    // which InitThirdAttack sets up its castle lesson. In another stage the tap just leaves the
    // land.
    clone.onClick.Add(this, [this] {
        UIManagerDefense::OnBackToCastleClickedInTutorial();
        DestroyBlackScreen();
        if (CurrentTutorialState == TutorialStates::DefenseDesign) {
            SetNextState(TutorialStates::IntroducingUpgradeCard, "ToBattleRoom");
            DestroyHint();
        } else if (CurrentTutorialState == TutorialStates::DefenseSuccess) {
            SetNextStateAndNextStep(TutorialStates::ThirdAttack, 1, "Defense_Success");
        }
    });
}

void TutorialManager::DelayBeforeClickOnAttackSingle() {
    if (!singleAttackButton) return;
    Button& clone = *InstantiateCloneButton(singleAttackButton);
    if (clone.Owner().ChildCount() > 0) clone.Owner().Child(0).GetOrAdd<SetLocalizeFont>();
    PointAt(clone.Owner());
    if (Preferences::Has("single2_tut")) return;
    // The mark is stored when the button is shown, not when it is tapped, so once it is there
    // later copies return above and carry no report.
    Preferences::SetInt("single2_tut", 1);
    clone.onClick.Add(this, [] { Analytics::TutorialCompeleted("Single2_Started"); });
}

// Replaces an earlier copy and its hand, so that repeated calls do not pile up. The new copy is
// returned for the caller to use, and no click action is added here.
Ref<Button> TutorialManager::CastleWitchButtonClone(Ref<Button> witchButton) {
    if (witchButtonClone) witchButtonClone->Owner().Destroy();
    DestroyCloneHelperPointer();
    witchButtonClone = InstantiateCloneButton(witchButton);
    witchButtonClone->Owner().Ui().SetAnchoredPosition({0, -35});
    PointAt(witchButtonClone->Owner());
    return witchButtonClone;
}

// Does one of three things, the first match winning: fires the witch's animation trigger, opens a
// room's construction view, or selects the room. The trigger name counts only for the first,
// fastOpenDoor only for the second, and witchRoom chooses between the witch's room and the gold
// mine for the last two.
void TutorialManager::SelectRoom(bool animatorSetTrigger, const std::string& trigger, bool openConstruction,
                                 bool witchRoom, bool fastOpenDoor) {
    if (animatorSetTrigger) {
        if (const Ref<WitchManager> witch = Object::FindByType<WitchManager>()) witch->myAnimator->SetTrigger(trigger);
        return;
    }
    Castle& castle = *Castle::instance;
    const Ref<Room> room = witchRoom ? castle.witchRoom : castle.goldMine;
    if (openConstruction) {
        fastOpenDoor ? room->OpenFastConstructionVisual() : room->OpenConstructionVisual();
        if (witchRoom) {
            // The witch's room has its collider off while under construction; the selecting call
            // below turns it on again.
            if (const Ref<BoxCollider> box = room->Owner().GetInChildren<BoxCollider>()) box->SetEnabled(false);
        }
        return;
    }
    castle.RoomSelect(room);
    if (witchRoom) {
        if (const Ref<BoxCollider> box = room->Owner().GetInChildren<BoxCollider>()) box->SetEnabled(true);
    }
}

void TutorialManager::WitchRoomUnselect() {
    Castle::instance->RoomUnselect();
    if (const Ref<Object> clone = Object::FindInScene("WitchButton")) clone->Destroy();
    // The step is set before the stage is processed, because CastleEvents picks its scene by step,
    // and step 4 is the gold mine's part.
    SetNextStep(4, "GoldMine Introducing");
    ProcessState();
    // The same time as kGoldMineSection in the castle's part of the tutorial; change both
    // together.
    PlayableControl(1, 9.9);
}

void TutorialManager::CreateOptionsDialog() {
    if (!castleOptionsButton) {
        const Ref<Object> real = OverlayButtons::Instance->Owner().FindDeep("Settings Button");
        if (!real) return;
        castleOptionsButton = real->Get<Button>();
    }
    Object& real = castleOptionsButton->Owner();
    castleOptionsButtonClone = real.Clone(real.Parent());
    castleOptionsButtonClone->SetActive(true);
    UiRect& rect = castleOptionsButtonClone->Ui();
    rect.SetAnchors(anchor::kTopRight, anchor::kTopRight);
    rect.SetAnchoredPosition({-82.5f, -82.5f});

    if (!optionRectClone) {
        // The castle's dialog stays the one that the castle and the server's replies reach.
        const Ref<DialogOptions> castleDialog = DialogOptions::instance;
        // The castle's dialog has to be remembered before this call and put back after it, since
        // making the copy may claim the shared instance.
        optionRectClone = Instantiate("Tutorial/Options Canvas", Loading::instance->Owner());
        DialogOptions::instance = castleDialog;
        // Made on its main page, which its openings keep.
        if (const Ref<DialogOptions> copy = optionRectClone->GetInChildren<DialogOptions>()) {
            copy->MoreSetting(false);
            copy->OnClickOptionsModifierd(0);
            copy->changeNameButtonText->SetKeepValueText(UserData::GetPlayerName());
            copy->TxtLandCode->SetTheText(DialogOptions::LandCodeLine());
        }
    }
    Button& button = *castleOptionsButtonClone->Get<Button>();
    // Switches off the first action that came with the button, so the tap reaches the tutorial's
    // dialog through the action added below.
    if (button.onClick.BoundCount() > 0) button.onClick.SetBoundEnabled(0, false);
    button.onClick.Add(optionRectClone, [copy = optionRectClone] {
        if (const Ref<DialogOptions> dialog = copy->GetInChildren<DialogOptions>()) dialog->TutorialReset();
    });
}

// Each part is tested on its own, as CreateOptionsDialog may have stopped before making either.
void TutorialManager::DestroyOptions() {
    if (castleOptionsButtonClone) castleOptionsButtonClone->Destroy();
    if (optionRectClone) optionRectClone->Destroy();
}

// Chains two taps on the real buttons, whose own actions stay in place: the attack button moves
// the hand to the online button, and that one processes the stage. If the attack button or
// ZorvCenter is missing, nothing is bound and no hand appears.
void TutorialManager::BeforeCompletionOfTraining() {
    const Ref<Object> attack = OverlayButtons::Instance->Owner().Find("Attack Button");
    if (!attack || !ZorvCenter::Instance) return;
    const Ref<Button> online = ZorvCenter::_OnlineAttackButton();
    online->onClick.Add(this, [this] {
        DestroyCloneHelperPointer();
        ProcessState();
    });
    Button& button = *attack->Get<Button>();
    button.onClick.Add(this, [this, online] {
        DestroyCloneHelperPointer();
        // Tested at the tap, as the button may be gone by then.
        if (online) PointAt(online->Owner());
    });
    PointAt(*attack);
}

}  // namespace zorvers
