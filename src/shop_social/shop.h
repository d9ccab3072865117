#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/convertor.h"
#include "core/data/enums.h"
#include "core/data/records.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

class ScrollView;
class Slider;
class Text;
class ShopBundle;
class ShopCalendar;
class ShopDiscount;
class ShopPiggy;

/// In scroll order. With `None` the shop chooses where to open.
enum class ShopItemGroup { None = -1, SpecialOffers, Daily, Chest, Piggy, Calendar, Gem, Resources };
inline constexpr int kShopGroups = 7;
inline constexpr int kShopItemTypes = 10;

/// The shop: every card in a row of groups, fetched again at each opening.
class Shop : public DialogBase {
public:
    static inline Ref<Shop> instance;
    /// Gems for one unit of elixir.
    static inline float elixirGemCost = 0;

    Ref<Text> OffersTimeLeft;
    Ref<ScrollView> Scroller;
    Ref<Object> ShopHolder, ConnectionIndicator;
    /// The shop's own rectangle, which the scroll to a group measures the strip's travel against.
    Ref<Object> myRect;
    Ref<ShopBundle> LeagueBundle;
    Ref<ShopPiggy> PiggyItem;
    Ref<ShopCalendar> CalendarItem;
    Ref<ShopDiscount> Discount;
    Ref<Text> CurrentGem, CurrentGold, CurrentElixir;
    Ref<Slider> ElixirSlider;
    /// Templates of the cards, kept hidden.
    Ref<Object> ChestButton, GemButton, GoldButton, ElixirButton, FreeButton, CardButton;
    /// By ShopItemGroup.
    std::array<Ref<Object>, kShopGroups> Groups;
    /// By ShopItemType.
    std::array<Ref<Object>, kShopItemTypes> Contents;
    std::vector<shopOfferClass> offers;
    shopDiscountClass discount;
    Convertor elixirConvertor;
    ShopItemGroup focusedType = ShopItemGroup::None;
    bool hasLeagueBundle = false, hasCalendar = false, hasDiscount = false;

    static void Show(ShopItemGroup group);
    void _Show();
    void Hide();

    static void ShowWaitingIndicator();
    void SetFocus(ShopItemGroup group);
    void OnClickGemPlus() { SetFocus(ShopItemGroup::Gem); }
    void CheckShopButtonState();

    void OnShopItemsRecieved(const std::vector<shopItemClass>& items);
    void OnShopOffersRecieved(const std::vector<shopOfferClass>& newOffers, bool offersAreNew,
                              const std::optional<shopDiscountClass>& newDiscount, bool discountIsNew);
    void OnShopActiveBundleRecieved(const userBundleClass& bundle, bool isNew);
    void BundleTimeOut(BundleType type);
    void RemoveDiscount();
    void OnHasActiveCalendar(const userCalendarClass& calendar);
    void OnCalendarIntrestCollected();
    void OnCalendarEnded();
    void OnFreeOfferCollected();

    /// These two only show a purchase: the reply has changed the counters already.
    void InAppShopSuccesful(ShopItemType type, int count);
    /// `itemID` is the bundle's gift card, or -1.
    void InAppShopSuccesful(ShopItemType type, int gem, int gold, int itemID);
    /// Gives the cards. `source` is "Offer" or "Discount".
    void CardBoughtSuccesful(int itemID, int count, const std::string& source);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Reset();
    void MakeCards(const std::vector<shopItemClass>& items);
    void FinishLayout();
    void LayOutOffers();
    void FitSpecialOffers();
    void LayOutGroups();
    void ScrollToFocus();
    void RunFocusScroll();
    void RunOffersCountdown();
    void RestartSpecialCountdowns();
    void DropLeagueBundle();

    bool scrolling = false;
    float startScrolling = 0, endScrolling = 0, startTime = 0;
    bool offersTimer = false;
    double offersTimeLeft = 0;
};

}  // namespace zorvers
