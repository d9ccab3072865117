/*
 * Builds an item from its table row and keeps its model, trap state and tutorial behaviour in
 * step. One Init serves an item of a land, with its elixir and a placement check; the other takes
 * level and broken state as given. Both go through ReadTableRow, SetItemVisual and, for traps,
 * InitTrap, in that order, since each step reads what the one before has set. UpgradeItem repeats
 * the last two for a new card level.
 */
#include "land/item.h"

#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/item_info.h"
#include "land/enviroment_manager.h"
#include "land/item_templates.h"
#include "land/traps/enemy.h"
#include "land/wall.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "rewards/dialog_unlock.h"
#include "run/attack.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr Color kBrokenTint = Rgb(0x500000);

// Limits a level to the shorter of the two columns, so that level - 1 is a valid index in both.
// With 10 damages and 8 capacities, level 9 becomes 8.
int ClampedLevel(const itemsClass& row, int level) {
    const std::size_t levels = std::min(row.damage.size(), row.elixir_capacity.size());
    return Clamp(level, 1, static_cast<int>(levels));
}

/// The level of the card that the owner of the land on screen holds.
int CardLevel(const itemsClass& row) {
    const itemUnlockClass* card = nullptr;
    if (Database::PlayerMode == PlayerMode::Edit || Database::PlayerMode == PlayerMode::Validation)
        card = UserData::GetItemUnlockInfo(row.id);
    else if (Attack::instance && Attack::instance->SelectedLandToAttack)
        card = Attack::instance->SelectedLandToAttack->GetItemUnlockInfo(row.id);
    // An owner without the card counts as level 1.
    return ClampedLevel(row, card ? card->level : 1);
}

bool ShowsBadges(PlayerMode mode) {
    return mode == PlayerMode::Edit || mode == PlayerMode::View || mode == PlayerMode::RevengeView ||
           mode == PlayerMode::SinglePlayView;
}

}  // namespace

// The wall must be set before this runs, because the last step places the object through it. Both
// tile positions start equal, so the item does not count as moved.
void Item::ReadTableRow(int id, Vec2 tile) {
    const itemsClass& row = Database::GetItem(id);
    itemId = id;
    itemName = row.name;
    Kind = row.kind;
    Type = row.type;
    Rarity = row.rarity_type;
    BuildType = row.build_type;
    BuildPrice = row.build_price;
    oldTilePosition = TilePosition = tile;
    TileSize = Vec2(row.width, row.height);
    wall->Move(Owner(), TilePosition, TileSize);
}

bool Item::Init(int landItemId, int elixir, int id, Vec2 tile) {
    ReadTableRow(id, tile);
    userLandItemID = landItemId;
    itemElixir = elixir;
    itemCollected = elixir <= 0;

    const bool editing = Database::PlayerMode == PlayerMode::Edit;
    // The cells have to exist before CheckLandable, which tints them green or red.
    if (editing) BuildHandles();
    CheckLandable();
    // Outside the editor an item that does not fit destroys its own object, and the caller must
    // drop it. In the editor it stays, with its marker tinted as blocked.
    if (!Landable && !editing) {
        Owner().Destroy();
        return false;
    }

    const itemsClass& row = Database::GetItem(id);
    itemLevel = CardLevel(row);
    SetItemVisual(itemLevel);
    if (!row.IsTrap()) return true;

    if (ShowsBadges(Database::PlayerMode)) CreateBadge();
    // The two lists grow together, so that one index finds both the item and its row.
    if (itemElixir > 0) {
        DefenseData::CollectableItems.push_back(this);
        DefenseData::CollectableItemsClass.push_back(row);
    }
    itemElixirCapacity = row.GetItemCapacity(itemLevel);
    // This has to be known before InitTrap, which passes it to the enemy and tints by it. With a
    // capacity of 50, an elixir of 49 leaves the trap working and 50 breaks it.
    broken = itemElixir >= itemElixirCapacity;
    InitTrap(itemLevel);
    return true;
}

// No placement check, badge or elixir here: the position is taken as given, and the card of the
// owner is not consulted.
void Item::Init(int id, int level, Vec2 tile, bool isBroken) {
    ReadTableRow(id, tile);
    userLandItemID = -1;
    const itemsClass& row = Database::GetItem(id);
    itemLevel = ClampedLevel(row, level);
    SetItemVisual(itemLevel);
    if (!row.IsTrap()) return;
    broken = isBroken;
    InitTrap(itemLevel);
}

void Item::CreateBadge() {
    const Ref<Object> badge = Instantiate(CanvasInfo, Owner());
    if (!badge) return;
    itemInfo = badge->Get<ItemInfo>();
    itemInfo->BG->Owner().SetLocalPosition({TileSize.x + 100, TileSize.y + 30, 0});
    // Outside the editor the badge hangs beside the item and not under it, so it does not share
    // the fate of the item's object.
    if (Database::PlayerMode != PlayerMode::Edit) badge->SetParent(Owner().Parent());
    itemInfo->Init(itemLevel, itemElixir, Rarity);
}

