#pragma once

#include <vector>

#include "core/data/records.h"
#include "platform/scene/component.h"
#include "run/attack.h"

namespace zorvers {

class Camera;
class EnviromentManager;
class SinglePlayUI;
class ViewDefenseUI;

/// Builds every land but the player's own, read-only, and moves the camera while the player looks it over.
class OtherDefense : public Component {
public:
    static inline Ref<OtherDefense> instance;
    /// The camera ignores touches while it is set.
    static inline bool isModalShow = false;

    Ref<EnviromentManager> enviromentManager;
    Ref<Camera> cam;
    Ref<Object> StartGateTransform, BankTransform;
    bool canCameraPan = true;
    /// World units for each pixel of a 1080 pixel high window and each degree of the field of view.
    float panSpeed = 0.003f;
    float zoomSpeed = 0.01f;
    float zoomMin = 25, zoomMax = 50;
    float panXLimitWhenZoomIsMin = 20, panXLimitWhenZoomIsMax = 10;
    float panYLimitWhenZoomIsMin = 20, panYLimitWhenZoomIsMax = 10;
    float releaseSpeed = -0.003f;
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

    static bool IsPointerOverUIObject();
    static Vec2 TapPosition();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PrepareScene(int league) const;
    void OpenPanel(const attackData& land, AttackType type) const;
    void StartGlide();
    void Glide();
    void Pan();
    void Zoom(float pinch);
    Vec3 Limited(Vec3 position) const;

    Ref<Object> cameraHolder;
    /// The seconds that the glide has run.
    float FadeStart = 0;
    Vec3 cameraStartPos, cameraEndPos;
    float dragThreshold = 0.01f;
    bool clicked = false, dragged = false, zooming = false, doSmoothRelease = false, panning = false;
    float releaseTime = 0;
    Vec3 releaseVector;
    Vec2 lastMousePosition, oldMousePosition;
    Vec3 oldCameraHolderPostion{0};
    float currentZoom = 40, startZoom = 50;
};

}  // namespace zorvers
