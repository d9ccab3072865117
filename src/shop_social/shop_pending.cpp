#include "platform/scene/engine.h"
#include "shop_social/shop.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{Shop::elixirGemCost};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Shop::Show(ShopItemGroup) {}
void Shop::ShowWaitingIndicator() {}
void Shop::SetFocus(ShopItemGroup) {}
void Shop::CheckShopButtonState() {}
void Shop::OnShopItemsRecieved(const std::vector<shopItemClass>&) {}
void Shop::OnShopOffersRecieved(const std::vector<shopOfferClass>&, bool, const std::optional<shopDiscountClass>&,
                                bool) {}
void Shop::OnShopActiveBundleRecieved(const userBundleClass&, bool) {}
void Shop::OnHasActiveCalendar(const userCalendarClass&) {}
void Shop::OnCalendarIntrestCollected() {}
void Shop::OnCalendarEnded() {}
void Shop::InAppShopSuccesful(ShopItemType, int) {}
void Shop::InAppShopSuccesful(ShopItemType, int, int, int) {}
void Shop::CardBoughtSuccesful(int, int, const std::string&) {}

}  // namespace zorvers
