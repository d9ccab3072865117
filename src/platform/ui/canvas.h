#pragma once

#include "platform/render/renderer.h"

namespace zorvers {

class Camera;

/// The root of a UI tree. A screen canvas is at least 1920x1080 units and grows along one side to fill the window.
/// A canvas inside another only gives its tree a sorting order of its own.
class Canvas : public PaintedTree {
public:
    /// In an overlay, world positions are screen pixels.
    enum class Mode { Overlay, Camera, World };
    static inline const Vec2 kReferenceSize{1920, 1080};

    Mode mode = Mode::Overlay;
    /// None: the main camera.
    Ref<Camera> camera;
    float planeDistance = 10;
    /// Higher ones draw later and are hit first.
    int sortingOrder = 0;
    bool takesPointer = true;

    explicit Canvas(int sortingOrder = 0, Mode mode = Mode::Overlay) : mode(mode), sortingOrder(sortingOrder) {}

    /// Makes `object` an overlay canvas that already has its size.
    static Canvas& AddTo(Object& object, int sortingOrder);
    /// The outermost canvas around an object.
    static Canvas* RootOf(const Object& object);
    /// Pixels for one unit of a screen canvas.
    static float ScreenScale();

    /// None for an overlay.
    Camera* Viewer() const;
    void FitToScreen();

    /// Between an object's own space and screen pixels, whatever kind of canvas it is in.
    static Vec2 LocalToScreen(const Object& object, Vec2 point);
    static Vec2 ScreenToLocal(const Object& object, Vec2 point);
    static Rect ScreenRect(Object& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or switches off a whole tree. At alpha 0 it still takes touches unless `blocksPointer` is off.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts its tree, for drawing and for hits, to its rectangle.
class Mask : public Component {};

}  // namespace zorvers
