/*
 * Fills and shows the card that tells what a chest holds, and sells the chest when it comes from
 * the shop. Both Show overloads store their source and chest in the one instance, and _Show fills
 * the card before it activates it. Fill picks the lower part by showType and keeps in GemAvailable
 * whether the price can be paid, which the buy button reads later.
 */
#include "rewards/dialog_chest.h"

#include "castle/castle.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/ui/image.h"
#include "rewards/surroundings.h"
#include "shop_social/shop.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

// The price and shop id of an earlier shop chest stay behind; Fill reads the price only for a
// chest on sale.
void DialogChest::Show(ChestType chestType, int league) {
    instance->showType = ShowType::FromQuest;
    instance->chest = Database::GetChest(chestType, league);
    instance->_Show();
}

void DialogChest::Show(const chestClass& chest, int buyPrice, int shopItemID) {
    instance->showType = ShowType::FromShop;
    instance->chest = chest;
    instance->gemCost = buyPrice;
    instance->shopChestID = shopItemID;
    instance->_Show();
}

// OnCreate has stored the instance by now, so Show can still find the dialog while it is inactive.
void DialogChest::OnStart() { Owner().SetActive(false); }

void DialogChest::OnUpdate() {
    // During a tutorial the back key doesn't close the card.
    if (modal::BackPressed(*this) && !TutorialManager::instance) Hide();
}

void DialogChest::_Show() {
    Fill();
    Owner().SetActive(true);
    modal::Open(*this);
    Tween::scale(panel, 0.2f, Vec3{0.8f}, Vec3{1}).method = TweenMethod::easeOutBack;
    if (showType == ShowType::FromRoom && Castle::instance) Castle::instance->SelectChestRoom();
    AudioManager::PlaySoundSingle("SwishIn");
}

void DialogChest::Fill() {
    const std::string name{NameOf(chest.type)};
    textTitle->SetTranslateText(name);
    imgIcon->sprite = Database::GetChestIcon(name);
    TxtCards->SetText(std::to_string(chest.card_count));
    TxtGold->SetText(GroupedNumber(chest.gold));

    const std::array guaranteed{chest.garantee2, chest.garantee3, chest.garantee4};
    // The slots are children of the holder, so a garantee2 of 0 hides all three.
    GaranteeHolder->SetActive(chest.garantee2 > 0);
    for (std::size_t i = 0; i < guaranteed.size(); ++i) {
        // Slot 0 stands for rarity 2, whose enum value is 1.
        RarityIcon[i]->color = Database::GetRarityColor(static_cast<ItemRarity>(i + 1));
        GaranteeGos[i]->SetActive(guaranteed[i] > 0);
        GaranteeTexts[i]->SetText(fmt::format("x{}", guaranteed[i]));
    }

    const bool forSale = showType == ShowType::FromShop;
    goShopBuy->SetActive(forSale);
    goQuestInfo->SetActive(showType == ShowType::FromQuest);
    // A chest on sale goes by the league of the player's cups, any other by its own level.
    const int league = forSale ? Database::GetActiveLeague(UserData::GetPlayerCups()) : chest.level;
    txtLeague->SetTranslateText(fmt::format("league_{}", league));
    txtQuestInfo->SetTranslateText(name + "_info");
    // Off sale this is false without the price label being touched.
    GemAvailable = forSale && ShowPrice(*txtBuyPrice, GroupedNumber(gemCost), gemCost, UserData::GetPlayerGem());
}

void DialogChest::OnButtonBuyChest() {
    // Closes first on every path; GemAvailable still holds what Fill found.
    Hide();
    if (GemAvailable) {
        if (Shop::instance) Shop::ShowWaitingIndicator();
        Service::Instance->BuyInAppItem(shopChestID);
        AudioManager::PlaySoundSingle("Click");
    } else if (Shop::instance && Shop::instance->Owner().ActiveInTree()) {
        Shop::instance->SetFocus(ShopItemGroup::Gem);
    } else {
        surroundings::SendForGems();
    }
}

void DialogChest::Hide() {
    modal::Close(*this);
    Owner().SetActive(false);
    AudioManager::PlaySoundSingle("SwishOut");
}

}  // namespace zorvers
