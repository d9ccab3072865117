#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

/// In scroll order. With `None` the shop chooses where to open.
enum class ShopItemGroup { None = -1, SpecialOffers, Daily, Chest, Piggy, Calendar, Gem, Resources };

/// The shop.
class Shop : public DialogBase {
public:
    static inline Ref<Shop> instance;
    /// Gems for one unit of elixir.
    static inline float elixirGemCost = 0;

    static void Show(ShopItemGroup group);

    static void ShowWaitingIndicator();
    void SetFocus(ShopItemGroup group);
    void CheckShopButtonState();

    void OnShopItemsRecieved(const std::vector<shopItemClass>& items);
    void OnShopOffersRecieved(const std::vector<shopOfferClass>& newOffers, bool offersAreNew,
                              const std::optional<shopDiscountClass>& newDiscount, bool discountIsNew);
    void OnShopActiveBundleRecieved(const userBundleClass& bundle, bool isNew);
    void OnHasActiveCalendar(const userCalendarClass& calendar);
    void OnCalendarIntrestCollected();
    void OnCalendarEnded();

    /// These two only show a purchase: the reply has changed the counters already.
    void InAppShopSuccesful(ShopItemType type, int count);
    /// `itemID` is the bundle's gift card, or -1.
    void InAppShopSuccesful(ShopItemType type, int gem, int gold, int itemID);
    /// Gives the cards. `source` is "Offer" or "Discount".
    void CardBoughtSuccesful(int itemID, int count, const std::string& source);
};

}  // namespace zorvers
