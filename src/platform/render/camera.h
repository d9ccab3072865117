#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace zorvers {

/// Looks along its object's +z. Screen points are pixels from the bottom left; their z is the distance ahead.
class Camera : public Component {
public:
    enum class Clear { Color, DepthOnly };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearPlane = 0.3f, farPlane = 1000;
    /// Higher ones draw later.
    float depth = 0;
    /// As fractions of the screen.
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask layers = kAllLayers;
    Clear clear = Clear::Color;
    Color background = kBlack;
    /// Two to four colours, evenly spread from the top to the bottom, in place of `background`.
    std::vector<Color> sky;
    /// Drawn into instead of the screen.
    std::shared_ptr<Texture> target;

    /// The first running camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    Rect PixelRect() const;
    float Aspect() const { return PixelRect().Width() / PixelRect().Height(); }
    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }
    /// Half the width and height that it sees at a distance.
    Vec2 HalfExtentsAt(float distance) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorvers
