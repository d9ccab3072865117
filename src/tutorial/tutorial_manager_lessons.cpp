/*
 * Starts the tutorial's lessons and picks them up again at the saved step. A lesson set in the
 * land, when called in the castle, asks for the editor scene and returns; its real work happens
 * when it is called again over there. Setup then follows a common order: clear away leftovers,
 * start the cinematic, put up the skip area where wanted, and lift the curtain last. The upgrade
 * card lesson is the exception, as it plays in the castle itself. Database::PlayerMode carries the
 * purpose of the visit across the scene change.
 */
#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/ui_manager.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/player_records.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "land/defense_data.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "rewards/dialog_open_chest.h"
#include "run/attack.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_progress.h"

namespace zorvers {

namespace {

constexpr int kLessonMusic = 3;
// The item whose upgrade to level 2 the first step of DefenseSuccess waits for.
constexpr int kLessonTrap = 101;

bool InCastle() { return Scenes::Current() == "Castle"; }
bool InEditor() { return Scenes::Current() == "DefenseEditor"; }

void Hide(std::string_view name) {
    if (const Ref<Object> found = Object::FindInScene(name)) found->SetActive(false);
}

// Walks depth first and goes on below a match, so objects of the same name nested in one another
// are found too.
void Collect(const Ref<Object>& object, std::string_view name, std::vector<Ref<Object>>& found) {
    if (object->name == name) found.push_back(object);
    for (const Ref<Object>& child : object->Children()) Collect(child, name, found);
}

/// Every object of that name in the scene, inactive ones too.
std::vector<Ref<Object>> Named(std::string_view name) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : Object::Roots()) Collect(root, name, found);
    return found;
}

void HideOpenChest() {
    if (DialogOpenChest::instance && DialogOpenChest::instance->Owner().Active())
        DialogOpenChest::instance->Owner().SetActive(false);
}

// Called last by the lessons, so the player sees the finished scene and not its assembly. Nothing
// happens if the curtain is not down.
void FadeIn() {
    if (Loading::IsFaded()) Loading::FadeOut();
}

}  // namespace

void TutorialManager::OpenDefense(PlayerMode mode) {
    // Set before the load, because the lessons test the mode to decide what to do in the new
    // scene.
    Database::PlayerMode = mode;
    Loading::LoadScene("DefenseEditor");
}

void TutorialManager::OpenSingleLevel(int level) {
    // The level has to be chosen before the scene that plays it is asked for.
    Attack::SetSingleLevelCode(level);
    OpenDefense(PlayerMode::SinglePlayView);
}

// The chest room is closed in either case, the gold mine and the witch's room only on request. For
// the witch's room just the construction visual changes; its progress group is left as it is.
void TutorialManager::CloseLessonRooms(bool witchAndMine) {
    if (!Castle::instance) return;
    const auto close = [](const Ref<Room>& room) {
        if (!room) return;
        room->SetConstructionVisual(-1);
        if (room->roomInfoUI && room->roomInfoUI->groupProgress) room->roomInfoUI->groupProgress->SetActive(false);
    };
    close(Castle::instance->chestRoom);
    if (!witchAndMine) return;
    close(Castle::instance->goldMine);
    if (Castle::instance->witchRoom) Castle::instance->witchRoom->SetConstructionVisual(-1);
}

// Hangs the plate beside the overlay buttons, under their parent; without those buttons no plate
// is made. In CastleEvents it is also named and kept in tutorialProgress, so that it can be
// reached later; in other states this method keeps no reference.
void TutorialManager::MakeProgress(int step, const std::string& title) {
    const Ref<Object> bar = OverlayButtons::Instance ? OverlayButtons::Instance->Owner().Parent() : Ref<Object>{};
    if (!bar) return;
    const Ref<Object> widget = Instantiate("Tutorial/Progress", bar);
    widget->Get<TutorialProgress>()->Init(step, title);
    if (CurrentTutorialState == TutorialStates::CastleEvents) {
        widget->name = "TutorialProgress";
        tutorialProgress = widget;
    }
}

void TutorialManager::DefenseEntrance() {
    // Set before the scene is tested, so the lesson's music is already chosen while the editor
    // loads.
    AudioManager::SetBackGroundMusic(kLessonMusic);
    if (InCastle()) return OpenDefense(PlayerMode::Edit);
    if (!InEditor()) return;
    OnTutorialEvent();
    ControlDefenseButtons(false, false, false);
    Hide("UI Camera");
    StartCinematic(DefenseEntranceTimeline);
    CreateSkipScreen();
    FadeIn();
}

void TutorialManager::FirstAttack() {
    // A current level above 1 means the first one is behind the player, so the attack is not
    // opened again.
    if (UserData::GetCurrentSingleLevel() > 1) {
        SetNextStateAndNextStep(TutorialStates::DefenseDesign, 1, "Single1_Success");
        return InitTutorial();
    }
    if (InCastle()) return OpenSingleLevel(1);
    // The mode tells this visit from one made to edit the land; Attack::instance must exist by
    // now, as it is used untested.
    if (InEditor() && Database::PlayerMode == PlayerMode::SinglePlayView) Attack::instance->AttackSingleMode();
}

