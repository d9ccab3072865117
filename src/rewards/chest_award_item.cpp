/*
 * Fills a reward tile with a picture and a caption; a currency is done early, while a card is
 * looked up by its ID and gets a frame in its rarity colour.
 */
#include "rewards/chest_award_item.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "platform/ui/image.h"

namespace zorvers {

void ChestAwardItem::Init(const ChestReward& shown) {
    reward = shown;
    cardType->SetEnabled(reward.IsCart);
    if (!reward.IsCart) {
        imgCard->sprite = Database::GetCardIcon(reward.RewardName);
        txtAmount->SetText("+" + GroupedNumber(reward.Amount));
        return;
    }
    const itemsClass& item = Database::GetItem(reward.ItemID);
    imgCard->sprite = Database::GetItemIcon(item.name);
    cardType->color = Database::GetRarityColor(item.rarity_type).WithAlpha(1);
    // A card that isn't unlocked yet is announced as new, without its amount.
    if (UserData::ItemIsUnlocked(item.id))
        txtAmount->SetText(fmt::format("x{}", reward.Amount));
    else
        txtAmount->SetTranslateText("new_card");
}

}  // namespace zorvers
