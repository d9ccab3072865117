#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/enums.h"
#include "core/ui/dialog_base.h"
#include "platform/scene/object.h"

namespace zorvers {

class Button;
class CreditsRoll;
class Image;
class InputField;
class LocalizeText;
class Toggle;

/// The player's settings. Each switch writes the preference of whoever reads it; the dialog keeps none of its own.
class DialogOptions : public DialogBase {
public:
    static inline Ref<DialogOptions> instance;
    static constexpr int kLanguageCount = 3;
    /// A new player's name, which may be changed once for nothing.
    static constexpr std::string_view kGuestName = "Guest";

    /// On means muted for these two, on means on for the others.
    Ref<Toggle> musicToggle, audioToggle, vibrateToggle, notificationToggle, floatingJoystickToggle;
    Ref<LocalizeText> musicToggleText, audioToggleText, vibrateToggleText, notificationToggleText,
        floatingJoystickToggleText;

    /// Shows whether an e-mail address is bound.
    Ref<Toggle> setMail;
    Ref<LocalizeText> setMailText;
    Ref<Object> ResetGameButton;

    /// The name page.
    Ref<Object> ChangeNameDialog;
    Ref<LocalizeText> changeNameButtonText, InputHolder, resultTextSetName, ButtonSetNameText;
    Ref<InputField> nameInputField;
    Ref<Object> GemGroupButtonSetName;

    /// The first is the main page.
    std::vector<Ref<Object>> OptionsGO;
    /// Pages that slide in over the others.
    std::vector<Ref<Object>> dynamicRectTransform;
    Ref<Object> MainSettingGO, MoreSettingGO;

    Ref<Object> LanguageButtonGO;
    std::array<Ref<Button>, kLanguageCount> LanguageButtons;
    Ref<LocalizeText> LanguageButtonText;

    Ref<CreditsRoll> CreditsAnimator;
    Ref<Image> ImgPublisherLogo, ImgGameLogo;
    Ref<LocalizeText> TxtLandCode;
    /// The studio's and the publisher's links.
    Ref<Object> OmvariSocialStuff, FenwaldSocialStuff;

    int ChangeNameCostGem;
    std::string originalName;
    bool moreSetting = false;
    /// A rename was sent and has not been answered.
    bool renaming = false;
    int languageIndex = 0;

    DialogOptions();

    /// The words, and the player's land code in green.
    static std::string LandCodeLine();

    static void Show();
    static void Hide();
    static void OnSetNameRecieved(const std::string& error);
    /// Letters, then blanks and digits, then letters again.
    static bool IsValidName(const std::string& name);
    /// Forgets everything stored on the device, the account with it, and quits.
    static void WipeDevice();

    void _Show();
    void _hide();
    /// Opens the copy that the tutorial keeps, which shows less.
    void TutorialReset();

    void OnClickMusic(bool isMute);
    void OnClickAudio(bool isMute);
    void OnClickVibrate(bool isOn);
    void OnClickNotification(bool isOn);
    void OnClickFloatingJoystick(bool isOn);

    void MoreSetting(bool state);
    void OnClickOptionsModifierd(int index);
    void RectTransformSetPosToZero(Object& page);
    void RectTransformSetPos(Object& page);
    void OnClickBack();
    void CreditsAnimResetOnClick();

    void OnClickTutorialChangeName();
    /// Takes what was typed, once the typing ends.
    void Localize(const std::string& typed);
    void OnClickSetName();

    void OnLanguageSelect(int index);
    void ResetGame();
    void OnClickEmail();
    void OnClickLogin();

    void OpenURL(const std::string& address);
    void OnClickPolicies();
    void OnClickTerms();
    void OnClickMoreGames();
    void OnClickTwitter();
    void OnClickFacebook();
    void OnClickYoutube();
    void OnClickInstagram();
    void OnClickTelegram();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Reset();
    void RefreshSounds();
    void RefreshSwitches();
    void RefreshLanguage();
    void HasUseEmail();
    void ShowNamePrice(bool shown);
    void _OnSetNameRecieved(const std::string& error);
    void SetLanguage();

    /// Where the confirm button's label stands while the price is shown.
    std::optional<std::array<Vec2, 5>> captionRect;
    float captionSize = 0;
};

}  // namespace zorvers
