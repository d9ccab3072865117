/*
 * Builds two prompts as object trees, one paid in gems and one selling keys. Each function makes
 * the dialog frame, adds the prompt component to it, then creates the contents and stores in the
 * component's fields the objects it will need later. Labels and pictures given {} start without
 * content, which is left for the component to fill in. Buttons are bound directly to the
 * component's methods.
 */
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "rewards/dialog_buy_keys.h"
#include "rewards/dialog_pay_gem.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

void BuildGemPrompt(Object& screen) {
    const DialogParts frame = Dialog(screen, "DialogPayGem", {}, {1040, 540}, "gold");
    auto& prompt = frame.Add<DialogPayGem>();
    Object& panel = frame.panel.Owner();
    prompt.trDialog = panel;
    prompt.Title = frame.title;
    prompt.trTitlebar = frame.title.Owner().Parent();
    prompt.Border = {.top = 10, .bottom = 56};
    prompt.Spacing = kGap;
    // The close and pay buttons share one handler and differ only in its argument: 1 from here, 0
    // from the pay button below.
    frame.close.onClick.Bind(prompt, &DialogPayGem::Clicked, 1);

    prompt.trButtons = Group(panel, "Buttons", AlongBottom(116, prompt.Border.bottom));
    const PriceButtonParts pay = PriceButton(*prompt.trButtons, "Pay", {}, "Icons/Gem", Sized(340, 116));
    pay.button.onClick.Bind(prompt, &DialogPayGem::Clicked, 0);
    prompt.buttonText = pay.price;

    prompt.trMessages = Group(panel, "Messages", AlongBottom(175, 214, 75));
    prompt.Message = Label(*prompt.trMessages, {}, AlongRight(770), kBody.Sized(40));
    prompt.Icon = Picture(*prompt.trMessages, {}, At(anchor::kLeft, {0, 24}, {116, 116}));
    // A child of the icon instead of the message group, so it moves and disappears together with
    // the picture.
    prompt.missingText = Label(prompt.Icon->Owner(), {}, Around(anchor::kBottom, {0, -26}, {170, 56}), kHeading);
}

void BuildKeyPrompt(Object& screen) {
    const DialogParts frame = Dialog(screen, "DialogBuyKeys", "keys_title", {1020, 740}, "gold");
    auto& prompt = frame.Add<DialogBuyKeys>();
    frame.close.onClick.Bind(prompt, &DialogBuyKeys::_Hide);

    Object& offer = Panel(frame.body, "Offer", Surface::Tile, At(anchor::kTop, {0, -8}, {520, 260}), kPurple);
    AddRays(offer, {-90, 4}, 250, kWhite.WithAlpha(0.7f));
    Picture(offer, "Icons/Kelid", Centered({-90, 4}, {190, 190}))
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 7}, .period = 2});
    // A sibling of the picture above, whose idle motion sits on its own object, so the number
    // stays still while the picture sways.
    prompt.AmountResource = Label(offer, {}, Centered({120, 4}, {220, 130}), kTitle.Sized(96));
    Label(frame.body, "keys_info", AlongBottom(150, 156, 20));

    Object& buttons = Row(frame.body, "Buttons", AlongBottom(136, 6), 2 * kGap);
    TextButton(buttons, "AttackAnyway", "keys_attack_anyway", Sized(420, 136), "blue")
        .onClick.Bind(prompt, &DialogBuyKeys::OnButtonAttackAnyway);
    const PriceButtonParts buy = PriceButton(buttons, "BuyKeys", "keys_buy", "Icons/Gem", Sized(420, 136));
    buy.button.onClick.Bind(prompt, &DialogBuyKeys::OnButtonBuy);
    prompt.ButtonText = buy.price;

    prompt.ConnectionIndicator = Picture(offer, "Icons/Gear", Around(anchor::kRight, {90, 0}, {90, 90})).Owner();
    prompt.ConnectionIndicator->Add<IdleMotion>(IdleMotion::Settings{.spin = -200});
}

}  // namespace zorvers
