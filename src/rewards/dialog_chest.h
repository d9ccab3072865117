/*
 * Declares the card that shows a chest's contents. The layout fills the public references, a
 * static Show sets the private state of the instance, and the buy and close buttons call back into
 * it.
 */
#pragma once

#include <array>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;
class Text;

/// Tells what a chest holds.
class DialogChest : public Component {
public:
    enum class ShowType { FromRoom, FromShop, FromQuest };

    // Set in OnCreate; both Show overloads follow it unchecked, so the card must have been created
    // first.
    static inline Ref<DialogChest> instance;

    Ref<Object> panel;
    Ref<LocalizeText> textTitle, txtLeague, txtQuestInfo;
    Ref<Image> imgIcon;
    Ref<Text> TxtCards, TxtGold, txtBuyPrice;
    Ref<Object> goShopBuy, goQuestInfo, GaranteeHolder;
    /// For the rarities 2 to 4.
    std::array<Ref<Object>, 3> GaranteeGos;
    std::array<Ref<Text>, 3> GaranteeTexts;
    std::array<Ref<Image>, 3> RarityIcon;

    static void Show(ChestType chestType, int league);
    static void Show(const chestClass& chest, int buyPrice, int shopItemID);

    void _Show();
    void OnButtonBuyChest();
    void Hide();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void Fill();

    ShowType showType = ShowType::FromRoom;
    chestClass chest;
    // Holds from Fill until the next one, so a later change in gems doesn't alter it.
    bool GemAvailable = false;
    int gemCost = 0, shopChestID = 0;
};

}  // namespace zorvers
