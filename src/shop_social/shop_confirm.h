#pragma once

#include <array>
#include <string>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "core/ui/dialog_base.h"
#include "platform/render/sprite.h"

namespace zorvers {

class LocalizeText;
class Text;

/// Asks whether to buy a gold or elixir item, a card offer, a hero or the discount, and checks the price first.
class DialogShopConfirm : public DialogBase {
public:
    enum class ConfirmType { Item, Offer, Hero, Discount };

    static inline Ref<DialogShopConfirm> instance;

    Ref<LocalizeText> textTitle, AmountResource, CountItem;
    Ref<Image> imgIconResource, ButtonIcon;
    std::array<Ref<Image>, 3> ImgIconItems;
    Ref<Text> ButtonText;
    Ref<Object> goCards, goResource;

    shopItemClass item;
    shopOfferClass offer;
    Hero hero = Hero::None;
    bool priceAvailable = false;
    PayType payType = PayType::Gem;
    int price = 0;
    ConfirmType type = ConfirmType::Item;
    int discountID = 0, discountPrice = 0;
    Sprite discountSprite;
    std::string discountText;
    std::string title;

    /// `title` replaces the last one only when given.
    static void Show(const shopItemClass& shopItem, const std::string* itemTitle);
    static void Show(const shopOfferClass& shopOffer);
    static void Show(Hero bought);
    static void Show(int id, Sprite picture, int cost, std::string text);
    void SaveDiscountData(int id, Sprite picture, int cost, std::string text);
    void _Show();
    void OnButtonBuy();
    void MessageBoxResultPayGem(bool paid);
    void Hide() { _Hide(); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void Reset();
    void ResetOffer();
    void CheckPrice();
};

}  // namespace zorvers