// Replaces the model and with it every component on it. A trap needs InitTrap afterwards, or its
// new enemy has no damage and a broken one no tint.
void Item::SetItemVisual(int level) {
    if (itemModelGO) itemModelGO->Destroy();
    // These pointed into the model that has just been destroyed.
    modelRendrers.clear();
    itemModelGO = Instantiate(ItemModelPath(Database::GetItem(itemId), level, SceneryLeague()), Owner());
    if (!itemModelGO) throw std::logic_error{"no model for the item " + itemName};

    const bool hasLevels = Kind != ItemKind::Platform && Kind != ItemKind::Decorative;
    // Counts a use only in a real attack, and not for platforms and decorations, which have no
    // levels.
    if (hasLevels && Database::PlayerMode == PlayerMode::Attack)
        Analytics::DesingEvent(fmt::format("Trap:Used:{}:{}", NameOf(Rarity), itemId));
    if (itemName == "MovingThorn(OnPlatform)") AddCarryingPlatform(*itemModelGO, SceneryLeague());
}

void Item::InitTrap(int level) {
    const itemsClass& row = Database::GetItem(itemId);
    // Levels count from 1 and the column from 0: level 3 reads damage[2]. A level outside the
    // column throws. A trap whose model holds no enemy skips this.
    if (const auto enemy = itemModelGO->GetInChildren<Enemy>())
        enemy->Init(itemId, row.damage.at(level - 1), Rarity, row.attack_type, row.type, userLandItemID, broken);
    if (!broken) return;
    for (const Ref<MeshRenderer>& renderer : itemModelGO->GetAllInChildren<MeshRenderer>()) {
        renderer->tint = kBrokenTint;
        modelRendrers.push_back(renderer);
    }
}

// SetParent looks for the supporting platform in the wall's cells, so platforms have to be loaded
// before what they carry.
void Item::Load(bool showUpgradeNotice) {
    // Marks it as known to the save data, so that a later Land reports a move and not a new item.
    OnceLanded = true;
    wall->OccupySet(*this);
    SetParent();
    if (!showUpgradeNotice || !UpgradedNoticeParticleGo) return;
    UpgradedNoticeParticleGo->SetLocalScale(TileSize.x / 2);
    UpgradedNoticeParticleGo->SetActive(true);
}

void Item::DisableEditMode() {
    // The model has to leave first, or it would be destroyed along with its parent.
    itemModelGO->SetParent(Owner().Parent());
    Owner().Destroy();
}

void Item::UpgradeItem() {
    // The level is read afresh from the card and handed on from here; the elixir and the broken
    // state stay as they were.
    const int level = CardLevel(Database::GetItem(itemId));
    PlayCollectEffect();
    SetItemVisual(level);
    InitTrap(level);
    if (itemInfo) itemInfo->ChangeLevelVisual(level);
    // BuildHandles makes both effects or neither, so this one test also covers the notice below.
    if (!UpgradedParticleGo) return;
    UpgradedParticleGo->SetLocalScale({TileSize.x / 2, 1, 1});
    UpgradedParticleGo->SetActive(true);
    UpgradedParticleGo->Get<ParticleSystem>()->Play();
    UpgradedNoticeParticleGo->SetActive(false);
}

void Item::PlayCollectEffect() const { SpawnParticles("Collect", Owner().Position() - kForward * 1.5f); }

void Item::RefundBuildMoney() const {
    (BuildType == PayType::Gold ? UserData::Gold : UserData::Gem).ChangeDelta(BuildPrice);
}

void Item::OnEnable() {
    if (TutorialManager::instance) TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

void Item::OnDisable() { TutorialManager::OnTutorialEvent.Remove(this); }

void Item::InLearningStatus() {
    // Fetched again each time, because SetItemVisual may have replaced the model since the last
    // event.
    childCollider = itemModelGO->Get<Collider>();
    if (Database::PlayerMode == PlayerMode::Validation) return;
    if (TutorialManager::CurrentTutorialState == TutorialStates::DefenseDesign) {
        // While the design lesson runs, no placed item can be picked.
        childCollider->SetEnabled(false);
    } else if (TutorialManager::CheckStateAndStep(TutorialStates::DefenseSuccess, 1)) {
        // In this step only lethal traps remain pickable, and CreatePointer points at one of them.
        if (Kind != ItemKind::Lethal) childCollider->SetEnabled(false);
        CreatePointer();
    }
}

void Item::CreatePointer() {
    // The pointer would be in the way once something is selected or the unlock dialog is open.
    if (Defense::selectedItem || Kind != ItemKind::Lethal) return;
    if (DialogUnlock::instance && DialogUnlock::ActiveInHierarchy()) return;
    TutorialManager::instance->InstantiateHelperPointer(Owner().Root(), Owner().Position(), Quat{}, Vec3{0.015f});
    TutorialManager::instance->ShowHint("tut_hint_witch_trap", {-145, 100});
}

// Needs a running tutorial: InsertItem calls it only within the design lesson.
void Item::TellTutorialOfDrop() {
    TutorialManager& tutorial = *TutorialManager::instance;
    tutorial.TrapPlaced = true;
    TutorialManager::PlayableControl(1, 7.9);
    if (const auto highlight = Object::FindInScene("PositionHighlight")) highlight->Destroy();
    tutorial.SendAnalytics("Trap_Dropped");
    childCollider = itemModelGO->Get<Collider>();
    // The dropped trap can no longer be picked, so the lesson's result stays where it is.
    childCollider->SetEnabled(false);
    tutorial.DestroyHint();
    tutorial.CancelCalls("DropItemHint");
}

}  // namespace zorvers
