#pragma once

#include <vector>

#include "core/data/enums.h"
#include "core/layers.h"
#include "platform/scene/object.h"

namespace zorvers {

class Camera;
class Room;

/// The castle scene: its rooms and its camera.
class Castle : public Component {
public:
    static inline Ref<Castle> instance;
    static inline Ref<Room> SelectedRoom;
    /// A dialog or panel covers the castle, so it takes no input.
    static inline bool isModalShow = false;
    static inline const Vec3 kHomeView{-15, -20, -95};

    Ref<Object> RoomsRoot;
    LayerMask RoomsLayer = MaskOf(kRoomsLayer);
    Ref<Camera> cam;
    Ref<Object> cameraHolder;
    /// The overlay on which collected amounts rise.
    Ref<Object> labelsRoot;

    /// For one pixel of a screen 1080 high, so that the castle stays under the finger in any window.
    float panSpeed = -0.000584f, releaseSpeed = -0.003f;
    float zoomSpeed = 0.1f;
    float smoothReleaseDuration = 1.5f, smoothTime = 0.2f;
    /// The rig's nearest and farthest z.
    float zoomMin = -29, zoomMax = kHomeView.z;
    float panLimitXWhenZoomIsMin = 38, panLimitXWhenZoomIsMax = 30;
    /// Close up the rig must reach the mine at the foot of the castle. From afar every room is in view already, so
    /// the rig goes no higher than the home view lies low (and the tutorial's a little lower): above that is sky.
    float panLimitYWhenZoomIsMin = 40, panLimitYWhenZoomIsMax = 21;

    Ref<Room> mainRoom, witchRoom, playerRoom, chestRoom, bank, clownRoom, goldMine, cinema, shopRoom;

    /// Builds the rooms from CastleData and opens the scene with a glide.
    void Load();

    void RoomSelect(Ref<Room> room);
    void RoomUnselect();
    void SelectMainRoom() { RoomSelect(mainRoom); }
    void SelectWitchRoom() { RoomSelect(witchRoom); }
    void SelectPlayerRoom() { RoomSelect(playerRoom); }
    void SelectChestRoom() { RoomSelect(chestRoom); }
    void SelectClownRoom() { RoomSelect(clownRoom); }
    void SelectGoldMineRoom() { RoomSelect(goldMine); }
    void SelectCinemaRoom() { RoomSelect(cinema); }
    void SelectShopRoom() { RoomSelect(shopRoom); }
    void HightlightRoom(RoomKind kind);
    void DeHighlightRoom(RoomKind kind);
    /// None before Load.
    Ref<Room> RoomOf(RoomKind kind) const;
    /// Takes the counters and buttons that float over the rooms away, under a dialog whose backdrop lets the castle
    /// show through. The castle does so itself while it is covered, and they come back once nothing covers it.
    void HideRoomDisplays();

    /// To the home view, or straight back from where the camera is.
    void ZoomOut(bool defaultPos);
    void GlideTo(Vec3 end, float seconds, float delay);
    void CastleCamera(bool active, Vec3 position);
    void BackToDefault();
    bool IsGliding() const { return inOpenningDelay || inZoom || !canCameraPan; }

    /// Ahead of the screens, so that the Back key which closes one is not taken for the castle's as well.
    int UpdateOrder() const override { return -10; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Room& AddRoom(RoomKind kind);
    void CloseUntil(Room& room, int roadIndex);
    void RestoreProduction();
    void OnBack();
    void InLearningStatus() { SetEnabled(false); }

    void StartOpeningGlide();
    void StopGlide();
    void AdvanceGlide();
    void Coast();
    void MoveRig(Vec2 position);

    void ReadTouches();
    void BeginTouch(Vec2 position);
    void HoldTouch(Vec2 position);
    void EndTouch();
    void Zoom(float pixels);
    Ref<Room> RoomAt(Vec2 screenPoint) const;
    void Pick();
    void ShowRoomDisplays();

    bool canCameraPan = true, inOpenningDelay = true, inZoom = false;
    Vec3 cameraStartPos{0}, cameraEndPos{0};
    float autoZoomStartTime = 0, autoZoomDuration = 1;
    float currentCameraZ = 0, Velocity = 0;

    bool clicked = false, dragged = false, zooming = false, panning = false, doSmoothRelease = false;
    /// A long press has picked already.
    bool temporarySelected = false;
    float clickAfterTime = 0, releaseTime = 0;
    Vec2 releaseVector{0}, lastMousePosition{0}, oldMousePosition{0}, oldCameraHolderPostion{0};
    Ref<Room> mouseClickedRoom;
    std::vector<Ref<Object>> hiddenRoomDisplays;
};

}  // namespace zorvers
