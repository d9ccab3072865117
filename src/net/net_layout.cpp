/*
 * Builds the start-up and account dialogs in code and connects them to their components. The two
 * Build functions at the end create a canvas, add the dialog components to groups on it, and let
 * the helpers fill in their references and bind their buttons. BuildEmailLogin serves both login
 * dialogs through their common base class. Windows made with AddPopUp start inactive and appear
 * when PopUp::Show is called.
 */
#include "net/net_layout.h"

#include "core/ui/kit/kit.h"
#include "net/dialog_login.h"
#include "net/dialog_set_email.h"
#include "net/dialog_version_check.h"
#include "net/pop_up.h"
#include "net/settings_dialog_login.h"

namespace zorvers {

namespace {

using namespace kit;

const Vec2 kWideButton{340, kButtonSize.y};
constexpr float kFieldHeight = 92;
constexpr int kLongestAddress = 254;

// The operation may be a member function pointer or a callable that takes the target, like the
// hide lambda in BuildSetEmail. The button is returned so that a caller can keep it, or its
// object, for switching on and off.
template <class T, class F>
Button& Action(Object& row, Name name, Name key, Name color, T& target, F operation) {
    Button& button = TextButton(row, name, key, Sized(kWideButton), color);
    button.onClick.Bind(target, operation);
    return button;
}

Object& ButtonRow(Object& parent) { return Row(parent, "Buttons", AlongBottom(kButtonSize.y)); }

/// Two buttons that are shown together inside a row.
Object& ButtonPair(Object& row, Name name) { return Row(row, name, Sized(2 * kWideButton.x + kGap, kWideButton.y)); }

// The component sits on the frame's root, so that is the object PopUp::Show and Hide activate and
// deactivate. They animate backdrop and panel, so both must be set before the first Show. Unless
// closable is set, the frame's close button is hidden.
PopUp& AddPopUp(const DialogParts& frame, bool closable = false) {
    frame.close.Owner().SetActive(closable);
    frame.root.SetActive(false);
    auto& popUp = frame.root.Add<PopUp>();
    popUp.backdrop = frame.backdrop.Owner();
    popUp.panel = frame.panel.Owner();
    return popUp;
}

/// Leaves the title screen's logo in sight.
void Lower(const DialogParts& frame) { frame.panel.Owner().Ui().SetAnchoredPosition({0, -200}); }

// Starts 12 units above the height of a button row, so the two do not overlap when they share a
// parent.
LocalizeText& StatusLine(Object& parent) {
    return Label(parent, {}, AlongBottom(64, kButtonSize.y + 12), kBody.Sized(32).Colored(kInk));
}

InputField& AddressField(Object& step, Name name, Name placeholder, float top) {
    InputField& field = Field(step, name, placeholder, AlongTop(kFieldHeight, top, 40));
    field.characterLimit = kLongestAddress;
    return field;
}

// Takes digits only and at most ten of them. The lower limit of six is left to EmailCode, which
// has a message for it.
InputField& CodeField(Object& step, float top) {
    InputField& field = Field(step, "Code", "email_code_placeholder", At(anchor::kTop, {0, -top}, {420, kFieldHeight}));
    field.digitsOnly = true;
    field.characterLimit = 10;
    return field;
}

// The buttons for the different outcomes share one row. DialogVersionCheck::Show turns them all
// off and its callers turn on the few they need, so a button added here must also be added to the
// list in Show.
void BuildOutcomePanel(DialogVersionCheck& check) {
    using Check = DialogVersionCheck;
    const DialogParts frame = Dialog(check.Owner(), "Outcome", {}, {1240, 540}, "blue");
    check.Dialog = AddPopUp(frame);
    Lower(frame);
    check.txtHeader = frame.title;

    Object& column = Column(frame.body, "Content", Fill(), 12);
    column.Get<LineLayout>()->stretchAcross = true;
    check.txtResult = Label(column, {}, Flexible(0), kBody.Sized(42));
    check.txtUserID = Label(column, {}, Sized(0, 40), kNote);

    Object& row = Row(column, "Buttons", Sized(0, kButtonSize.y));
    check.waitSign = Picture(row, "Icons/Clock", Sized(Vec2{kButtonSize.y})).Owner();
    check.retryButton = Action(row, "Retry", "startup_retry", "green", check, &Check::OnClickRetry).Owner();
    check.messageURLButton = Action(row, "Link", "startup_link", "blue", check, &Check::OnClickURLMessage).Owner();
    check.readMessageButton = Action(row, "Read", "ok", "green", check, &Check::OnClickMessageRead).Owner();
    // A row of its own, so Details and Download are switched as one object.
    check.downloadButtons = ButtonPair(row, "Update");
    Action(*check.downloadButtons, "Details", "startup_details", "blue", check, &Check::OnCLickShowDetails);
    Action(*check.downloadButtons, "Download", "startup_download", "green", check, &Check::OnClickDownload);
    check.continueButton = Action(row, "Continue", "startup_continue", "gold", check, &Check::OnClickContinue).Owner();
    // The width counts three buttons and two gaps: 1020 units plus 2 * kGap. A fourth button alone
    // would bring it to 1360, more than the 1240 given to the frame.
    check.SupportGroup = Row(row, "Help", Sized(3 * kWideButton.x + 2 * kGap, kWideButton.y));
    Action(*check.SupportGroup, "Community", "startup_group", "blue", check, &Check::OnClickTelegramGroup);
    Action(*check.SupportGroup, "Support", "startup_support", "blue", check, &Check::OnClickSupportEmail);
    Action(*check.SupportGroup, "Login", "login", "green", check, &Check::OnClickLogin);
}

// Holds the text of an update, which is set while this window is still closed; the Details button
// of the outcome panel opens it.
void BuildUpdateDetails(DialogVersionCheck& check) {
    const DialogParts frame = Dialog(check.Owner(), "UpdateDetails", "startup_details", {1320, 940}, "purple");
    check.UpdateDetails = AddPopUp(frame, true);
    frame.close.onClick.Bind(check, &DialogVersionCheck::HideDetails);
    check.txtUpdateMsg = Label(Panel(frame.body, "Changes", Surface::Inset, Fill()), {}, Fill(30));
}

void BuildTerms(DialogVersionCheck& check) {
    const DialogParts frame = Dialog(check.Owner(), "Terms", "terms_title", {1240, 520}, "blue");
    // Not closable, so Accept is the one button here that lets the start-up go on.
    check.Terms = AddPopUp(frame);
    Lower(frame);
    // The bottom margin keeps the text clear of the button row and a gap above it.
    Label(frame.body, "terms_text", Fill({.bottom = kButtonSize.y + kGap}), kBody.Sized(42));
    Object& row = ButtonRow(frame.body);
    Action(row, "Service", "terms_service", "blue", check, &DialogVersionCheck::OnClickTerms);
    Action(row, "Privacy", "terms_privacy", "blue", check, &DialogVersionCheck::OnClickPolicies);
    Action(row, "Accept", "terms_accept", "green", check, &DialogVersionCheck::OnClickAcceptTerms);
}

// Fills in the members of EmailLogin, so whatever a subclass adds is left to the caller. The frame
// is returned for the same reason: one caller lowers it, the other binds its close button.
DialogParts BuildEmailLogin(EmailLogin& login, bool closable) {
    const DialogParts frame = Dialog(login.Owner(), "Window", "login", {1100, 590}, "blue");
    login.Dialog = AddPopUp(frame, closable);
    // Belongs to the body and not to a step, so "code_sent" stays visible after ShowCodeStep has
    // swapped the groups.
    login.txtResult = StatusLine(frame.body);

    Object& address = Group(frame.body, "EmailStep");
    login.EmailGroup = address;
    Label(address, "email_login_hint", AlongTop(130));
    login.inputFieldEmail = AddressField(address, "Email", "email_placeholder", 150);
    login.CheckEmailButton =
        Action(ButtonRow(address), "SendEmail", "email_send", "green", login, &EmailLogin::OnClickCheckEmail);

    Object& code = Group(frame.body, "CodeStep");
    login.CodeGroup = code;
    Label(code, "email_code_hint", AlongTop(130));
    login.inputFieldCode = CodeField(code, 150);
    login.CheckCodeButton = Action(ButtonRow(code), "SendCode", "login", "green", login, &EmailLogin::OnClickCheckCode);
    // Matches the state ShowCodeStep(false) would set: the address step first.
    code.SetActive(false);
    return frame;
}

// Adds no PopUp: the dialog component sits on the frame's root and is closed through its own Hide.
void BuildSetEmail(Object& screen) {
    using Set = DialogSetEmail;
    const DialogParts frame = Dialog(screen, "DialogSetEmail", "email_bind_title", {1100, 680}, "blue");
    auto& dialog = frame.root.Add<Set>();
    // Hide is static, so the lambda accepts the bound target and ignores it.
    const auto hide = [](Set&) { Set::Hide(); };
    frame.close.onClick.Bind(dialog, hide);

    Object& address = Group(frame.body, "AddressStep");
    Label(address, "email_bind_hint", AlongTop(120));
    dialog.emailInputField = AddressField(address, "Email", "email_placeholder", 135);
    // Starts one field height and one gap below the first field: 135 + 92 + kGap.
    dialog.repeatEmailInputField =
        AddressField(address, "Repeat", "email_repeat_placeholder", 135 + kFieldHeight + kGap);
    // The address and code steps each have a status line, unlike the login, where both steps share
    // one.
    dialog.result = StatusLine(address);
    dialog.SendCodeButton =
        Action(ButtonRow(address), "SendEmail", "email_send", "green", dialog, &Set::OnButtonSendEmail);

    Object& code = Group(frame.body, "CodeStep");
    Label(code, "email_code_hint", AlongTop(140, 30));
    dialog.codeInputField = CodeField(code, 200);
    dialog.codeResult = StatusLine(code);
    Object& codeButtons = ButtonRow(code);
    Action(codeButtons, "Again", "email_send_again", "blue", dialog, &Set::AgainSendCode);
    Action(codeButtons, "Verify", "email_verify", "green", dialog, &Set::VerificationCode);

    Object& confirmed = Group(frame.body, "ConfirmedStep");
    Picture(confirmed, "Icons/Tick", At(anchor::kTop, {0, -40}, {200, 200}));
    Label(confirmed, "email_bind_done", AlongTop(110, 270), kBody.Sized(44));
    Action(ButtonRow(confirmed), "Done", "ok", "green", dialog, hide);

    Object& bound = Group(frame.body, "BoundStep");
    Picture(bound, "Icons/Shield", At(anchor::kTop, {0, -10}, {160, 160}));
    Label(bound, "email_bound_to", AlongTop(80, 180));
    dialog.currentUserEmail =
        Label(Panel(bound, "Address", Surface::Inset, AlongTop(kFieldHeight, 275, 40)), {}, Fill(12));
    Action(ButtonRow(bound), "LogOut", "email_logout", "red", dialog, &Set::LogOut);

    // By position: address 0, code 1, confirmed 2, bound 3. Code that picks a step by index
    // depends on this order.
    dialog.steps = {address, code, confirmed, bound};
}

}  // namespace

void BuildStartUpDialogs() {
    Object& screen = Screen("Start-up Canvas", kDialogOrder);
    auto& check = Group(screen, "DialogVersionCheck").Add<DialogVersionCheck>();
    check.txtVersion = Label(check.Owner(), {}, At(anchor::kBottomLeft, Vec2{kMargin}, {260, 44}), kCaption.Left());
    BuildOutcomePanel(check);
    BuildUpdateDetails(check);
    BuildTerms(check);

    auto& login = Group(screen, "DialogLogin").Add<DialogLogin>();
    Lower(BuildEmailLogin(login, false));
    // Looks the row up by the name ButtonRow gives it, so renaming it there breaks this line.
    login.SignupButton = Action(*login.EmailGroup->Find("Buttons"), "NewUser", "email_new_user", "red", login,
                                &DialogLogin::OnClickCreateNewUser);
    // Created last, but moved in front of the send button in the row.
    login.SignupButton->Owner().MoveToFirst();
}

void BuildAccountDialogs() {
    // The tutorial's options open the login too, so it lies above the tutorial.
    Object& screen = Screen("Account Canvas", kTutorialOrder + 5);
    BuildSetEmail(screen);

    auto& login = Group(screen, "SettingsDialogLogin").Add<SettingsDialogLogin>();
    // Same layout with a close button, which cancels through the dialog's own handler instead of
    // hiding the window directly.
    BuildEmailLogin(login, true).close.onClick.Bind(login, &SettingsDialogLogin::OnClickCancelCode);
}

}  // namespace zorvers
