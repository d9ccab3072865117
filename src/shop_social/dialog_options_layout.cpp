/*
 * Builds the settings dialog out of kit widgets and ties them to a DialogOptions component.
 * BuildOptionsDialog adds the component, then the other builders create each area, store
 * references in the component's fields and bind its handlers; the player's own values are filled
 * in later by Reset. The settings and about columns stand side by side on the main page, the
 * credits form a second page, and the name page hangs on the frame and starts parked.
 * BuildSettingsDialogs then adds the room info, update and rate dialogs.
 */
#include "core/data/number_format.h"
#include "core/services/localization_manager.h"
#include "core/ui/kit/kit.h"
#include "shop_social/credits_roll.h"
#include "shop_social/dialog_options.h"
#include "shop_social/settings_layout.h"

namespace zorvers {

namespace {

using namespace kit;
using Options = DialogOptions;

// Two such columns take 1380 of the dialog's 1560, so widening them eats into the 180 left for the
// frame and the space between.
constexpr float kSideWidth = 690;
constexpr float kRowHeight = 92;
constexpr float kSmallButton = 120;

struct SwitchParts {
    Toggle& toggle;
    LocalizeText& state;
};

/// An icon, what the switch is for, whether it is on, and the switch.
SwitchParts SwitchRow(Object& parent, Name name, Name icon, Name key) {
    Object& row = Panel(parent, name, Surface::Paper, Sized(kSideWidth, kRowHeight));
    MirrorWhenReadFromRight(row);
    Picture(row, icon, Around(anchor::kLeft, {56, 0}, {72, 72}));
    Label(row, key, Fill({104, 330, 8, 8}), kBody.Left());
    // Counted from the right edge, the switch covers 30 to 170 and the state text 190 to 310; the
    // label stops at 330. Widening one of them means moving the others.
    LocalizeText& state = Label(row, {}, Around(anchor::kRight, {-250, 0}, {120, 60}), kBody.Sized(32).Right());
    Toggle& toggle = Switch(row, "Switch", Around(anchor::kRight, {-100, 0}, {140, 72}));
    return {toggle, state};
}

/// A switch that is on to mute: it looks off while it is on, so that it reads as the sound does.
SwitchParts MuteRow(Object& parent, Name name, Name icon, Name key) {
    const SwitchParts parts = SwitchRow(parent, name, icon, key);
    // Exchanging the marks does not change which of them is visible, so the two lines after it set
    // the look of an untouched toggle: off, meaning not muted, shows what was the on mark. The
    // struct is const, yet its references still let the toggle be changed.
    std::swap(parts.toggle.onMark, parts.toggle.offMark);
    parts.toggle.onMark->SetActive(false);
    parts.toggle.offMark->SetActive(true);
    return parts;
}

/// Hands a switch row to the dialog's fields and the handler of its changes.
void Wire(const SwitchParts& parts, Options& options, Ref<Toggle> Options::*toggle, Ref<LocalizeText> Options::*state,
          void (Options::*changed)(bool)) {
    // The member pointers say which fields and handler the row belongs to, so one function serves
    // all five switches. The handler has to take the new value as a bool.
    options.*toggle = parts.toggle;
    options.*state = parts.state;
    parts.toggle.onValueChanged.Bind(options, changed);
}

Object& SideColumn(Object& parent, Name name, Vec2 anchor) {
    Object& column = Column(parent, name, At(anchor, {}, {kSideWidth, 750}), kGap);
    return column;
}

void BuildNameRow(Object& main, Options& options) {
    Object& row = Panel(main, "Name", Surface::Inset, Sized(kSideWidth, 112));
    MirrorWhenReadFromRight(row);
    Label(row, "player_name", Around(anchor::kLeft, {130, 0}, {220, 60}), kBody.Left());
    Button& rename = TextButton(row, "ChangeName", {}, Around(anchor::kRight, {-230, 0}, {420, kRowHeight}), "blue");
    Picture(rename.Owner(), "Options/Pen", Around(anchor::kLeft, {44, 4}, {56, 56}));
    options.changeNameButtonText = LabelOf(rename);
    // Makes room for the pen: the caption is 420 - 110 = 310 wide and moved 30 to the right, so it
    // starts 85 from the button's left edge, past the pen, which ends at 72.
    options.changeNameButtonText->Owner().Ui().SetSizeDelta({-110, -30});
    options.changeNameButtonText->Owner().Ui().SetAnchoredPosition({30, 4});
    rename.onClick.Bind(options, &Options::OnClickTutorialChangeName);
}

void BuildLanguages(Object& main, Options& options) {
    Object& section = Panel(main, "Language", Surface::Inset, Sized(kSideWidth, 196));
    // The whole section is kept, so that OnStart can take away the choice of language together
    // with its heading.
    options.LanguageButtonGO = section;
    MirrorWhenReadFromRight(section);
    Picture(section, "Options/Language", Around(anchor::kTopLeft, {56, -46}, {64, 64}));
    Label(section, "language", At(anchor::kTopLeft, {100, -14}, {260, 64}), kBody.Left());
    options.LanguageButtonText = Label(section, {}, At(anchor::kTopRight, {-30, -14}, {280, 64}), kBody.Right());
    Object& buttons = Row(section, "Buttons", AlongBottom(kRowHeight, 16, 20));
    // The index of a name is also the number handed to OnLanguageSelect and compared with the
    // current language in RefreshLanguage. A new language has to take the same place here as in
    // the enum, and kLanguageCount must grow with it.
    constexpr std::array<std::string_view, Options::kLanguageCount> kOwnNames{"English", "فارسی", "العربية"};
    for (int i = 0; i < Options::kLanguageCount; ++i) {
        Button& button = TextButton(buttons, fmt::format("Language{}", i), {}, Sized(200, kRowHeight), "green");
        // Each in its own script whatever the player reads; the names must not be taken for keys.
        if (i == 0)
            LabelOf(button).SetTheText(kOwnNames[i]);
        else
            LabelOf(button).SetKeepValueText(kOwnNames[i]);
        button.onClick.Bind(options, &Options::OnLanguageSelect, i);
        options.LanguageButtons[i] = button;
    }
}

// The rows add up to 112 + 92 + 92 + 196 + 100 = 592 of the column's 750, which leaves 158 for the
// four gaps; another switch of 92 would leave 66 for five.
void BuildMainSettings(Object& page, Options& options) {
    Object& main = SideColumn(page, "MainSetting", anchor::kTopLeft);
    options.MainSettingGO = main;
    BuildNameRow(main, options);
    Wire(MuteRow(main, "Music", "Options/Music", "music"), options, &Options::musicToggle, &Options::musicToggleText,
         &Options::OnClickMusic);
    Wire(MuteRow(main, "Sound", "Options/Sound", "sound"), options, &Options::audioToggle, &Options::audioToggleText,
         &Options::OnClickAudio);
    BuildLanguages(main, options);
    TextButton(main, "More", "more_settings", Sized(420, 100), "blue")
        .onClick.Bind(options, &Options::MoreSetting, true);
}

void BuildMoreSettings(Object& page, Options& options) {
    Object& more = SideColumn(page, "MoreSetting", anchor::kTopLeft);
    options.MoreSettingGO = more;
    Wire(SwitchRow(more, "Vibrate", "Options/Vibrate", "vibration"), options, &Options::vibrateToggle,
         &Options::vibrateToggleText, &Options::OnClickVibrate);
    Wire(SwitchRow(more, "Notification", "Options/Bell", "notifications"), options, &Options::notificationToggle,
         &Options::notificationToggleText, &Options::OnClickNotification);
    Wire(SwitchRow(more, "FloatingJoystick", "Options/Joystick", "floating_joystick"), options,
         &Options::floatingJoystickToggle, &Options::floatingJoystickToggleText, &Options::OnClickFloatingJoystick);

    Object& mail = Panel(more, "Email", Surface::Inset, Sized(kSideWidth, 112));
    MirrorWhenReadFromRight(mail);
    Picture(mail, "Options/Mail", Around(anchor::kLeft, {56, 0}, {72, 72}));
    options.setMail = Switch(mail, "State", Around(anchor::kLeft, {180, 0}, {110, 56}));
    // This switch only reports: HasUseEmail sets it from the stored preference, and a touch must
    // not make it claim a binding that does not exist.
    options.setMail->interactable = false;
    options.setMail->dimsWhenOff = false;
    options.setMailText = Label(mail, {}, Fill({250, 250, 10, 10}), kBody.Sized(30).Left());
    TextButton(mail, "EmailButton", "email_button", Around(anchor::kRight, {-120, 0}, {210, kRowHeight}), "green")
        .onClick.Bind(options, &Options::OnClickEmail);

    Object& buttons = Row(more, "Buttons", Sized(kSideWidth, 100));
    TextButton(buttons, "Back", "back", Sized(210, 100), "blue").onClick.Bind(options, &Options::MoreSetting, false);
    TextButton(buttons, "Login", "login", Sized(210, 100), "blue").onClick.Bind(options, &Options::OnClickLogin);
    Button& reset = TextButton(buttons, "ResetGame", "reset_game", Sized(230, 100), "red");
    reset.onClick.Bind(options, &Options::ResetGame);
    options.ResetGameButton = reset.Owner();
}

// Of the 150 by 130 face the icon keeps 74 by 54 at the top, since 130 - 10 - 66 = 54. The caption
// takes the lowest 62, which leaves 4 between them.
Button& LinkButton(Object& row, Name name, Name icon, Name key, Name color = "blue") {
    Button& button = IconButton(row, name, icon, Sized(150, 130), color, key);
    // Their names run to two words in every language, too long for one line at a size that reads on a small screen:
    // each may take a second line under a smaller icon.
    Put(*button.Owner().Find("Icon"), Fill({38, 38, 10, 66}));
    LocalizeText& caption = LabelOf(button);
    Put(caption.Owner(), AlongBottom(62, 6, 6));
    caption.wraps = true;
    caption.fontSize = 26;
    caption.lineSpacing = 0.8f;
    return button;
}

void BuildAbout(Object& page, Options& options) {
    Object& about = SideColumn(page, "About", anchor::kTopRight);
    Object& logos = Row(about, "Logos", Sized(kSideWidth, 250), 2 * kGap);
    options.ImgGameLogo = Picture(logos, "Logos/Game/English", Sized(500, 220));
    options.ImgPublisherLogo = Picture(logos, "Logos/Publisher/Sorrimet", Sized(170, 170));

    Object& code = Panel(about, "LandCode", Surface::Inset, Sized(kSideWidth, 84));
    options.TxtLandCode = Label(code, {}, Fill({20, 20, 8, 8}), kBody);

    Object& links = Row(about, "Links", Sized(kSideWidth, 130));
    LinkButton(links, "Privacy", "Icons/Shield", "privacy").onClick.Bind(options, &Options::OnClickPolicies);
    LinkButton(links, "Terms", "Options/Scroll", "terms").onClick.Bind(options, &Options::OnClickTerms);
    LinkButton(links, "MoreGames", "Options/Games", "more_games").onClick.Bind(options, &Options::OnClickMoreGames);
    LinkButton(links, "Credits", "Options/Credits", "credits", "gold")
        .onClick.Bind(options, &Options::OnClickOptionsModifierd, 1);

    Object& social = Group(about, "Social", Sized(kSideWidth, kSmallButton));
    // The studio's and the publisher's rows fill the same group, one upon the other, so only one
    // may be active. OnStart decides which; until then the publisher's is hidden.
    Object& studio = Row(social, "Studio", Fill());
    options.OmvariSocialStuff = studio;
    // The return type has to be spelled out as a reference; a deduced one would drop it, and Bind
    // would not reach the button's own event.
    const auto add = [](Object& row, Name name, Name icon) -> Event<>& {
        return IconButton(row, name, icon, Sized(kSmallButton, kSmallButton), "blue").onClick;
    };
    add(studio, "Twitter", "Options/Bird").Bind(options, &Options::OnClickTwitter);
    add(studio, "Instagram", "Options/Camera").Bind(options, &Options::OnClickInstagram);
    add(studio, "Telegram", "Options/Plane").Bind(options, &Options::OnClickTelegram);
    Object& publisher = Row(social, "Publisher", Fill());
    options.FenwaldSocialStuff = publisher;
    add(publisher, "Twitter", "Options/Bird").Bind(options, &Options::OnClickTwitter);
    add(publisher, "Facebook", "Options/Thumb").Bind(options, &Options::OnClickFacebook);
    add(publisher, "Youtube", "Options/Play").Bind(options, &Options::OnClickYoutube);
    publisher.SetActive(false);
}

void BuildCredits(Object& page, Options& options) {
    Object& window = Panel(page, "Window", Surface::Inset, Fill());
    window.Add<Mask>();
    // The logo's 264, five pairs of 60 + 50 = 550, the last logo's 220 and eleven gaps of 36 = 396
    // make 1430 of the 1500. A sixth pair adds 110 and two gaps, 182 in all, and would need a
    // taller column.
    Object& content = Column(window, "Content", At(anchor::kTop, {}, {1300, 1500}), 36);
    Picture(content, "Logos/Game/" + std::string{NameOf(LocalizationManager::GetCurrentLanguage())}, Sized(600, 264));
    for (const Name line : {"credits_design", "credits_code", "credits_art", "credits_sound", "credits_thanks"}) {
        Label(content, line, Sized(1200, 60), kHeading.Sized(48));
        // Each key has a partner that ends in _by: credits_art is followed by credits_art_by, and
        // a new entry needs both.
        Label(content, std::string{line} + "_by", Sized(1200, 50), kBody);
    }
    Picture(content, "Logos/Publisher/Sorrimet", Sized(220, 220));
    auto& roll = window.Add<CreditsRoll>();
    roll.content = content;
    options.CreditsAnimator = roll;
    TapArea(window, "Restart").onClick.Bind(options, &Options::CreditsAnimResetOnClick);
}

void BuildNamePage(Object& panel, Options& options) {
    Object& page = Panel(panel, "ChangeName", Surface::Frame, Fill());
    options.ChangeNameDialog = page;
    // OnClickBack parks just the pages in this list, so another sliding page has to be added to
    // it.
    options.dynamicRectTransform = {page};
    Ribbon(page, "change_name", Around(anchor::kTop, {0, -18}, {820, 124}), "blue");
    CloseButton(page, Around(anchor::kTopRight, {-34, -30}, {92, 92})).onClick.Bind(options, [](Options& dialog) {
        dialog.RectTransformSetPos(*dialog.ChangeNameDialog);
    });

    Object& body = Group(page, "Body", Fill({200, 200, 170, 80}));
    Label(body, "name_hint", AlongTop(110), kBody);
    InputField& field = Field(body, "NameInput", {}, AlongTop(100, 130, 90));
    field.characterLimit = 16;
    field.onEndEdit.Bind(options, &Options::Localize);
    options.nameInputField = field;
    // Reset writes the present name here, so it serves as a hint while the field itself starts
    // empty.
    options.InputHolder = field.placeholder->Get<LocalizeText>();
    options.resultTextSetName = Label(body, {}, AlongTop(64, 250), kBody.Colored(kRed));

    const PriceButtonParts confirm =
        PriceButton(body, "SetName", "set_name", "Icons/Gem", At(anchor::kBottom, {0, 10}, {380, 130}));
    confirm.button.onClick.Bind(options, &Options::OnClickSetName);
    // The price is written once, from the cost set in the constructor; changing ChangeNameCostGem
    // later would not alter the text.
    confirm.price.SetTheText(GroupedNumber(options.ChangeNameCostGem));
    options.ButtonSetNameText = confirm.label;
    options.GemGroupButtonSetName = confirm.icon.Owner().Parent();
    // Must agree with kPageAway. The page has to start parked because Reset leaves the sliding
    // pages alone while a tutorial runs.
    page.Ui().SetAnchoredPosition({0, -1500});
    page.SetActive(false);
}

}  // namespace

void BuildOptionsDialog(Object& pages) {
    const DialogParts frame = Dialog(pages, "DialogOptions", "options_title", {1560, 900}, "blue");
    // Comes before the builders, which write into this component and bind to it.
    auto& options = frame.Add<Options>();
    frame.close.onClick.Bind(options, &Options::_hide);

    Object& main = Group(frame.body, "MainPage");
    BuildMainSettings(main, options);
    BuildMoreSettings(main, options);
    BuildAbout(main, options);
    // The settings stand first in reading order, the game's own links after them.
    MirrorWhenReadFromRight(main);
    Object& credits = Group(frame.body, "CreditsPage");
    BuildCredits(credits, options);
    // Order matters: OnClickOptionsModifierd and _hide take index 0 as the main page, and the
    // credits button asks for index 1.
    options.OptionsGO = {main, credits};
    BuildNamePage(frame.panel.Owner(), options);
}

void BuildSettingsDialogs(Object& pages) {
    BuildOptionsDialog(pages);
    BuildRoomInfoDialog(pages);
    BuildUpdateChangesDialog(pages);
    BuildRateDialog(pages);
}

}  // namespace zorvers
