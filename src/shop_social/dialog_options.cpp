/*
 * Opens, refreshes and closes the settings dialog. An opening through _Show runs Reset, which
 * reads the stored sound, vibration, notification, joystick, name, mail and language state into
 * the widgets before ShowProcess brings the dialog up. Each switch handler writes its value back
 * at once, sets the on or off label and clicks; the refresh methods call the same handlers, so
 * that widget, label and store agree. Pages in OptionsGO replace one another, while those in
 * dynamicRectTransform are moved in over them and parked away. The static calls reach the dialog
 * through instance.
 */
#include "shop_social/dialog_options.h"

#include <fmt/format.h>

#include "castle/castle.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "core/services/local_notification_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "rules/formulas.h"
#include "shop_social/credits_roll.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

/// Where a closed sub-page waits, below the screen.
constexpr Vec2 kPageAway{0, -1500};

void Click() { AudioManager::PlaySoundSingle("Click"); }

/// "on" or "off"; the label of a switch is set whatever state it had.
void Label(LocalizeText& text, bool on) { text.SetTranslateText(on ? "on" : "off"); }

}  // namespace

DialogOptions::DialogOptions() : ChangeNameCostGem(rules::kRenameGems) {}

void DialogOptions::OnCreate() { instance = this; }

void DialogOptions::OnStart() {
    Owner().SetActive(false);
    const bool publisher = BuildSettings::IsPublisherStore();
    FenwaldSocialStuff->SetActive(publisher);
    OmvariSocialStuff->SetActive(!publisher);
    LanguageButtonGO->SetActive(!publisher);
    ImgPublisherLogo->sprite = Sprite::Load(publisher ? "Logos/Publisher/Fenwald" : "Logos/Publisher/Sorrimet");
    ImgGameLogo->sprite = Sprite::Load("Logos/Game/" + std::string{NameOf(LocalizationManager::GetCurrentLanguage())});
}

void DialogOptions::OnUpdate() {
    if (BackPressed()) DialogBase::_Hide();
}

void DialogOptions::Show() {
    if (instance) instance->_Show();
}

// An inactive dialog is left alone. With the credits open this only goes back to the main page, as
// _hide does.
void DialogOptions::Hide() {
    if (instance && instance->Owner().Active()) instance->_hide();
}

void DialogOptions::_Show() {
    Reset();
    ShowProcess();
}

void DialogOptions::Reset() {
    MoreSetting(false);
    RefreshSounds();
    OnClickOptionsModifierd(0);
    RefreshSwitches();

    originalName = UserData::GetPlayerName();
    changeNameButtonText->SetKeepValueText(originalName);
    InputHolder->SetKeepValueText(originalName);
    nameInputField->SetText("");
    resultTextSetName->SetTheText("");
    // A request whose answer never came must not keep the confirm button dead after the dialog is
    // opened again.
    renaming = false;
    ShowNamePrice(originalName != kGuestName);

    HasUseEmail();
    RefreshLanguage();
    TxtLandCode->SetTheText(LandCodeLine());
    // The tutorial leaves its pages where they are.
    if (!TutorialManager::instance) OnClickBack();
}

std::string DialogOptions::LandCodeLine() {
    return fmt::format("{}  <color=#2CDB00FF>Land{}</color>", LocalizationManager::GetLocalizedValue("share"),
                       UserData::GetLandCode());
}

void DialogOptions::RefreshSounds() {
    musicToggle->SetOn(AudioManager::IsMusicMute());
    audioToggle->SetOn(AudioManager::IsAudioMute());
    OnClickMusic(musicToggle->IsOn());
    OnClickAudio(audioToggle->IsOn());
}

void DialogOptions::RefreshSwitches() {
    // With nothing stored yet, vibration counts as on and the floating joystick as off.
    vibrateToggle->SetOn(Preferences::GetInt("vibrate", 1) == 1);
    OnClickVibrate(vibrateToggle->IsOn());
    notificationToggle->SetOn(LocalNotificationManager::ShowNotification());
    OnClickNotification(notificationToggle->IsOn());
    floatingJoystickToggle->SetOn(Preferences::GetInt("floating_joystick", 0) == 1);
    OnClickFloatingJoystick(floatingJoystickToggle->IsOn());
}

void DialogOptions::RefreshLanguage() {
    // The language's number is used as a button index, so LanguageButtons must stand in the order
    // of the language enum. With number 1 in use, buttons 0 and 2 can be pressed and button 1
    // cannot.
    const int current = static_cast<int>(LocalizationManager::GetCurrentLanguage());
    LanguageButtonText->SetTranslateText(NameOf(LocalizationManager::GetCurrentLanguage()));
    for (int i = 0; i < kLanguageCount; ++i) LanguageButtons[i]->interactable = i != current;
}

