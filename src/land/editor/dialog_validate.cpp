/*
 * Shows the outcome of a validation run and leads the player out of it. A passed run opens
 * DialogValidate, whose OK button leaves only after the server's answer has cleared
 * waitForResponse. A failed one opens DialogValidateFail, whose choices go through LeaveFor to
 * another scene.
 */
#include "land/editor/dialog_validate.h"

#include "core/data/convertor.h"
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/defense_data.h"
#include "net/service.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

void DialogValidate::OnStart() { Owner().SetActive(false); }

void DialogValidate::_Show(int seconds) {
    TxtTime->SetTheText(Convertor::SecToString(seconds));
    // Set again at each showing, so that an answer to an earlier run can't open the way out for
    // this one.
    waitForResponse = true;
    AudioManager::StopBackGroundMusic();
    AudioManager::PlaySoundSingle("Victory");
    ShowProcess();
    dialogAnimator->SetTrigger("Show");
}

void DialogValidate::OnValidateResponseRecieved() {
    instance->waitForResponse = false;
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) return;
    // Only the step change depends on step 2; the pointer to the button below appears at any step
    // of the tutorial.
    if (TutorialManager::CheckStateAndStep(TutorialStates::DefenseDesign, 2))
        tutorial->SetNextStep(3, "Defense_Validated");
    tutorial->CancelCalls("JoystickHint");
    tutorial->InstantiateHelperPointer(instance->MainButton->Owner(), Vec3{-125, 0, 0}, Euler(0, 0, 90), Vec3{1});
    // This comes on top of the button's own OnButtonOK and only takes the pointer away.
    instance->MainButton->onClick.Add(tutorial, [tutorial] { tutorial->DestroyCloneHelperPointer(); });
}

void DialogValidate::OnValidateRefused() {
    instance->waitForResponse = false;
    instance->_Hide();
    DialogMessage::Show("land_not_validated", "ok", "sorry", {}, [](int) {
        Service::Instance->LeaveDefense();
        Loading::LoadScene("Castle");
    });
}

void DialogValidate::OnButtonOK() {
    // A second tap while the dialog closes would otherwise leave the land and load the castle
    // twice.
    if (IsClosing()) return;
    if (waitForResponse) return DialogMessage::Show("bad_net", "ok", "wait");
    Service::Instance->LeaveDefense();
    Loading::LoadScene("Castle");
    _Hide();
}

void DialogValidateFail::OnStart() { Owner().SetActive(false); }

void DialogValidateFail::_Show() {
    AudioManager::StopBackGroundMusic();
    AudioManager::PlaySoundSingle("Defeat");
    ShowProcess();
}

void DialogValidateFail::OnEditDefenseButton() {
    // The mode and the draft are set before the editor scene is requested; the retry button loads
    // the same scene without touching either.
    Database::PlayerMode = PlayerMode::Edit;
    DefenseData::instance->StoreDraftData(true);
    LeaveFor("DefenseEditor");
}

void DialogValidateFail::OnBackToCastleButton() {
    LeaveFor("Castle");
    Service::Instance->LeaveDefense();
}

void DialogValidateFail::LeaveFor(std::string scene) {
    Loading::RaycasterBlockerState(true);
    Loading::LoadScene(std::move(scene));
    _Hide();
}

}  // namespace zorvers
