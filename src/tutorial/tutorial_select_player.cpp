#include "tutorial/tutorial_select_player.h"

#include "core/data/player_name.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "run/character_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

bool TutorialSelectPlayer::IsValidName(std::string_view name) { return IsWellFormedName(name); }

void TutorialSelectPlayer::OnCreate() {
    instance = this;
    // The panel lies on the curtain, which outlives scenes. A player sent back to the start has to reach the start's
    // own dialogs; the castle lays out a new panel when it opens again.
    Scenes::loaded.Add(this, [this](const std::string& scene) {
        if (scene != "Castle") Owner().Destroy();
    });
}

void TutorialSelectPlayer::OnStart() {
    BoyCheckedGO->SetActive(true);
    GirlCheckedGO->SetActive(false);
}

void TutorialSelectPlayer::OnClickBoySelectPlayer() {
    if (BoyCheckedGO->Active()) return;
    AudioManager::PlayClick();
    BoyCheckedGO->SetActive(true);
    GirlCheckedGO->SetActive(false);
}

void TutorialSelectPlayer::OnClickGirlSelectPlayer() {
    if (GirlCheckedGO->Active()) return;
    AudioManager::PlayClick();
    GirlCheckedGO->SetActive(true);
    BoyCheckedGO->SetActive(false);
}

void TutorialSelectPlayer::Localize() {
    // The field joins the letters only where it draws them, so its value is always the typed text.
    const std::string& typed = nameInputField->GetText();
    if (!typed.empty() && typed != originalName) originalName = typed;
    // What was said of the last name no longer holds for the one being typed.
    if (!typed.empty() && resultTextSetName->Key() != "connecting") resultTextSetName->SetTheText("");
}

void TutorialSelectPlayer::OnClickSetName() {
    AudioManager::PlayClick();
    Localize();
    if (nameInputField->GetText().empty()) return resultTextSetName->SetTranslateText("empty_name");
    if (!IsValidName(originalName)) return resultTextSetName->SetTranslateText("wrong_name");
    ChangeNameButton->interactable = false;
    resultTextSetName->SetTranslateText("connecting");
    if (BoyCheckedGO->Active())
        selectedHero = Hero::Boy;
    else if (GirlCheckedGO->Active())
        selectedHero = Hero::Girl;
    Service::Instance->SetNameAndHeroTurorial(originalName, selectedHero);
}

void TutorialSelectPlayer::OnSetNameRecieved(const std::string& error) {
    if (!instance) return;
    if (error == "none") return instance->Accepted();
    if (error == "already used") instance->Taken();
}

void TutorialSelectPlayer::Accepted() {
    Log::Info("Player name changed successfully!");
    UserData::SetPlayer(originalName);
    UserData::SetHero(selectedHero);
    // The castle behind the panel already stands with the hero it had.
    if (CharacterManager::instance) CharacterManager::instance->ShowSelectedCharacter();
    if (const Ref<TutorialManager> tutorial = TutorialManager::instance) {
        tutorial->SetNextState(TutorialStates::EndOfTutorial, "Name_Set");
        tutorial->SendAnalytics("Tutorial_Completed");
        tutorial->ProcessState();
    }
    Hide();
}

void TutorialSelectPlayer::Taken() {
    Log::Info("This name is already taken!");
    resultTextSetName->SetTranslateText("name_taken");
    ChangeNameButton->interactable = true;
}

void TutorialSelectPlayer::Hide() { Owner().SetActive(false); }

void TutorialSelectPlayer::Show() {
    if (instance) instance->_Show();
}

void TutorialSelectPlayer::_Show() { Owner().SetActive(true); }

}  // namespace zorvers
