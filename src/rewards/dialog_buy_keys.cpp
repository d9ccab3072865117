/*
 * Offers the keys at their price, sends the purchase and then starts the attack that was waiting
 * for it. Show records which kind of attack that is. Buying merely sends the request; Bought or
 * SingleBought later continues through OnButtonAttackAnyway, the same way as attacking without
 * keys. The static calls go through `instance`, so the dialog must have been created before them.
 */
#include "rewards/dialog_buy_keys.h"

#include "castle/zorv_center.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "net/service.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "rewards/surroundings.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"

namespace zorvers {
namespace {

/// A refusal leaves the indicator on, so only time tells a double tap from a second try.
constexpr float kSecondsBetweenPurchases = 2;

}  // namespace

void DialogBuyKeys::Show(bool multiplayerAttack) {
    instance->multiplayerAttack = multiplayerAttack;
    instance->_Show();
}

void DialogBuyKeys::SingleBought() {
    // Overrides what Show recorded, so the shared path below ends in the single attack.
    instance->multiplayerAttack = false;
    Bought();
}

void DialogBuyKeys::OnStart() { Owner().SetActive(false); }

void DialogBuyKeys::OnUpdate() {
    if (BackPressed()) _Hide();
}

void DialogBuyKeys::_Show() {
    AmountResource->SetText(fmt::format("x{}", Attack::KeysCapacity));
    price = Attack::KeysCapacity * Attack::KeyPrice;
    priceAvailable = ShowPrice(*ButtonText, GroupedNumber(price), price, UserData::GetPlayerGem());
    ConnectionIndicator->SetActive(false);
    ShowProcess();
}

void DialogBuyKeys::OnButtonBuy() {
    // After a purchase at second 10, a tap at 11 is dropped and one at 12 asks again. _Show turns
    // the indicator off, so a reopened dialog doesn't wait.
    if (IsClosing() || (ConnectionIndicator->Active() && Time::RealNow() < askedAt + kSecondsBetweenPurchases)) return;
    AudioManager::PlaySoundSingle("Click");
    if (!priceAvailable) {
        surroundings::SendForGems();
        return _Hide();
    }
    Service::Instance->BuyKeys();
    ConnectionIndicator->SetActive(true);
    askedAt = Time::RealNow();
}

void DialogBuyKeys::OnButtonAttackAnyway() {
    if (IsClosing()) return;
    _Hide();
    if (ElixirToHealth::Instance) ElixirToHealth::Instance->SendPendingExchange();
    if (!ZorvCenter::Instance) return;
    if (multiplayerAttack)
        ZorvCenter::FindMatch();
    else
        ZorvCenter::Instance->_SingleAttack();
}

}  // namespace zorvers
