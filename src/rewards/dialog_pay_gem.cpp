/*
 * Asks the player to cover a shortage and reports the outcome to the caller's callback. Show fills
 * the one shared prompt, and the first update fits its height to the text. Gold can be bought here
 * with gems, while a shortage of gems just sends the player for more. Pressing back or refusing
 * closes the prompt without calling the callback.
 */
#include "rewards/dialog_pay_gem.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "net/service.h"
#include "platform/input/input.h"
#include "rewards/surroundings.h"

namespace zorvers {
namespace {

constexpr float kLeastMessageHeight = 175;

}  // namespace

void DialogPayGem::Show(const std::string& message, const std::string& title, const Sprite& icon,
                        std::function<void(bool)> onFinished, int amount, ShopItemType type) {
    DialogPayGem& prompt = *instance;
    prompt.amount = amount;
    prompt.type = type;
    prompt.onFinish = std::move(onFinished);
    // Type and price must be set before Fill, which uses both for the price and its colour.
    prompt.requierdGem = type == ShopItemType::Gold ? Database::CalculateGemBasedOnGold(amount) : amount;
    prompt.Fill(message, title, icon);
    prompt.Initialized = prompt.InHiding = false;
    prompt.ShowProcess();
}

void DialogPayGem::OnStart() { Owner().SetActive(false); }

void DialogPayGem::Fill(const std::string& message, const std::string& title, const Sprite& icon) {
    buttonText->SetText(GroupedNumber(requierdGem));
    buttonText->color = CanPay() ? kWhite : kit::kRed;
    missingText->SetText(GroupedNumber(amount));
    Message->SetTranslateText(message);
    Title->SetTranslateText(title);
    trTitlebar->SetActive(!title.empty());
    Icon->sprite = icon;
    Icon->Owner().SetActive(static_cast<bool>(icon));
    Message->Owner().Ui().SetWidth(trDialog->Ui().Width() - (icon ? 270 : 150));
}

void DialogPayGem::OnUpdate() {
    if (InHiding) return;
    if (BackPressed() || (Input::BackPressed() && DialogMessage::IsShow())) return Hide();
    if (!std::exchange(Initialized, true)) FitToMessage();
}

void DialogPayGem::FitToMessage() {
    const float messageHeight = std::max(Message->PreferredHeight(), kLeastMessageHeight);
    trMessages->Ui().SetHeight(messageHeight);
    const float titleHeight = trTitlebar->Active() ? trTitlebar->Ui().Height() + Spacing : 0;
    trDialog->Ui().SetHeight(messageHeight + titleHeight + trButtons->Ui().Height() + Spacing + Border.top +
                             Border.bottom);
}

// Gems cannot be paid for with gems, so for that type the answer is no, whatever the balance.
bool DialogPayGem::CanPay() const { return type == ShopItemType::Gold && UserData::GetPlayerGem() >= requierdGem; }

void DialogPayGem::Clicked(int result) {
    // The buttons stay on the screen while the prompt fades.
    if (InHiding) return;
    if (result == 0) {
        const bool paid = CanPay();
        if (paid)
            Pay();
        else
            surroundings::SendForGems();
        // The callback is taken out before it runs, because it may call Show again and store a new
        // one. That new callback is the sign to keep the prompt open, so a follow-up prompt
        // without one would be closed.
        if (const auto answer = std::exchange(onFinish, {})) answer(paid);
        // The action that was paid for may have asked for more.
        if (onFinish) return;
    }
    Hide();
}

// Reached for gold alone, as CanPay refuses the rest. The gold must be in before Clicked runs the
// callback, which may check the balance: a missing 180 is added here, and the retry then finds
// enough.
void DialogPayGem::Pay() const {
    UserData::Gem.ChangeDelta(-requierdGem);
    Analytics::SinkEvent("Gem", requierdGem, ResourceType::Buy, "GemPaid");
    Service::Instance->PayGem(amount, type);
    UserData::Gold.ChangeDelta(amount);
    Analytics::SourceEvent("Gold", amount, ResourceType::Buy, "GemPaid");
}

void DialogPayGem::Hide() {
    Initialized = false;
    InHiding = true;
    _Hide();
}

}  // namespace zorvers
