/*
 * Shows the badge over a trap and carries out the collecting of its elixir, with the work split
 * between ItemInfo and Item. A tap on the bubble goes to Item::ElixirCollect, then through
 * ShowCollectUI to ShowCollectedUI, which moves the elixir to the player, keeps the rest in the
 * trap and may repair it; after that the service is told. Once the storage is full, the remaining
 * collectable traps are marked as collected and their bubbles disappear.
 */
#include "land/editor/item_info.h"

#include "castle/collect_ui.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "land/item.h"
#include "land/traps/enemy.h"
#include "net/service.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "run/ui_in_game.h"

namespace zorvers {
namespace {

constexpr Color kMagenta{1, 0, 1, 1}, kRed{1, 0, 0, 1};

/// A draft's traps have never been attacked.
bool LandOffersElixir() { return DefenseData::ValidatedLand() || DefenseData::LockedEdit(); }

}  // namespace

// The badge must already be a descendant of its Item, which is looked up here and used without a
// null check. Collecting is possible in edit mode alone.
void ItemInfo::Init(int level, int trapElixir, ItemRarity rarity) {
    ChangeLevelVisual(level);
    item = Owner().GetInParent<Item>();
    ItemLevelBG->color = Database::GetRarityColor(rarity).WithAlpha(1);
    Collectable = Database::PlayerMode == PlayerMode::Edit;
    ElixirTransform->SetActive(Collectable && trapElixir > 0 && LandOffersElixir());
    // In canvas units: on the 0.01 scale of the template, a tile height of 2 gives 110, or 1.1
    // world units.
    if (Collectable) ElixirTransform->SetLocalPosition({0, 55 * item->TileSize.y, 0});
}

void ItemInfo::ChangeLevelVisual(int level) { txtLevel->SetText(std::to_string(level)); }

void ItemInfo::OnBubbleClicked() {
    // The flag stops a second tap from collecting again. A refused collection returns false, so
    // the trap can still be tapped later.
    if (!Defense::isModalShow && !item->itemCollected) item->itemCollected = item->ElixirCollect();
}

void ItemInfo::ShowLabel(std::string_view key, Color color, float height) {
    CollectUI& label =
        *UIInGame::instance->AddInGameUI("Prefabs/UI/CollectLabel", Owner(), kUp * 1.5f)->Get<CollectUI>();
    label.ProductedAmount->SetTranslateText(key);
    label.ProductedAmount->color = color;
    label.Init(Owner().Position(), kUp * height);
}

void ItemInfo::ShowCollectedUI(bool collectAll) {
    ElixirTransform->SetActive(false);
    DefenseData& land = *DefenseData::instance;
    // With a maximum of 1000, 950 collected and 80 in the trap, room is 50: 50 are taken, 30 stay
    // and the storage counts as full. An exact fit counts as full too, and so does a room of zero
    // or less, where the inner max keeps the clamp's upper bound from falling below its lower one.
    const int room = static_cast<int>(UserData::Elixir.Max()) - land.collectedElixirs;
    const int taken = Clamp(elixir, 0, std::max(room, 0));
    const bool full = taken >= room;
    if (room > 0) {
        ShowLabel(std::to_string(taken), kMagenta, 1);
        // collectedElixirs is the running total, and the purse is set to that total, not increased
        // by the amount taken.
        UserData::Elixir.ChangeTo(land.collectedElixirs += taken);
        SpawnParticles("ElixirSplash", item->Owner().Position() - kForward);
        AudioManager::PlaySoundSingle("ElixirCollect");
        if (full) CallLater("ElixirStorageFull", 1.5f, [this] { ShowLabel("elixir_storage_full", kRed, 2); });
    } else {
        ShowLabel("elixir_storage_full", kRed, 1);
    }
    // ShowCollectUI tests this flag, so the same badge cannot pay out twice before the next Init.
    Collectable = false;
    // The remainder has to be stored before RepairTrap compares it with the capacity: a broken
    // trap that is still full, because nothing fitted in the storage, stays broken.
    item->itemElixir = elixir -= taken;
    item->RepairTrap();

    if (!collectAll) UIManagerDefense::instance->GotTrapsElixir(std::max(land.trapsElixir -= taken, 0));
    if (!full) return;
    UIManagerDefense::instance->AllCollectButtonShow(false);
    for (const Ref<Item>& trap : DefenseData::CollectableItems) trap->ItemCollected();
}

bool Item::ElixirCollect() {
    if (!Database::GetItem(itemId).IsTrap() || itemElixir <= 0 || !LandOffersElixir()) return false;
    // Read before ShowCollectUI, which lowers itemElixir on the way; afterwards the event would
    // report the remainder.
    const int held = itemElixir;
    ShowCollectUI(false);
    Service::Instance->CollectItemElixir(userLandItemID);
    Analytics::SourceEvent("Elixir", held, ResourceType::Defense, "Traps");
    return true;
}

void Item::ShowCollectUI(bool collectAll) {
    if (!itemInfo || !itemInfo->Collectable) return;
    // Offers no more than the trap's capacity: 120 held with a capacity of 100 gives 100.
    itemInfo->elixir = std::min(itemElixir, itemElixirCapacity);
    itemInfo->ShowCollectedUI(collectAll);
}

void Item::ItemCollected() {
    itemCollected = true;
    if (itemInfo) itemInfo->ElixirTransform->SetActive(false);
}

void Item::RepairTrap() {
    if (!broken || itemElixir >= itemElixirCapacity) return;
    if (const Ref<Enemy> enemy = itemModelGO->GetInChildren<Enemy>()) enemy->Repair();
    PlayCollectEffect();
    // The exchange empties the list while it is walked, so these renderers are reset once; those
    // destroyed in the meantime are skipped.
    for (const Ref<Renderer>& renderer : std::exchange(modelRendrers, {})) {
        if (renderer) renderer->tint = kWhite;
    }
    broken = false;
    Analytics::DesingEvent("Defense:Repair:" + itemName);
    AudioManager::PlaySoundSingle("Collect");
    UIManagerDefense::instance->OnFixTrap();
}

}  // namespace zorvers
