#include "tutorial/tutorial_select_player.h"

#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

/// A letter of any script, in the blocks where names are written.
bool IsLetter(char32_t ch) {
    const auto in = [ch](char32_t first, char32_t last) { return ch >= first && ch <= last; };
    if (in('a', 'z') || in('A', 'Z')) return true;
    if (ch < 0x80) return false;
    if (in(0xC0, 0x24F)) return ch != 0xD7 && ch != 0xF7;
    return in(0x370, 0x3FF) || in(0x400, 0x52F) || in(0x5D0, 0x5EA) || in(0x620, 0x64A) || in(0x66E, 0x66F) ||
           in(0x671, 0x6D3) || ch == 0x6D5 || in(0x6E5, 0x6E6) || in(0x6EE, 0x6EF) || in(0x6FA, 0x6FC) || ch == 0x6FF ||
           in(0x750, 0x77F) || in(0x8A0, 0x8C9) || in(0x3041, 0x30FF) || in(0x4E00, 0x9FFF) || in(0xAC00, 0xD7A3) ||
           in(0xFB50, 0xFBB1) || in(0xFBD3, 0xFD3D) || in(0xFE70, 0xFEFC);
}

/// A space, an ASCII digit or an Extended Arabic-Indic digit.
bool IsSpaceOrDigit(char32_t ch) { return ch == ' ' || (ch >= '0' && ch <= '9') || (ch >= 0x6F0 && ch <= 0x6F9); }

}  // namespace

bool TutorialSelectPlayer::IsValidName(std::string_view name) {
    const std::u32string codes = DecodeUtf8(name);
    std::size_t at = 0;
    while (at < codes.size() && IsLetter(codes[at])) ++at;
    if (at == 0) return false;
    while (at < codes.size() && IsSpaceOrDigit(codes[at])) ++at;
    while (at < codes.size() && IsLetter(codes[at])) ++at;
    return at == codes.size();
}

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
