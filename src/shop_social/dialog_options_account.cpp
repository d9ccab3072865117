/*
 * Handles the account side of the settings: renaming, changing the language, wiping the device,
 * and the ways to the mail and login dialogs. A rename runs from the name field through
 * OnClickSetName to the service, and its answer comes back by OnSetNameRecieved; originalName
 * carries the wanted name between the two, and gems are taken only on the answer. Language and
 * reset wait for a yes in a message box before they act.
 */
#include "core/data/player_name.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/dialog_set_email.h"
#include "net/service.h"
#include "net/settings_dialog_login.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "shop_social/dialog_options.h"
#include "shop_social/shop.h"

namespace zorvers {

bool DialogOptions::IsValidName(const std::string& name) { return IsWellFormedName(name); }

void DialogOptions::OnClickTutorialChangeName() { RectTransformSetPosToZero(*ChangeNameDialog); }

void DialogOptions::Localize(const std::string& typed) {
    // The field shapes what it draws by itself; the name keeps the letters as they were typed.
    if (!typed.empty() && typed != originalName) originalName = typed;
}

void DialogOptions::OnClickSetName() {
    AudioManager::PlaySoundSingle("Click");
    // A second tap before the answer would pay twice.
    if (renaming) return;
    Localize(nameInputField->GetText());
    // Localize ignores empty text and leaves the old name in originalName, so the field itself
    // must be tested, or that old name would be sent.
    if (nameInputField->GetText().empty()) return resultTextSetName->SetTranslateText("empty_name");
    if (!IsValidName(originalName)) return resultTextSetName->SetTranslateText("wrong_name");
    // With a cost of 50, a player holding 49 gems is sent to the shop and one holding 50 goes on;
    // a guest passes with none.
    if (UserData::GetPlayerName() != kGuestName && UserData::GetPlayerGem() < ChangeNameCostGem) {
        DialogBase::_Hide();
        return Shop::Show(ShopItemGroup::Gem);
    }
    resultTextSetName->SetTranslateText("connecting");
    // Set before the call, so that an answer arriving while SetName still runs can clear it for
    // good.
    renaming = true;
    Service::Instance->SetName(originalName);
}

void DialogOptions::OnSetNameRecieved(const std::string& error) {
    if (instance) instance->_OnSetNameRecieved(error);
}

void DialogOptions::_OnSetNameRecieved(const std::string& error) {
    renaming = false;
    if (error == "already used") {
        Log::Info("This name is already taken!");
        return resultTextSetName->SetTranslateText("name_taken");
    }
    Log::Info("Player name changed successfully!");
    // Must be read before SetPlayer stores the new name; afterwards a guest would look like a
    // named player and be charged for the free rename.
    const bool paid = UserData::GetPlayerName() != kGuestName;
    UserData::SetPlayer(originalName);
    changeNameButtonText->SetKeepValueText(originalName);
    if (paid) {
        UserData::Gem.ChangeDelta(-ChangeNameCostGem);
        Analytics::SinkEvent("Gem", ChangeNameCostGem, ResourceType::Buy, "Change Name");
    }
    OnClickBack();
    Hide();
}

void DialogOptions::OnLanguageSelect(int index) {
    languageIndex = index;
    // Buttons count from 0 in the order of the list, so 0 is yes. The chosen index waits in
    // languageIndex until then.
    const auto answer = [this](int button) {
        if (button == 0) SetLanguage();
    };
    DialogMessage::Show("change_lang", "yes,no", "sure", {}, answer, "green,red");
    AudioManager::PlaySoundSingle("Click");
}

void DialogOptions::SetLanguage() {
    if (LocalizationManager::instance) LocalizationManager::instance->SetLanguage(languageIndex);
}

void DialogOptions::WipeDevice() {
    Preferences::DeleteAll();
    ProtectedStore::DeleteAll();
    Engine::Quit();
}

void DialogOptions::ResetGame() {
    const auto answer = [](int button) {
        if (button == 0) WipeDevice();
    };
    DialogMessage::Show("reset_game_warning", "yes,no", "sure", {}, answer, "red,green");
    AudioManager::PlaySoundSingle("Click");
}

void DialogOptions::OnClickEmail() {
    AudioManager::PlaySoundSingle("Click");
    if (DialogSetEmail::instance) DialogSetEmail::Show();
}

void DialogOptions::OnClickLogin() {
    AudioManager::PlaySoundSingle("Click");
    // Checked before hiding, so that the settings stay open when there is no login dialog to
    // replace them.
    if (!SettingsDialogLogin::instance) return;
    DialogBase::_Hide();
    SettingsDialogLogin::instance->Show();
}

}  // namespace zorvers