void TutorialManager::InitDefenseDesign() {
    HideOpenChest();
    if (InCastle()) return OpenDefense(PlayerMode::Edit);
    // A validation run uses the same scene, and starting the lesson there would hide its buttons
    // and play a cinematic over it.
    if (!InEditor() || Database::PlayerMode == PlayerMode::Validation) return;
    AudioManager::SetBackGroundMusic(kLessonMusic);
    Hide("UI Camera");
    OnTutorialEvent();
    ControlDefenseButtons(false, false, false);
    StartCinematic(DefenseDesignTimeline);
    // Removes a tap area left from an earlier step. DefenseDesign makes a new one for steps 3 and
    // 4, while steps 1 and 2 go without.
    DestroyScreenSkip();
    DefenseDesign();
    FadeIn();
}

// Handles a return in the middle of the lesson. Step 1 needs no case, since the timeline has just
// been started.
void TutorialManager::DefenseDesign() {
    switch (TutorialStep) {
        case 2:
            if (DefenseData::GetCurrentLandStatus() == LandStatus::Valid) {
                SetNextStep(3, "Defense_Validated");
                return DefenseDesign();
            }
            return PlayableControl(18);
        case 3:
            PlayableControl(1, 34);
            if (gridObject) gridObject->SetActive(false);
            return CreateSkipScreen();
        case 4:
            // The goblins are gathered into a list first, so the tree is not changed while it is
            // being walked.
            for (const Ref<Object>& goblin : Named("Goblin")) goblin->Destroy();
            Hide("BankDoor");
            PlayableControl(1, 72.5);
            if (gridObject) gridObject->SetActive(false);
            return CreateSkipScreen();
        default: return;
    }
}

void TutorialManager::IntroducingUpgradeCard() {
    if (!InCastle()) return;
    AudioManager::SetBackGroundMusic(kLessonMusic);
    OnTutorialEvent();
    if (ZorvCenter::Instance) {
        // The first level is locked for the lesson, and the second is remembered as the button to
        // be used next.
        ZorvCenter::Instance->LevelOne->interactable = false;
        singleLevelButton = ZorvCenter::Instance->LevelTwo;
    }
    CloseLessonRooms(true);
    InstantiateTutorialCanvas();
    CreateOptionsDialog();
    StartCinematic(IntroducingUpgradeCardsTimeline);
    CreateSkipScreen();
    MakeProgress(2, "tut_progress_card_upgrade");
    FadeIn();
}

// Follows FirstAttack one level on: above 2 the attack is passed over, in the castle level 2 is
// opened, and in the editor, when playing, the hint for looking around is due after a delay of 5.
void TutorialManager::SecondAttack() {
    if (UserData::GetCurrentSingleLevel() > 2) {
        Preferences::Delete("single2_tut");
        SetNextStateAndNextStep(TutorialStates::DefenseSuccess, 1, "Single2_Success");
        return InitTutorial();
    }
    if (InCastle()) return OpenSingleLevel(2);
    if (!InEditor() || Database::PlayerMode != PlayerMode::SinglePlayView) return;
    if (UIManager::instance) UIManager::instance->DiappearRightside();
    CallLater("CreateViewHint", 5, [this] { CreateViewHint(); });
}

void TutorialManager::InitDefenseSuccess() {
    HideOpenChest();
    AudioManager::SetBackGroundMusic(kLessonMusic);
    if (InCastle()) return OpenDefense(PlayerMode::Edit);
    if (!InEditor()) return;
    Hide("UI Camera");
    OnTutorialEvent();
    ControlDefenseButtons(false, false, false);
    DestroyScreenSkip();
    DefenseSuccess();
    FadeIn();
}

void TutorialManager::DefenseSuccess() {
    switch (TutorialStep) {
        case 1: {
            const itemUnlockClass* trap = UserData::GetItemUnlockInfo(kLessonTrap);
            // A missing record counts as not upgraded: null and level 1 both stop here with the
            // gold counter shown, while level 2 goes on.
            if (!trap || trap->level < 2) {
                if (UIManager::instance) UIManager::instance->GoldHolder()->SetActive(true);
                return;
            }
            SetNextStep(2, "Trap1_Upgraded");
            DefenseSuccess();
            return DestroyCloneHelperPointer();
        }
        case 2:
            if (mainCameraHolder) mainCameraHolder->SetActive(false);
            StartCinematic(DefenseSuccessTimeline);
            return CreateSkipScreen();
        case 3:
            if (mainCameraHolder && mainCameraHolder->Active()) mainCameraHolder->SetActive(false);
            // The director is used right after this, so its canvas has to be there first.
            InstantiateTutorialCanvas();
            // Coming from step 2, the timeline is already set and must not start over. After a
            // return straight to step 3 it is missing, so it is set and played here.
            if (!playableDirector->HasTimeline(DefenseSuccessTimeline)) {
                playableDirector->SetTimeline(DefenseSuccessTimeline);
                playableDirector->Play();
            }
            PlayableControl(1, 13.2);
            return CreateSkipScreen();
        default: return;
    }
}

}  // namespace zorvers
