#include <algorithm>

#include "castle/cup_road_map.h"
#include "castle/overlay_buttons.h"
#include "castle/road_map_item.h"
#include "castle/ui_manager.h"
#include "castle/zorv_center.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "land/popup_land_info.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"
#include "tutorial/guide_geometry.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

/// Turns of the hand, which points down by itself.
constexpr float kPointLeft = -90, kPointRight = 90, kPointUp = 180;
/// How far inside a control's edge the finger touches it.
constexpr float kInsideTheEdge = 12;
/// From the fingertip to the wrist, with the finger's tap, and half the hand across, with a little room.
constexpr float kHandLength = 210, kHandHalfWidth = 80;

}  // namespace

void Introducing::CreateHelper() {
    if (std::exchange(helperCreated, true)) return;
    // It would take the tap that is asked for.
    if (TutorialManager::instance) TutorialManager::instance->DestroyScreenSkip();
    Gesture("Point");
    switch (introducingType) {
        case IntroducingType::RoadmapCup: return GuideToCupRoad();
        case IntroducingType::League: return GuideToLeague();
        case IntroducingType::DefenseEditorButton: return GuideToEditor();
        case IntroducingType::LandInfoButton: return GuideToShare();
        case IntroducingType::DefenseDesign:
        case IntroducingType::DefenseSuccess: return DefenseButton->Owner().SetActive(true);
        case IntroducingType::DialogFail: return GuideBackToCastle();
    }
}

void Introducing::CreatePointer(Object& parent, Vec3 position, float angle) {
    pointerClone = Instantiate("Tutorial/HelperPointer", parent);
    if (!pointerClone) return;
    pointerClone->SetLocalPosition(position);
    pointerClone->SetWorldEuler({0, 0, angle});
}

Button& Introducing::StandIn(Object& real, Object& parent, Vec3 handPosition) {
    Object& copy = real.Clone(parent);
    real.SetActive(false);
    CreatePointer(copy, handPosition, kPointLeft);
    Button& button = *copy.Get<Button>();
    button.onClick.Add(real, [&real, &copy] {
        copy.Destroy();
        real.SetActive(true);
    });
    return button;
}

void Introducing::GuideToCupRoad() {
    // A skip can get here before the wait is over.
    CancelCalls("DelayBeforeIntroducingCup");
    DimCastle();
    // The lesson is about the next reward: the finger rests just inside the end of the counter that shows it, with
    // the hand past that end where nothing else takes the tap. Where that end is against the screen's edge, as when
    // the counter is read from the right, the hand comes up to the reward from below instead.
    Object& counter = *UIManager::instance->Cup;
    Object& safeArea = *Loading::instance->Owner().Find("SafeArea");
    const Rect drawn = Canvas::ScreenRect(counter), screen = Canvas::ScreenRect(safeArea);
    const Ref<Object> reward = counter.Find("Reward");
    const Rect box = reward ? Canvas::ScreenRect(*reward) : drawn;
    const bool onTheRight = box.Center().x >= drawn.Center().x;
    const float scale = Canvas::ScreenScale(), inside = kInsideTheEdge * scale;
    const float room = onTheRight ? screen.max.x - drawn.max.x : drawn.min.x - screen.min.x;
    const bool fromTheSide = room >= kHandLength * scale;
    const Vec2 tip = fromTheSide ? Vec2{onTheRight ? drawn.max.x - inside : drawn.min.x + inside, drawn.Center().y}
                                 : Vec2{std::clamp(box.Center().x, screen.min.x + kHandHalfWidth * scale,
                                                   screen.max.x - kHandHalfWidth * scale),
                                        box.min.y + inside};
    Button& cup = StandIn(counter, safeArea, Vec3{Canvas::ScreenToLocal(counter, tip), 0});
    if (pointerClone)
        pointerClone->SetWorldEuler({0, 0, fromTheSide ? (onTheRight ? kPointLeft : kPointRight) : kPointUp});
    cupClone = cup.Owner();
    cup.onClick.Add(this, [this] {
        BlackUI(kWhite);
        _Hide();
    });
}

void Introducing::GuideToLeague() {
    RoadMapItemLeague& item = *leagueTransform->Get<RoadMapItemLeague>();
    item.SetToReady();
    Button& button = *leagueTransform->Get<Button>();
    button.interactable = true;
    // At the side of the card's "collect" plate, pointing at it: from below the hand would hide the plate's word.
    if (const Ref<Object> plate = item.ReadyText) {
        const UiRect& rect = plate->Ui();
        CreatePointer(*leagueTransform, Vec3{MiddleOf(*plate) + Vec2{rect.Width() * 0.5f, 0}, 0}, kPointLeft);
    } else {
        CreatePointer(*leagueTransform, {0, -120, 0}, kPointUp);
    }
    button.onClick.Add(this, [this] { OnLeagueCollected(); });
}

void Introducing::OnLeagueCollected() {
    CupRoadMap& road = *CupRoadMap::instance;
    if (const Ref<Object> real = RoadLeague()) real->SetActive(true);
    road.MainScrollRect->horizontal = true;
    for (const Ref<Object>& control : {road.CloseBtn, road.LeftArrow, road.RightArrow}) control->SetActive(true);
    _Hide();
    CupRoadMap::Hide();
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) return;
    tutorial->SetNextStateAndNextStep(TutorialStates::SetName, 1, "TrainingLeague_Completed");
    tutorial->ProcessState();
}

Ref<Object> Introducing::RoadLeague() {
    if (!league && CupRoadMap::instance) league = CupRoadMap::instance->ItemsRoot->Find("league_1");
    return league;
}

void Introducing::GuideToEditor() {
    Object& real = *OverlayButtons::Instance->Owner().Find("ZorvCenterButton");
    StandIn(real, *backgroundImage, {100, 0, 0}).onClick.Add(this, [this] {
        _Hide();
        ZorvCenter::Instance->SelectDefenseTutorial();
    });
    CreatePointer(ZorvCenter::Instance->DefenseButton->Owner(), {-140, 0, 0}, kPointRight);
}

void Introducing::GuideToShare() {
    const PopupLandInfo& popup = *PopupLandInfo::instance;
    StandIn(popup.BtnShare->Owner(), *popup.Avatar->Owner().Parent(), {95, 0, 0})
        .onClick.Add(popupLandInfoButton, [outside = popupLandInfoButton] { outside->interactable = true; });
    _Hide();
}

void Introducing::GuideBackToCastle() {
    dialogFinishBack->Owner().SetActive(true);
    CreatePointer(dialogFinishBack->Owner(), {-120, 0, 0}, kPointRight);
    dialogFinishBack->onClick.Add(pointerClone, [hand = pointerClone] { hand->Destroy(); });
    if (TutorialManager::instance) TutorialManager::instance->ShowHint("tut_hint_fourth_attack_fail", {-575, -400});
}

}  // namespace zorvers
