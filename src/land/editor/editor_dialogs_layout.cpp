/*
 * Builds the land information popup and the two dialogs that end a validation run. Each builder
 * makes the frame, adds the component that drives it, fills the body with widgets, and hands the
 * component references to those it changes later. The buttons are bound to the component's methods
 * here, so a new widget needs both its place in the body and its field or binding.
 */
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "land/editor/dialog_validate.h"
#include "land/editor/editor_layout.h"
#include "land/popup_land_info.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"

namespace zorvers {

using namespace kit;

void BuildLandInfoPopup(Object& screen) {
    // The tap area is the root of the popup and carries its component, so a tap beside the card
    // closes it just as the close button does.
    Button& outside = TapArea(screen, "PopupLandInfo");
    auto& popup = outside.Owner().Add<PopupLandInfo>();
    outside.onClick.Bind(popup, &PopupLandInfo::_Hide);

    // It stands in the lower left of the window, which is the part that sharing takes a picture of.
    const DialogParts frame = Dialog(outside.Owner(), "Card", "land_info_title", {860, 690}, "purple");
    frame.backdrop.color = kBlack.WithAlpha(0.3f);
    Put(frame.panel.Owner(), At(anchor::kBottomLeft, {240, 110}, {860, 690}));
    // The card lies inside the tap area that closes the popup, so it gets a pointer handler of its
    // own.
    frame.panel.Owner().Add<PointerTrigger>();
    frame.close.onClick.Bind(popup, &PopupLandInfo::_Hide);

    Object& body = frame.body;
    Panel(body, "Portrait", Surface::Tile, At(anchor::kTopLeft, {}, {170, 170}), kBlue);
    // Inset by 8 in the 170 wide tile: 8 + 154 + 8 = 170. In height 8 + 150 leaves 12 below.
    popup.Avatar = Picture(body, {}, At(anchor::kTopLeft, {8, -8}, {154, 150}));
    popup.TxtWizardTitle = Label(body, "land_info_code", At(anchor::kTopLeft, {196, -14}, {320, 50}), kBody.Left());
    popup.TxtCode = Label(body, {}, At(anchor::kTopLeft, {196, -70}, {330, 76}), kTitle.Left());
    popup.ImgStamp = Picture(body, "UI/Stamp", At(anchor::kTopRight, {0, 0}, {220, 160}).PivotCentered());
    // The pivot is at the centre, so the stamp tilts in place, and the state text tilts with it as
    // its child.
    popup.ImgStamp->Owner().SetLocalEuler({0, 0, 10});
    popup.TxtState = Label(popup.ImgStamp->Owner(), {}, Fill(30), kBody.Sized(44));

    // The rows are 70 high and start 80 apart, at 188, 268 and 348, which leaves gaps of 10.
    popup.TxtBait = StatRow(body, "Icons/Gold", "land_info_bait", AlongTop(70, 188)).value;
    popup.TxtTime = StatRow(body, "Icons/Clock", "land_info_time", AlongTop(70, 268)).value;
    popup.TxtDeathRate = StatRow(body, "Icons/Dead", "land_info_deaths", AlongTop(70, 348)).value;
    Button& share = TextButton(body, "ShareButton", "land_info_share", At(anchor::kBottom, {}, {360, 104}), "blue");
    share.onClick.Bind(popup, &PopupLandInfo::OnButtonShare);
    popup.BtnShare = share.Owner().Get<Image>();
    // The portrait, the land code and the stamp read from the right in Persian and Arabic.
    MirrorWhenReadFromRight(body);
}

void BuildValidationDialogs(Object& screen) {
    const DialogParts passed = Dialog(screen, "DialogValidate", "validate_passed", {860, 760}, "green");
    // Without a close button the way on is MainButton, whose handler waits for the server's
    // answer.
    passed.close.Owner().Destroy();
    auto& success = passed.Add<DialogValidate>();
    Object& emblem = Group(passed.body, "Emblem", At(anchor::kTop, {}, {260, 260}).PivotCentered());
    Image& rays = Picture(emblem, "UI/Rays", Sized(420, 420));
    rays.color = kGold;
    rays.Owner().Add<IdleMotion>(IdleMotion::Settings{.spin = 20});
    Picture(emblem, "Icons/Shield", Fill(10));
    Picture(emblem, "Icons/Tick", Centered({80, -70}, {130, 130})).Owner().name = "Tick";
    AddParticles(emblem, "Confetti").Owner().SetLocalScale(90);
    // Starts at 270, just below the emblem, which takes the top 260.
    Label(passed.body, "validate_passed_info", AlongTop(110, 270));
    success.TxtTime = StatRow(passed.body, "Icons/Clock", "land_info_time", AlongBottom(76, 134, 60)).value;
    success.MainButton = TextButton(passed.body, "MainButton", "ok", At(anchor::kBottom, {}, kButtonSize));
    success.MainButton->onClick.Bind(success, &DialogValidate::OnButtonOK);
    // DialogValidate sets the "Show" trigger on this animator each time it opens, so the field
    // must be filled before the first showing.
    success.dialogAnimator = passed.body.Add<Animator>("Land/Validated");

    const DialogParts failed = Dialog(screen, "DialogValidateFail", "validate_failed", {1060, 620});
    // The player has to take one of the three choices below, each of which loads a scene.
    failed.close.Owner().Destroy();
    auto& failure = failed.Add<DialogValidateFail>();
    Picture(failed.body, "Icons/Lose", AlongTop(200));
    // The picture takes the top 200, so a start at 214 leaves a gap of 14.
    Label(failed.body, "validate_failed_info", AlongTop(120, 214));
    Object& choices = Row(failed.body, "Choices", AlongBottom(kButtonSize.y));
    TextButton(choices, "Castle", "castle", Sized(kButtonSize), "red")
        .onClick.Bind(failure, &DialogValidateFail::OnBackToCastleButton);
    TextButton(choices, "Edit", "validate_edit", Sized(kButtonSize), "blue")
        .onClick.Bind(failure, &DialogValidateFail::OnEditDefenseButton);
    TextButton(choices, "Retry", "retry", Sized(kButtonSize)).onClick.Bind(failure, &DialogValidateFail::OnRetryButton);
}

}  // namespace zorvers
