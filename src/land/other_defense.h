#pragma once

#include <vector>

#include "core/data/records.h"
#include "land/camera_rig.h"
#include "run/attack.h"

namespace zorvers {

class Camera;
class EnviromentManager;
class SinglePlayUI;
class ViewDefenseUI;

/// Builds every land but the player's own, read-only, and moves the camera while the player looks it over.
class OtherDefense : public CameraRig {
public:
    static inline Ref<OtherDefense> instance;
    /// The camera ignores touches while it is set.
    static inline bool isModalShow = false;

    Ref<EnviromentManager> enviromentManager;
    Ref<Object> StartGateTransform, BankTransform;
    /// The panels for matchmaking, and for revenge and friendly views.
    Ref<ViewDefenseUI> otherPlayerData, revengePlayerData;
    Ref<SinglePlayUI> singleLevelData;
    /// The opening glide from the bank to the gate runs.
    bool InFade = false;

    /// For viewing or, with the type `None`, for the run. Counts the barrels into the land's elixir record.
    void Load(attackData& land, AttackType type);
    /// For a replay.
    void Load(const std::vector<userLandItemsClass>& items, const std::vector<Vec2>& rewardPoints, int elixirPerPoint,
              int ownerCups);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PrepareScene(int league) const;
    void OpenPanel(const attackData& land, AttackType type) const;
    void StartGlide();
    void Glide();
    void Pan();

    /// The seconds that the glide has run.
    float FadeStart = 0;
    Vec3 cameraStartPos, cameraEndPos;
    float dragThreshold = 0.01f;
    float startZoom = 50;
};

}  // namespace zorvers
