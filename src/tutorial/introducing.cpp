#include "tutorial/introducing.h"

#include "castle/cup_road_map.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "land/editor/ui_manager_defense.h"
#include "land/popup_land_info.h"
#include "platform/animation/animator.h"
#include "platform/timeline/director.h"
#include "rewards/dialog_finish_attack.h"
#include "rewards/dialog_open_chest.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

/// Where the section of each IntroducingType starts, in seconds.
/// The editor button's waits past the cups' 4 s, through which the timeline plays from its start.
constexpr std::array<float, 7> kSections{15, 55, 4, 75, 100, 115, 130};
/// The cups of the last attack fly to their counter meanwhile.
constexpr float kCupDelay = 4;
constexpr Color kDimmed{0.2f, 0.2f, 0.2f};
/// On the cup road the keeper who speaks stands smaller, deeper in the bottom corner beside the speech bar, under the
/// cups of the road and clear of the words: what shows of him is from the chest up.
constexpr Vec2 kRoadCorner{-110, -150};
constexpr float kRoadFigureShare = 0.5f;

}  // namespace

void Introducing::OnCreate() {
    instance = this;
    myCanvas = Owner().Get<Canvas>();
    BlackGO->SetActive(false);
}

void Introducing::Show(IntroducingType type) {
    introducingType = type;
    _Show();
}

void Introducing::_Show() {
    Reset();
    AudioManager::PlaySoundSingle("SwishIn");
}

void Introducing::Reset() {
    const auto section = static_cast<std::size_t>(introducingType);
    if (section >= kSections.size()) return;
    Director->Play();
    switch (introducingType) {
        case IntroducingType::RoadmapCup:
            // The cup is tapped through the blocker; the skip screen would take that tap.
            if (TutorialManager::instance) TutorialManager::instance->DestroyScreenSkip();
            CreateTouchBlockerImage();
            // Left to run, the wait would play into the editor button's section.
            Director->SetSpeed(0);
            return CallLater("DelayBeforeIntroducingCup", kCupDelay, [this] { DelayBeforeIntroducingCup(); });
        case IntroducingType::League:
            PrepareLeague();
            // The cups' tap took the stage's skip screen; this introduction can be skipped as well.
            if (TutorialManager::instance) TutorialManager::instance->CreateSkipScreen();
            break;
        case IntroducingType::DefenseEditorButton: break;
        case IntroducingType::LandInfoButton: PrepareLandInfo(); break;
        case IntroducingType::DefenseDesign:
        case IntroducingType::DefenseSuccess: PrepareRewardCard(); break;
        case IntroducingType::DialogFail:
            dialogFinishBack = DialogFinishAttack::instance->BackButton;
            dialogFinishBack->Owner().SetActive(false);
    }
    Director->SetTime(kSections[section]);
}

void Introducing::DelayBeforeIntroducingCup() {
    const float section = kSections[static_cast<std::size_t>(IntroducingType::RoadmapCup)];
    Director->SetTime(std::max(section, std::exchange(seekAfterWait, -1.f)));
    Director->SetSpeed(1);
    DimCastle();
}

void Introducing::Seek(float speed, float time) {
    // The cups are still flying to their counter, which opens the cup road only once they are in.
    if (IsCallPending("DelayBeforeIntroducingCup")) {
        seekAfterWait = time;
        return;
    }
    Director->SetSpeed(speed);
    Director->SetTime(time);
}

void Introducing::OnUpdate() {
    // The cup counter's copy can be tapped when the counter itself can.
    if (!cupClone || !UIManager::instance) return;
    const Ref<Button> copy = cupClone->Get<Button>();
    if (copy) copy->interactable = UIManager::instance->CupRoadButton->interactable;
}

void Introducing::DimCastle() {
    // Under the HUD, so that the cup counter shines through.
    BlackGO->GetOrAdd<Canvas>().sortingOrder = kit::kSceneOrder - 1;
    BlackGO->SetActive(true);
    BlackUI(kDimmed);
}

