#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Camera;

/// Panning and zooming over a land, for the editor and the viewer. It moves the camera's root object.
class CameraRig : public Component {
public:
    Ref<Camera> cam;
    bool canCameraPan = true;
    /// World units for each pixel of a 1080 pixel high window and each degree of the field of view.
    float panSpeed = 0.003f;
    float zoomSpeed = 0.01f;
    float zoomMin = 25, zoomMax = 50;
    float panXLimitWhenZoomIsMin = 20, panXLimitWhenZoomIsMax = 10;
    float panYLimitWhenZoomIsMin = 20, panYLimitWhenZoomIsMax = 10;
    float releaseSpeed = -0.003f;
    float smoothReleaseDuration = 1.5f;
    /// What pinching changes and the limits follow.
    float currentZoom = 30;

    static bool IsPointerOverUIObject();
    static Vec2 TapPosition();

protected:
    Object& Holder() const;
    Vec3 Limited(Vec3 position) const;
    void BeginPan();
    /// Follows the finger, and aims the glide that comes if it is lifted now.
    void PanToFinger();
    void GlideAfterRelease();
    void Zoom(float pinch);

    bool clicked = false, dragged = false, zooming = false, doSmoothRelease = false, panning = false;
    Vec2 lastMousePosition;

private:
    float releaseTime = 0;
    Vec3 releaseVector;
    Vec2 oldMousePosition;
    Vec3 oldCameraHolderPostion;
};

}  // namespace zorvers
