#pragma once

#include <string>

#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

class BoxCollider;
class ConstructionDoor;
class ParticleSystem;
class ProgressInfo;
class RoomInfo;
struct roomActionsClass;

enum class UIProgressType {
    CapacityOfProduction,
    RateOfProduction,
    Health,
    MaxBait,
    Rarity1Count,
    Rarity2Count,
    Rarity3Count,
    Rarity4Count
};

/// A member's name is also that of its icon and of the bubble's trigger.
enum class RoomProductionType { None = -1, Elixir, Kelid };

/// One room of the castle, with its production.
class Room : public Component {
public:
    RoomKind Kind = RoomKind::None;
    std::string roomName;
    /// These two are in the player's language.
    std::string displayName, roomInfo;
    Ref<Object> roomModelGO;
    Ref<RoomInfo> roomInfoUI;
    Ref<BoxCollider> RoomBoxCollider;
    Ref<ConstructionDoor> door;

    RoomProductionType productionType = RoomProductionType::None;
    float production = 0;
    /// For each second.
    float productionRate = 0;
    int maxProduction = 0, minCollectable = 0;
    /// The bubble is up, and a tap collects instead of selecting.
    bool Collectable = false;

    void Init(RoomKind kind);

    /// Does nothing for a room that produces nothing.
    void LoadGenerators();
    /// Catches up with what was produced since the server last took stock.
    void Restore(const roomActionsClass& action);
    /// Of the chest room: the seconds until it holds a whole key, at its rate, and twice that while a boost runs.
    double SecondsToKey() const;
    /// Collects if there is something to collect, and tells whether there was.
    bool HasCompletedWork();
    void Collect();
    void UIFillProgress(ProgressInfo& row, UIProgressType type);

    void ShowRoomNotifyEffect();
    Routine HideRoomNotifyEffect();
    bool IsHighlighted() const { return highlighted; }

    /// With -1 the door shows no text.
    void SetConstructionVisual(int cupsRequired);
    void OpenConstructionVisual();
    void OpenFastConstructionVisual();

private:
    void OnUpdate() override;
    void SetRoomVisual();
    void Reopen();
    /// The mine's rate and capacity for the player's level.
    void FollowLevel();
    void UpdateProductionFromRoomAction(float amount);
    void ShowBubble();
    void HideBubble();
    void CollectKeys();
    void CollectElixir();
    void Gain(PlayerData kind, int amount, Color color, std::string_view source);
    void ShowLabel(std::string_view key, Color color, float height);
    void SetElixirNotif() const;

    Ref<ParticleSystem> roomHighlighParticleSystem;
    bool maxed = false, highlighted = false;
    int generatorsLevel = 0;
};

}  // namespace zorvers
