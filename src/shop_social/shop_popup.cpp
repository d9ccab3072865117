/*
 * Shows a copy of the shop's league bundle card over the whole screen. Show and Hide are static
 * and work on the one instance, with IsShown telling whether it is up. Show stores the type before
 * it calls Reset, which reads it to build the card.
 */
#include "shop_social/shop_popup.h"

#include "core/services/audio_manager.h"
#include "core/ui/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "rewards/surroundings.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"

namespace zorvers {

void ShopPopup::OnStart() {
    IndicatorGO->SetActive(false);
    Owner().SetActive(false);
}

void ShopPopup::Show(ShopItemType shown) {
    ShopPopup& popup = *instance;
    // Only a held bundle has a card to show.
    if (shown == ShopItemType::LeagueBundle && !(Shop::instance && Shop::instance->hasLeagueBundle)) return;
    popup.type = shown;
    popup.IsShown = true;
    surroundings::CoverCastle(popup);
    popup.Dialog->SetLocalPosition({});
    popup.Owner().SetActive(true);
    Tween::alpha(popup.BlackBG->Owner(), 0.2f, 0, 0.85f).method = TweenMethod::easeOut;
    popup.Reset();
    AudioManager::PlaySoundSingle("SwishIn");
    if (popup.myAud) popup.myAud->Play();
}

void ShopPopup::Reset() {
    if (obj) obj->Destroy();
    if (type != ShopItemType::LeagueBundle) return;
    const ShopBundle& card = *Shop::instance->LeagueBundle;
    // The copy's Init starts a countdown of its own, and the end of that countdown hides this
    // popup.
    Object& copy = card.Owner().Clone(BundleHolder);
    copy.SetActive(true);
    copy.Ui().Set(Vec2{0.5f}, Vec2{0.5f}, Vec2{0.5f}, {0, 15}, card.Owner().Ui().Size());
    copy.SetLocalScale(Vec3{0.815f});
    copy.Get<ShopBundle>()->Init(card.userBundle);
    obj = copy;
}

void ShopPopup::Hide() {
    ShopPopup& popup = *instance;
    // A skip after the popup has closed itself stops here, so the castle is uncovered and the
    // sound played once.
    if (!popup.IsShown) return;
    popup.IsShown = false;
    if (popup.obj) popup.obj->Destroy();
    surroundings::UncoverCastle(popup);
    AudioManager::PlaySoundSingle("SwishOut");
    // Otherwise the next Show would open with the mark of an earlier purchase.
    popup.IndicatorGO->SetActive(false);
    popup.Owner().SetActive(false);
}

void ShopPopup::ConnectionIndicatorState(bool shown) { IndicatorGO->SetActive(shown); }

}  // namespace zorvers