void Introducing::BlackUI(Color color) {
    if (ownColors.empty()) {
        const UIManager& hud = *UIManager::instance;
        for (const Object* root : {&OverlayButtons::Instance->Owner(), &hud.OverlayCanvas->Owner()}) {
            for (const Ref<Graphic>& graphic : root->GetAllInChildren<Graphic>()) {
                const Object& object = graphic->Owner();
                if (object.Parent()->name != "Stars" && !object.IsInside(*hud.Cup))
                    ownColors.emplace_back(graphic, graphic->color);
            }
        }
    }
    for (const auto& [graphic, own] : ownColors) {
        if (graphic) graphic->color = (own * color).WithAlpha(graphic->color.a);
    }
}

void Introducing::PrepareLeague() {
    league = CupRoadMap::instance->ItemsRoot->Find("league_1");
    leagueTransform = league->Clone(Stage);
    leagueTransform->Ui().SetAnchors(anchor::kTopLeft, anchor::kTopLeft);
    leagueTransform->Ui().SetAnchoredPosition({840, -280});
    leagueTransform->Get<Button>()->interactable = false;
    Tween::scale(leagueTransform, 0.4f, Vec3{0.7f}, Vec3{1}).method = TweenMethod::easeOutBack;
    for (const auto roadside : {"Post", "Milestone"}) leagueTransform->Find(roadside)->SetActive(false);
    league->SetActive(false);
    for (const Ref<Animator>& figure : {Witch, Salesman}) {
        figure->Owner().Parent()->Ui().SetAnchoredPosition(kRoadCorner);
        figure->Owner().SetLocalScale(figure->Owner().LocalScale() * kRoadFigureShare);
    }
    BlackGO->Get<Image>()->takesPointer = true;
    BlackGO->SetActive(true);
}

void Introducing::PrepareLandInfo() {
    CreateTouchBlockerImage();
    UIManagerDefense::instance->OnLandInfoClicked();
    Object& popup = PopupLandInfo::instance->Owner();
    Tween::alpha(popup, 0.25f, 0);
    popupLandInfoButton = popup.Get<Button>();
    popupLandInfoButton->dimsWhenOff = popupLandInfoButton->interactable = false;
}

void Introducing::PrepareRewardCard() {
    ++myCanvas->sortingOrder;
    rewardCard = DialogOpenChest::RewardCardInTutorial();
    if (!rewardCard) return;
    Tween::anchoredPosition(rewardCard, 0.6f, {0, 190}).method = TweenMethod::easeOutBack;
    Tween::scale(rewardCard, 0.6f, Vec3{1.7f}).method = TweenMethod::easeOutBack;
}

LocalizeText& Introducing::CreateSubtitle() {
    if (!subtitleClone) {
        subtitleClone = SubtitleBar::Create();
        subtitleClone->HidePortrait();
        // An introduction speaks about the dialog it stands over.
        subtitleClone->givesWayToDialogs = false;
    }
    return *subtitleClone->text;
}

void Introducing::CreateTouchBlockerImage() {
    if (backgroundImage) backgroundImage->Destroy();
    backgroundImage = kit::Backdrop(Loading::instance->Owner(), 0).Owner();
    backgroundImage->name = "BG";
    backgroundImage->MoveToFirst();
    // The skip screen also takes the curtain's first place, and has to get its taps.
    backgroundImage->Add<Canvas>(kit::kCurtainOrder - 1);
}

void Introducing::ShowSpeaker(Speaker speaker) {
    if (speaker != Speaker::Witch && speaker != Speaker::Salesman) return;
    (speaker == Speaker::Witch ? Witch : Salesman)->Owner().SetActive(true);
}

void Introducing::Gesture(std::string_view trigger) {
    for (const Ref<Animator>& figure : {Witch, Salesman}) figure->SetTrigger(trigger);
}

void Introducing::DefenseEditorOnClicked() {
    DefenseButton->interactable = false;
    if (rewardCard) rewardCard->DestroyAfter(1);
    RemoveFromCurtain();
    Database::PlayerMode = PlayerMode::Edit;
    Loading::LoadScene("DefenseEditor");
    AudioManager::PlaySoundSingle("Click");
}

void Introducing::_Hide() {
    RemoveFromCurtain();
    Owner().Destroy();
}

void Introducing::OnDestroy() { RemoveFromCurtain(); }

void Introducing::RemoveFromCurtain() {
    if (backgroundImage) backgroundImage->Destroy();
    if (subtitleClone) subtitleClone->Owner().Destroy();
    if (cupClone) cupClone->Destroy();
}

}  // namespace zorvers
