#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class Camera;
class Canvas;
class Director;
class LocalizeText;
class SubtitleBar;

/// The cinematic that opens a room won on the cup road.
class RoadMapIntroducingRooms : public Component {
public:
    Ref<Canvas> RoadMapIntroducingCanvas;
    Ref<Director> PlayableDirector;
    Ref<LocalizeText> RoomName;

    /// Makes the cinematic and starts it at the room's section of its timeline.
    static void Introduce(RoomKind kind, float seconds);
    void Init(RoomKind kind, float playableTime);

    Ref<LocalizeText> CreateSubtitle();
    /// False opens the room's door; true selects the room and ends the cinematic.
    void SelectRoom(bool select);
    void BackToDefault();

private:
    static Camera& CreateCanvasCamera();
    void OnDestroy() override;

    RoomKind roomKind = RoomKind::None;
    Ref<SubtitleBar> subtitleClone;
};

}  // namespace zorvers
