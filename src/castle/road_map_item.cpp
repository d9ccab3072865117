/*
 * Shows the rewards of the cup road and pays them out. Init stores the row and its state and lets
 * the subclass fill the pictures and titles through ShowReward. A tap reaches Grant once at most,
 * and each Grant calls Collect, which marks the item and reports to the server. Where Collect
 * stands among the other steps differs from reward to reward, because hiding the road, opening
 * dialogs and calling the server depend on that order.
 */
#include "castle/road_map_item.h"

#include "castle/cup_road_map.h"
#include "castle/overlay_buttons.h"
#include "castle/road_map_introducing_rooms.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/services/analytics.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "run/attack.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/global_chat.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

/// Where each room's section of the introduction starts, in seconds.
constexpr float kShopSection = 0, kCinemaSection = 15, kQuestsSection = 40, kHeroSection = 65;

// Brings a name to a capital followed by small letters, the way the enum spells it: "gIRL" becomes
// "Girl". The first letter is told by its address. A name that matches no hero gives Hero::Boy.
Hero HeroNamedInAnyCase(std::string name) {
    for (char& letter : name)
        letter = static_cast<char>(&letter == name.data() ? std::toupper(letter) : std::tolower(letter));
    return EnumNamed<Hero>(name, Hero::Boy);
}

/// The reveal brings the HUD and the road back when it closes.
void StepAsideForReveal() { CupRoadMap::instance->Owner().SetActive(false); }

}  // namespace

void RoadMapItem::Init(const cupRoadItemClass& row, bool isReady, bool isCollected) {
    roadMapItem = row;
    ready = isReady;
    collected = isCollected;
    txtCups->SetText(GroupedNumber(row.cupsRequired));
    // Runs after the fields are stored, since it reads the row, and before the signs are set,
    // since RoadMapItemTraining changes both flags inside it.
    ShowReward();
    ReadyText->SetActive(ready);
    CompletedSign->SetActive(collected);
}

// Worked out again each time the item is enabled, so an item collected earlier stays at rest when
// the road is shown again. SetToReady changes only the field and therefore shows in the animation
// from the next enabling on.
void RoadMapItem::OnEnable() { myAnim->SetBool("Ready", ready && !collected); }

void RoadMapItem::OnClicked() {
    if (!ready || collected) return;
    // Set before granting, so that a second tap cannot pay the reward twice.
    collected = true;
    Grant();
}

// Leaves the collected flag alone, as OnClicked has already set it. The report to the server
// doesn't name the item.
void RoadMapItem::Collect() {
    CupRoadMap::instance->CollectResourceVisual(Owner());
    CompletedSign->SetActive(true);
    myAnim->SetBool("Ready", false);
    ReadyText->SetActive(false);
    Service::Instance->CollectRoadReward();
}

void RoadMapItemResource::ShowReward() {
    Title->SetTranslateText(NameOf(roadMapItem.type));
    Amount->SetText(GroupedNumber(roadMapItem.amount));
    Icon->sprite = Database::GetRoadIcon(roadMapItem.type);
    AmountIcon->sprite = Database::GetIcon(NameOf(roadMapItem.type));
}

void RoadMapItemResource::Grant() {
    // Whatever isn't gold is paid as gems.
    const bool gold = roadMapItem.type == RoadMapItemType::Gold;
    DialogShowReward::Show(gold ? PlayerData::Gold : PlayerData::Gem, roadMapItem.amount, RewardSource::RoadMap);
    (gold ? UserData::Gold : UserData::Gem).ChangeDelta(roadMapItem.amount);
    Analytics::SourceEvent(NameOf(roadMapItem.type), roadMapItem.amount, ResourceType::Gift, "RoadMap");
    StepAsideForReveal();
    Collect();
}

void RoadMapItemCard::ShowReward() {
    // For a card the row's amount is the item's id and not a count: 12 means item 12.
    const itemsClass& item = Database::GetItem(roadMapItem.amount);
    Title->SetTranslateText(item.name);
    Icon->sprite = Database::GetItemIcon(item.name);
}

void RoadMapItemCard::Grant() {
    UserData::instance->GainCards({{roadMapItem.amount, 1, 1}});
    DialogShowReward::Show(Database::GetItem(roadMapItem.amount), RewardSource::RoadMap);
    StepAsideForReveal();
    Collect();
}

void RoadMapItemChest::ShowReward() {
    Title->SetTranslateText(roadMapItem.detail);
    Icon->sprite = Database::GetChestIcon(roadMapItem.detail);
}

void RoadMapItemChest::Grant() {
    // Collect comes first, while the road is still up, because its visual starts from this item.
    Collect();
    CupRoadMap::Hide();
    const ChestType type = EnumNamed<ChestType>(roadMapItem.detail, ChestType::None);
    // Relies on the order of the enum: what is declared up to Chest4 passes, and so does
    // ChestShop1. Any other type opens the dialog with the name of ChestType::None.
    const bool onRoad = type <= ChestType::Chest4 || type == ChestType::ChestShop1;
    DialogOpenChest::Show(std::string{NameOf(onRoad ? type : ChestType::None)});
}

