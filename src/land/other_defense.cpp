/*
 * Builds a land from records, for viewing, for a run or for a replay. Both Load methods set the
 * scenery first, place items and barrels on the shared Wall, then start the camera glide and the
 * run manager, if there is one. The attackData version also counts barrels into the land's elixir
 * record and may open a panel. The replay version takes its points and amount as given and touches
 * no such record.
 */
#include "land/other_defense.h"

#include "castle/single_play_ui.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "land/enviroment_manager.h"
#include "land/item.h"
#include "land/view_defense_ui.h"
#include "land/wall.h"
#include "run/path_reward.h"
#include "run/player_manager.h"

namespace zorvers {

namespace {

Vec2 TileOf(const userLandItemsClass& record) { return Vec2(record.pos_x, record.pos_y); }

void AddBarrel(Vec2 point, int index, int amount, bool showAmount) {
    if (const auto barrel = Wall::instance->AddRewardPath(point)) barrel->Init(index, amount, showAmount);
}

void PlaceItems(const std::vector<userLandItemsClass>& records) {
    Wall& wall = *Wall::instance;
    std::vector<Ref<Item>> placed;
    for (const userLandItemsClass& record : records) {
        const Ref<Item> item = wall.ItemAdd(record.id, record.elixir, record.item_id, TileOf(record));
        // An item that the wall did not make is left out of both the cells and the second pass.
        if (!item) continue;
        wall.OccupySet(*item);
        placed.push_back(item);
    }
    // Not before all stand: a trap looks for its platform in the cells, where a destroyed item reads as none.
    for (const Ref<Item>& item : placed) item->DisableEditMode();
}

// Shares the path's elixir evenly over its points: 120 over 8 points makes 15 a barrel. A land
// viewed by share code or from the leaderboard, or one with no path, gets no barrels, and its
// elixir record stays as it was.
void PlaceBarrels(attackData& land) {
    if (land.viewSource == ViewSource::ShareCode || land.viewSource == ViewSource::Leaderboard) return;
    if (!land.Land.path) return;
    const std::vector<Vec2> points = land.Land.path->Points();
    const int count = static_cast<int>(points.size());
    const bool running =
        Database::PlayerMode == PlayerMode::Attack || Database::PlayerMode == PlayerMode::SinglePlayAttack;

    userLandElixirClass& elixirs = land.Elixirs;
    elixirs.ResetCollected();
    elixirs.Barrel = count > 0 ? elixirs.Path / count : 0;
    for (int index = 0; index < count; ++index) {
        // The collected list may be shorter than the path, and a point past its end counts as not
        // collected. With 5 points and the list {1, 0}, only the first barrel is left out.
        if (index < std::ssize(elixirs.CollectedBarrels) && elixirs.CollectedBarrels[index] == 1) {
            elixirs.CollectBarrel();
            // Its place stays in the list, so that the indexes of the later barrels still name their points.
            Wall::instance->PathRewards.push_back(Wall::minusInfinityVector);
        } else {
            AddBarrel(points[index], index, elixirs.Barrel, !running);
        }
    }
    // Has to follow the loop, which counts the barrels collected earlier.
    elixirs.StoreStarterPercentAndElixir();
}

void StartRunManager() {
    if (PlayerManager::instance) PlayerManager::instance->Init();
}

/// Muting reaches only the sources that exist, and the land has just made new ones.
void MuteAgain() {
    if (AudioManager::IsAudioMute()) AudioManager::SetAudioToMute(true);
}

}  // namespace

void OtherDefense::PrepareScene(int league) const {
    if (UIManager::instance) UIManager::instance->ShowOverlay(false, false);
    enviromentManager->SetEnviroment(league);
}

void OtherDefense::Load(attackData& land, AttackType type) {
    PrepareScene(SceneryLeague());
    PlaceItems(land.LandItems);
    PlaceBarrels(land);
    StartGlide();
    StartRunManager();
    OpenPanel(land, type);
    MuteAgain();
}

// The type None matches no case, so a run starts without a panel. A normal attack always names
// matchmaking as its source, while a revenge view passes on the one stored in the land.
void OtherDefense::OpenPanel(const attackData& land, AttackType type) const {
    if (type == AttackType::Single) singleLevelData->Init(Attack::instance->SingleLevelCode, land);
    if (type == AttackType::Revenge) revengePlayerData->Init(land, land.viewSource);
    if (type == AttackType::Normal) otherPlayerData->Init(land, ViewSource::MatchMake);
}

void OtherDefense::Load(const std::vector<userLandItemsClass>& items, const std::vector<Vec2>& rewardPoints,
                        int elixirPerPoint, int ownerCups) {
    PrepareScene(Database::GetActiveLeague(ownerCups));
    for (const userLandItemsClass& record : items) {
        if (const auto item = Wall::instance->ItemAdd(record.item_id, record.id, TileOf(record), record.elixir == 1))
            item->DisableEditMode();
    }
    for (int index = 0; index < std::ssize(rewardPoints); ++index)
        AddBarrel(rewardPoints[index], index, elixirPerPoint, false);
    StartGlide();
    StartRunManager();
    MuteAgain();
}

}  // namespace zorvers