void DialogOptions::ShowNamePrice(bool shown) {
    GemGroupButtonSetName->SetActive(shown);
    UiRect& rect = ButtonSetNameText->Owner().Ui();
    // The first call records how the layout placed the label, and later calls reuse that record.
    // Reading the rect each time would pick up the enlarged form left by an earlier call without a
    // price.
    if (!captionRect) {
        captionRect = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
        captionSize = ButtonSetNameText->fontSize;
    }
    const auto& [min, max, pivot, position, delta] = *captionRect;
    // Without a price the label takes the whole face of the button.
    if (shown)
        rect.Set(min, max, pivot, position, delta);
    else
        rect.Set({0, 0}, {1, 1}, Vec2{0.5f}, {0, position.y / 2}, {delta.x, -40});
    ButtonSetNameText->alignment = shown ? anchor::kTop : anchor::kCenter;
    // Scaled from the recorded size, not the present one: a size of 40 becomes 60 on each call
    // without a price, instead of 60 and then 90.
    ButtonSetNameText->fontSize = shown ? captionSize : captionSize * 1.5f;
}

// Refreshes less than Reset: name, price, vibration and notification stay as they are, and the
// mail mark is simply set to on. The sliding pages are parked whether or not a tutorial runs.
void DialogOptions::TutorialReset() {
    RefreshSounds();
    floatingJoystickToggle->SetOn(Preferences::GetInt("floating_joystick", 0) == 1);
    OnClickFloatingJoystick(floatingJoystickToggle->IsOn());
    setMail->SetOn(true);
    OnClickBack();
    RefreshLanguage();
    ShowProcess();
}

// Works as a step back. With the credits open, the first call returns to the main page and the
// second closes the dialog. Pages in dynamicRectTransform are not looked at; they need
// OnClickBack.
void DialogOptions::_hide() {
    for (std::size_t i = 1; i < OptionsGO.size(); ++i) {
        if (!OptionsGO[i]->Active()) continue;
        OptionsGO[0]->SetActive(true);
        OptionsGO[i]->SetActive(false);
        return;
    }
    OptionsGO[0]->SetActive(true);
    DialogBase::_Hide();
}

void DialogOptions::OnClickMusic(bool isMute) {
    AudioManager::SetMusicToMute(isMute);
    Label(*musicToggleText, !isMute);
    Click();
}

void DialogOptions::OnClickAudio(bool isMute) {
    AudioManager::SetAudioToMute(isMute);
    Label(*audioToggleText, !isMute);
    Click();
}

void DialogOptions::OnClickVibrate(bool isOn) {
    Preferences::SetInt("vibrate", isOn ? 1 : 0);
    Label(*vibrateToggleText, isOn);
    Click();
}

void DialogOptions::OnClickNotification(bool isOn) {
    LocalNotificationManager::SetShowNotification(isOn);
    Label(*notificationToggleText, isOn);
    Click();
}

void DialogOptions::OnClickFloatingJoystick(bool isOn) {
    Preferences::SetInt("floating_joystick", isOn ? 1 : 0);
    Label(*floatingJoystickToggleText, isOn);
    Click();
}

void DialogOptions::MoreSetting(bool state) {
    moreSetting = state;
    MoreSettingGO->SetActive(state);
    MainSettingGO->SetActive(!state);
}

// Shows the page with this index and hides the rest; an index outside the list hides them all.
// Choosing a page other than the main one also restarts the credits.
void DialogOptions::OnClickOptionsModifierd(int index) {
    for (std::size_t i = 0; i < OptionsGO.size(); ++i) OptionsGO[i]->SetActive(static_cast<int>(i) == index);
    if (index != 0) CreditsAnimResetOnClick();
}

void DialogOptions::RectTransformSetPosToZero(Object& page) {
    page.Ui().SetAnchoredPosition({});
    page.SetActive(true);
}

void DialogOptions::RectTransformSetPos(Object& page) {
    page.Ui().SetAnchoredPosition(kPageAway);
    // Away from the screen it must not take touches or keys either.
    page.SetActive(false);
}

void DialogOptions::OnClickBack() {
    for (const Ref<Object>& page : dynamicRectTransform) RectTransformSetPos(*page);
}

void DialogOptions::CreditsAnimResetOnClick() { CreditsAnimator->Restart(); }

// The mail counts as bound when the key exists, whatever it holds. The button that resets the game
// is offered only while nothing is bound.
void DialogOptions::HasUseEmail() {
    const bool bound = Preferences::Has("mail");
    setMail->SetOn(bound);
    setMailText->SetTranslateText(bound ? "connected_email" : "disconnected_email");
    ResetGameButton->SetActive(!bound);
}

}  // namespace zorvers