void RoadMapItemCharacter::ShowReward() {
    const RoadMapItemType type = roadMapItem.type;
    if (type == RoadMapItemType::Character) {
        Title->SetTranslateText(roadMapItem.detail);
        Icon->sprite = Database::GetAvatar(static_cast<int>(HeroNamedInAnyCase(roadMapItem.detail)));
    } else {
        // The chat has a translation key of its own; the quests and the season use the name of
        // their type.
        Title->SetTranslateText(type == RoadMapItemType::GlobalChat ? "global_chat" : NameOf(type));
        Icon->sprite = Database::GetRoadIcon(type);
    }
}

void RoadMapItemCharacter::Grant() {
    // The season opens nothing over the road, so the road stays up for it.
    if (roadMapItem.type != RoadMapItemType::Season) CupRoadMap::Hide();
    // The server opens the feature when it hears of the reward, so it has to hear of that first.
    Collect();
    if (roadMapItem.type == RoadMapItemType::Character) {
        RoadMapIntroducingRooms::Introduce(RoomKind::Player, kHeroSection);
    } else if (roadMapItem.type == RoadMapItemType::Quests) {
        // The count starts from zero before the quests are introduced and the daily actions are
        // asked for.
        Attack::instance->CollectedDeads = 0;
        RoadMapIntroducingRooms::Introduce(RoomKind::Clown, kQuestsSection);
        Service::Instance->GetDailyActions();
    } else if (roadMapItem.type == RoadMapItemType::GlobalChat) {
        OverlayButtons::GlobalChatButton(true);
        GlobalChat::Show();
    }
}

void RoadMapItemRoom::ShowReward() {
    Title->SetTranslateText(roadMapItem.detail);
    Icon->sprite = Database::GetIcon(roadMapItem.detail + "_room");
}

// Here Collect comes last, after the introduction has started. A room other than the shop and the
// cinema is only collected, with no introduction.
void RoadMapItemRoom::Grant() {
    CupRoadMap::Hide();
    if (roadMapItem.detail == "Shop") {
        Service::Instance->GetShopOffers();
        OverlayButtons::ShopButtons(true);
        RoadMapIntroducingRooms::Introduce(RoomKind::Shop, kShopSection);
    } else if (roadMapItem.detail == "Cinema") {
        Ads::RequestAds(AdsType::Cinema);
        RoadMapIntroducingRooms::Introduce(RoomKind::Cinema, kCinemaSection);
    }
    Collect();
}

void RoadMapItemLeague::ShowReward() {
    const int league = roadMapItem.amount;
    Title->SetTranslateText(fmt::format("league_{}", league));
    Icon->sprite = Database::GetLeagueIcon(league);
    // League 0 has no environment picture of its own here and borrows that of league 1.
    Environment->sprite = Database::GetEnvironmentIcon(std::max(league, 1));
    const std::vector<itemsClass> cards = Database::GetLeagueItems(league);
    // Four make two rows of two rather than three and one.
    CardsHolder->Get<GridLayout>()->columns = cards.size() == 4 ? 2 : 3;
    // Goes over the slots and not the cards, so leftover slots are switched off: with 3 cards and
    // 6 slots, slots 0 to 2 show and 3 to 5 hide. Cards beyond the last slot aren't shown.
    for (int slot = 0; slot < CardsHolder->ChildCount(); ++slot) {
        CardsHolder->Child(slot).SetActive(slot < std::ssize(cards));
        if (slot < std::ssize(cards)) AddCard(cards[slot], slot);
    }
}

void RoadMapItemLeague::AddCard(const itemsClass& card, int slot) {
    const Object& place = CardsHolder->Child(slot);
    place.Get<Image>()->sprite = Database::GetItemIcon(card.name);
    place.GetInChildren<LocalizeText>()->SetTranslateText(NameOf(card.rarity_type));
    // The alpha is forced to 1, whatever the rarity's colour carries.
    place.Find("TypeHolder")->Get<Image>()->color = Database::GetRarityColor(card.rarity_type).WithAlpha(1);
}

void RoadMapItemLeague::Grant() {
    Collect();
    // The rating is asked for only outside the tutorial and while the stored "Rated" value is 0 or
    // absent.
    if (!TutorialManager::instance && Preferences::GetInt("Rated") == 0) DialogRate::Show();
}

// Init calls this between storing the flags and reading them, so the item shows as collected
// whatever Init was given. OnClicked then ignores taps, even after SetToReady. The title is set
// last because the league's version writes its own.
void RoadMapItemTraining::ShowReward() {
    ready = false;
    collected = true;
    RoadMapItemLeague::ShowReward();
    Title->SetTranslateText("Training");
}

}  // namespace zorvers
