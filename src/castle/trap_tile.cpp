/*
 * Draws a trap's card and keeps its upgrade state, for the defense report and for the witch's
 * room. BuildFace must fill the references before an Init runs. ShowItem sets the neutral look and
 * ShowOwnedLevel then adds level and card count, turning the tile green when the next upgrade can
 * be paid. OnUpdate animates from that one flag, while the two derived tiles decide what surrounds
 * the card and what a click opens.
 */
#include "castle/trap_tile.h"

#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "platform/scene/time.h"
#include "rewards/dialog_unlock.h"

namespace zorvers {
namespace {

constexpr Color kCollectingArrow = Rgb(0x00a0ff), kReadyArrow = Rgb(0x00aa00);

}  // namespace

void TrapTile::BuildFace() {
    using namespace kit;
    const CardParts card = Card(Owner(), "Face", 1, Fill());
    frame = card.frame;
    ItemIcon = card.picture;
    Put(ItemIcon->Owner(), Fill({16, 16, 16, 92}));
    Progress = card.bar.slider;
    progressImage = card.bar.fill;
    progressImage->color = kWhite;
    ItemCards = card.bar.text;

    UpgradeStuff = Group(card.root, "UpgradeStuff");
    // The bar moves under the same group as the level band, so that WitchItem can hide both with
    // one switch for a trap that is not owned.
    card.bar.root.SetParent(UpgradeStuff, false);
    Put(card.bar.root, AlongBottom(42, 14, 18));
    Object& band = Panel(*UpgradeStuff, "Level", Surface::Tile, AlongBottom(48, 62, 30));
    ImgLevelBG = band.Get<Image>();
    ItemLevel = Label(band, {}, Fill({8, 8, 0, 6}), kCaption);
    ImgUpgradeArrow = Picture(card.bar.root, "UI/UpgradeArrow", Around(anchor::kLeft, {10, 2}, {54, 58}));
    // The arrow stays at the end that the bar fills from.
    MirrorWhenReadFromRight(card.bar.root);
}

void TrapTile::ShowItem(int itemId) {
    item = Database::GetItem(itemId);
    // Cleared along with the sprite and arrow colour, because ShowOwnedLevel changes them only
    // when an upgrade is ready, and a tile may be given another item.
    upgradeAvailable = false;
    frame->sprite = kit::CardSprite(static_cast<int>(item.rarity_type) + 1);
    ItemIcon->sprite = Database::GetItemIcon(item.name);
    progressImage->sprite = Database::GetIcon("BlueProgress");
    ImgUpgradeArrow->color = kCollectingArrow;
}

void TrapTile::ShowOwnedLevel() {
    const itemUnlockClass* record = UserData::GetItemUnlockInfo(item.id);
    // The land may carry a trap whose card has yet to be found, as it does during the tutorial.
    const itemUnlockClass owned = record ? *record : itemUnlockClass{item.id, 1, 0};
    ItemLevel->SetTheText(fmt::format("{} {}", LocalizationManager::GetLocalizedValue("level"), owned.level));
    ImgLevelBG->color = Database::GetRarityColor(item.rarity_type).WithAlpha(1);

    const ItemUpgradesClass* next = Database::GetItemUpgrade(item.rarity_type, owned.level + 1);
    // No row for the next level means the trap is at its highest. The bar is shown full, with a
    // range of at least 1 even when no cards are held.
    if (!next) {
        ItemCards->SetTranslateText("max_upgrade");
        Progress->SetMax(std::max(owned.cards, 1));
        Progress->SetValue(Progress->Max());
        return;
    }
    ItemCards->SetText(fmt::format("{}/{}", owned.cards, next->upgrade_count));
    Progress->SetMax(next->upgrade_count);
    Progress->SetValue(owned.cards);
    // Spare cards count: 12 held of 10 needed reads "12/10" and is ready.
    upgradeAvailable = owned.cards >= next->upgrade_count;
    if (!upgradeAvailable) return;
    progressImage->sprite = Database::GetIcon("GreenProgress");
    ImgUpgradeArrow->color = kReadyArrow;
}

void TrapTile::OnUpdate() {
    // The wave runs between 0 and 0.5 and back in two thirds of a second, so the arrow's height
    // goes from 0.9 to 1 and the value given with the bar's green from 0.5 to 1.
    const float breath = PingPong(Time::Now() * 1.5f, 0.5f);
    ImgUpgradeArrow->Owner().SetLocalScale({1, upgradeAvailable ? 0.9f + breath * 0.2f : 1, 1});
    progressImage->color = upgradeAvailable ? Rgb(0x00ff00, breath + 0.5f) : kWhite;
}

void DefenseButtonItem::Init(int itemId) {
    ShowItem(itemId);
    ShowOwnedLevel();
    // The glow copies the rarity colour that ShowOwnedLevel has just set, so it must follow that
    // call.
    UpgradeGlow->color = ImgLevelBG->color;
    UpgradeGlow->Owner().SetActive(upgradeAvailable);
}

void DefenseButtonItem::OnClicked() {
    ZorvCenter::OnClickedCard = true;
    ZorvCenter::HideBeforeShowUnlockDialog();
    DialogUnlock::Show(item, true, Owner());
}

// Tells three cases apart: owned, within reach of the player's league but not found, and needing a
// higher league. An owned trap counts as available whatever its league.
void WitchItem::Init(int itemId) {
    ShowItem(itemId);
    const bool owned = UserData::ItemIsUnlocked(itemId);
    leagueAvailabe = owned || Database::GetActiveLeague(UserData::GetHighestCup()) >= item.league_req;
    // OnClicked reads this only when leagueAvailabe is true, and then it equals owned.
    isUnlocked = owned || !leagueAvailabe;
    ItemIcon->greyed = frame->greyed = !owned;
    DisabledBackground->SetActive(!owned);
    UpgradeStuff->SetActive(owned);

    if (owned) {
        ShowOwnedLevel();
    } else if (leagueAvailabe) {
        DisabledInfo->SetTranslateText("not_found");
    } else {
        // The translated text is itself the pattern that the league's name is put into, so it can
        // only be checked at run time.
        DisabledInfo->SetTheText(
            fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue("unlocks")),
                        LocalizationManager::GetLocalizedValue(fmt::format("league_{}", item.league_req))));
    }
}

void WitchItem::OnClicked() {
    if (leagueAvailabe)
        DialogUnlock::Show(item, isUnlocked, Owner());
    else
        DialogMessage::Show("trap_unavailable", "ok", "sorry", Database::GetIcon("Upgrade"));
}

}  // namespace zorvers
