#include "castle/castle.h"
#include "castle/levelup.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/ui_manager.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "run/attack.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_select_player.h"

namespace zorvers {

namespace {

constexpr int kLessonMusic = 3;
/// The level of the lost and the retried attack.
constexpr int kThirdLevel = 3;
/// The level of a stage that no transition enters.
constexpr int kFourthLevel = 4;
/// The gold-mine part of the rooms' cinematic.
constexpr double kGoldMineSection = 9.9;

bool InCastle() { return Scenes::Current() == "Castle"; }

void FadeIn() {
    if (Loading::IsFaded()) Loading::FadeOut();
}

void ShowProgressOf(const Ref<Room>& room, bool shown) {
    if (room && room->roomInfoUI && room->roomInfoUI->groupProgress) room->roomInfoUI->groupProgress->SetActive(shown);
}

void LockEarlierLevels() {
    if (!ZorvCenter::Instance) return;
    ZorvCenter::Instance->LevelOne->interactable = false;
    ZorvCenter::Instance->LevelTwo->interactable = false;
}

/// The HUD of the castle lessons: no cups, keys or experience, and no counters but those that the lesson shows.
void LessonHud() {
    if (!UIManager::instance) return;
    UIManager::instance->ShowOverlay(false, false);
    UIManager::instance->DiappearRightside();
}

void StopCupGain() {
    if (UIManager::instance) UIManager::instance->StopCupVisualGain();
}

void FullHud() {
    if (UIManager::instance) {
        UIManager::instance->AppearRightsideGo();
        UIManager::instance->ShowOverlay(true, true);
        UIManager::instance->ShowVignette();
    }
    if (OverlayButtons::Instance) {
        OverlayButtons::Instance->ShowOverlay();
        OverlayButtons::Instance->DeactiveButtons(true);
    }
}

}  // namespace

void TutorialManager::InitThirdAttack() {
    if (TutorialStep == 2) return ThirdAttack();
    if (TutorialStep != 1 || !InCastle()) return;
    AudioManager::SetBackGroundMusic(kLessonMusic);
    OnTutorialEvent();
    LockEarlierLevels();
    if (ZorvCenter::Instance) singleLevelButton = ZorvCenter::Instance->LevelThree;
    CloseLessonRooms(true);
    ThirdAttackButtonClone();
    if (UIManager::instance) UIManager::instance->HideOverlay();
    MakeProgress(3, "tut_progress_prove_yourself");
    FadeIn();
}

void TutorialManager::ThirdAttack() {
    if (InCastle()) return OpenSingleLevel(kThirdLevel);
    if (Database::PlayerMode == PlayerMode::SinglePlayView && UIManager::instance)
        UIManager::instance->DiappearRightside();
}

void TutorialManager::InitFourthAttack() {
    // No transition leads here. A store that holds this stage, in the castle of a player who has reached the fourth
    // level, is led into it; from anywhere else, and once its level opens, it goes on with the retried attack.
    if (TutorialStep == 1) OnTutorialEvent();
    if (TutorialStep == 1 && InCastle() && ZorvCenter::Instance && UserData::GetCurrentSingleLevel() >= kFourthLevel) {
        AudioManager::SetBackGroundMusic(kLessonMusic);
        LockEarlierLevels();
        ZorvCenter::Instance->LevelThree->interactable = false;
        singleLevelButton = ZorvCenter::Instance->LevelFour;
        CloseLessonRooms(true);
        FourthAttackButtonClone();
        if (UIManager::instance) UIManager::instance->HideOverlay();
        return FadeIn();
    }
    SetNextState(TutorialStates::RetryThirdAttack);
    InitRetryThirdAttack();
}

void TutorialManager::CastleEvents() {
    if (!InCastle() || !Castle::instance) return;
    Castle& castle = *Castle::instance;
    OnTutorialEvent();
    ShowProgressOf(castle.chestRoom, false);
    if (castle.chestRoom) castle.chestRoom->SetConstructionVisual(-1);
    const bool directorExisted = static_cast<bool>(playableDirector);
    switch (TutorialStep) {
        case 1:
        case 2:
            InstantiateTutorialCanvas();
            if (!tutorialProgress) MakeProgress(5, "tut_progress_strengthen_yourself");
            ShowProgressOf(castle.goldMine, false);
            if (castle.witchRoom) castle.witchRoom->SetConstructionVisual(-1);
            if (castle.goldMine) castle.goldMine->SetConstructionVisual(-1);
            if (!playableDirector->HasTimeline(IntroducingRoomsTimeline) || !playableDirector->IsPlaying()) {
                playableDirector->SetTimeline(IntroducingRoomsTimeline);
                playableDirector->Play();
            }
            break;
        case 3:
        case 4:
            InstantiateTutorialCanvas();
            if (!tutorialProgress) MakeProgress(5, "tut_progress_strengthen_yourself");
            ShowProgressOf(castle.goldMine, true);
            LessonHud();
            CallLater("ShowGoldHolder", 2.1f, [] {
                if (UIManager::instance) UIManager::instance->GoldHolder()->SetActive(true);
            });
            if (TutorialStep == 3 && !directorExisted && Levelup::instance) {
                // The castle opened anew before the level-up of the second card was closed: the player has not
                // seen it yet. Closing it goes on with the witch's room and then the gold mine.
                Levelup::Show(UserData::GetPlayerLevel());
                break;
            }
            playableDirector->SetTimeline(IntroducingRoomsTimeline);
            playableDirector->Play();
            PlayableControl(1, kGoldMineSection);
            break;
        case 5:
            ShowProgressOf(castle.goldMine, true);
            LessonHud();
            if (UIManager::instance) {
                UIManager::instance->GoldHolder()->SetActive(true);
                UIManager::instance->ElixirHolder()->SetActive(true);
            }
            if (castle.goldMine && castle.goldMine->roomInfoUI)
                InstantiateHelperPointer(castle.goldMine->roomInfoUI->Owner(), Vec3{0, -150, 0}, Euler(0, 0, 180),
                                         Vec3{1});
            if (!directorExisted)
                castle.CallLater("SelectGoldMine", 2, [] {
                    if (Castle::instance) Castle::instance->SelectGoldMineRoom();
                });
            break;
        default: break;
    }
    FadeIn();
}

void TutorialManager::AfterCollect() {
    InitRetryThirdAttack();
    // A skip to the cup road has run its stage already.
    if (CurrentTutorialState != TutorialStates::RoadMap) ProcessState();
}

void TutorialManager::InitRetryThirdAttack() {
    if (UserData::GetCurrentSingleLevel() > kThirdLevel) {
        SetNextStateAndNextStep(TutorialStates::RoadMap, 1, "Single3_Success");
        return InitTutorial();
    }
    if (TutorialStep == 2) return RetryFourthAttack();
    if (TutorialStep != 1 || !InCastle()) return;
    AudioManager::SetBackGroundMusic(kLessonMusic);
    LockEarlierLevels();
    if (ZorvCenter::Instance) singleLevelButton = ZorvCenter::Instance->LevelThree;
    CloseLessonRooms(false);
    RetryFourthAttackButtonClone();
    if (Castle::instance) ShowProgressOf(Castle::instance->goldMine, true);
    LessonHud();
    if (UIManager::instance) UIManager::instance->GoldHolder()->SetActive(true);
    FadeIn();
}

void TutorialManager::RetryFourthAttack() {
    if (InCastle()) OpenSingleLevel(kThirdLevel);
}

void TutorialManager::RoadMap() {
    if (!InCastle()) return;
    StopCupGain();
    FullHud();
    if (!Introducing::instance) {
        Instantiate("Utilities/Introducing Canvas")->Get<Introducing>()->Show(IntroducingType::RoadmapCup);
        CreateSkipScreen();
    }
    FadeIn();
}

void TutorialManager::SetName() {
    if (!InCastle()) return;
    StopCupGain();
    if (!TutorialSelectPlayer::instance) {
        const Ref<Object> panel = Instantiate("Tutorial/Player Select Menu", Loading::instance->Owner());
        panel->MoveToFirst();
    }
    FullHud();
    FadeIn();
}

void TutorialManager::OnlineAttack() {
    // No transition leads here. The stage that comes after every attack lesson is the cup road.
    SetNextStateAndNextStep(TutorialStates::RoadMap, 1, "Single3_Success");
    InitTutorial();
}

}  // namespace zorvers
