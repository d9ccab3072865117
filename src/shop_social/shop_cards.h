#pragma once

#include <string>
#include <vector>

#include "core/data/records.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace zorvers {

class Button;
class Image;
class LocalizeText;
class Slider;
class Text;

/// Makes a picture look unavailable, or gives it back its colours.
void SetGrayed(Image& image, bool grayed);

/// A card of gold, elixir, gems or a chest.
class ShopItem : public Component {
public:
    shopItemClass item;
    Ref<LocalizeText> Info, ShopItemAmount, Price;
    Ref<Image> Icon, PriceIcon;
    Ref<Object> UnavailableBG;
    /// May be absent.
    Ref<Image> BackgroundImage;
    Ref<Button> myButton;
    /// The elixir card's title, for the confirmation.
    std::string title;

    void Init(const shopItemClass& shopItem);
    void Clicked();

private:
    void InitElixir();
};

/// A daily offer: something free, or trap cards for gold or gems.
class ShopOffer : public Component {
public:
    shopOfferClass offer;
    Ref<Button> BuyButton;
    Ref<Image> BG, Icon, PriceIcon;
    Ref<LocalizeText> Info, Rarity, Amount, Price, ItemCards;
    Ref<Object> ProgressGO;
    Ref<Slider> Progress;
    Ref<Image> ImgUpgradeArrow, ProgressFillImage;

    void Init(const shopOfferClass& shopOffer);
    void Clicked();

private:
    void InitCard();
    void InitProgress(const itemsClass& card);
    /// The offer was collected, or its trap is owned: nothing is left to take.
    void ShowTaken();
};

/// The gems that play has saved up.
class ShopPiggy : public Component {
public:
    shopItemClass item;
    Ref<LocalizeText> TxtAmount, PiggySliderText;
    Ref<Object> PiggyFullSign, UnavailableBG;
    Ref<Slider> PiggySlider;

    void Init(const shopItemClass& shopItem);
    void OnClicked();
};

/// The one-time league bundle, with its countdown.
class ShopBundle : public Component {
public:
    Ref<LocalizeText> TxtBundleHeader, TxtTime, TxtGem, TxtGemName, TxtGold, TxtGoldName, TxtGift, TxtBoostDuration,
        TxtMultiply, TxtOff, TxtInfo;
    Ref<Image> ImgGem, ImgGold, ImgGift;
    Ref<Object> UnavailableBG;
    userBundleClass userBundle;
    bundleClass bundle;
    bool timer = false;
    double timeLeft = 0;
    std::vector<Sprite> giftItemSprites;
    float cardSwitchDuration = 1;

    void Init(const userBundleClass& held);
    void OnClicked();
    void OnClickedInfo(const std::string& key);
    void RemoveBundle();
    const userBundleClass& GetUserBundle() const { return userBundle; }

private:
    void OnUpdate() override;
    Routine RenewInfo();

    std::size_t cardIndex = 0;
    float nextCardSwitch = 0;
};

/// A chest, a trap card or a hero for fewer gems, for a while.
class ShopDiscount : public Component {
public:
    Ref<LocalizeText> TxtTime, TxtItem, TxtPrice, TxtOriginalPrice, TxtDiscount;
    Ref<Image> ImgItem;
    shopDiscountClass discount;
    bool timer = false;
    double timeLeft = 0;

    void Init(const shopDiscountClass& offered);
    void OnClicked();

private:
    void OnUpdate() override;
};

/// An offer of a calendar.
class ShopCalendarItem : public Component {
public:
    shopItemClass item;
    calendarMetaClass meta;
    Ref<LocalizeText> Title, ShopItemAmount, TxtCalendarDays, TxtInitial, TxtDaily, TxtDays, TxtOff;
    Ref<Object> UnavailableBG;

    void Init(const shopItemClass& shopItem);
    void OnClicked();
};

/// The calendars on offer, or the one that runs.
class ShopCalendar : public Component {
public:
    Ref<Object> ItemsHolder, ActiveCalender, DaysHolder7, DaysHolder30;
    std::vector<Ref<ShopCalendarItem>> items;
    Ref<Image> ImgButtonIcon;
    Ref<LocalizeText> TxtGemAmountDaily, TxtButon, TxtCollected, TxtCurrentDay, TxtDay;
    Sprite SptEmpty, SptCollected, SptMissed, SptCurrentDay;
    std::vector<Ref<Image>> imgDays;
    userCalendarClass activeCalendar;
    int currentDay = -1, totalCollected = 0;
    bool canCollect = false, ended = false, timer = false;
    double timeLeft = 0;

    bool CanCollect() const { return canCollect; }
    void Init(const std::vector<shopItemClass>& offers);
    void Init(const userCalendarClass& calendar);
    void SetActiveCalendarVisual();
    void OnIntrestCollected();
    void OnGetIntrestClicked();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void DrawMarkers(const std::vector<int>& days);
    void StartCountdown();
};

}  // namespace zorvers
