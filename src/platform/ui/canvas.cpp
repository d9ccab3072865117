/*
 * Fits screen canvases to the window and converts between an object's space and screen pixels.
 * Both conversions find the outermost canvas above the object and go through its camera; without
 * one, world positions are taken as pixels.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"

namespace zorvers {
namespace {

Camera* ViewerOf(const Object& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->Viewer() : nullptr;
}

}  // namespace

void Canvas::OnEnable() {
    Roster<Canvas>::Join(*this);
    FitToScreen();
}

void Canvas::OnDisable() { Roster<Canvas>::Leave(*this); }

Canvas& Canvas::AddTo(Object& object, int sortingOrder) {
    Canvas& canvas = object.Add<Canvas>(sortingOrder);
    canvas.FitToScreen();
    return canvas;
}

// Asks the parents first, so the object's own canvas counts only if none above it has one.
Canvas* Canvas::RootOf(const Object& object) {
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Peek<Canvas>();
}

float Canvas::ScreenScale() {
    // A window of 3840x2400 gives ratios of 2 and 2.22; the smaller makes the canvas 1920x1200
    // units, so neither side falls below the reference.
    const Vec2 ratio = Engine::ScreenSize() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Camera* Canvas::Viewer() const {
    if (mode == Mode::Overlay) return nullptr;
    return camera ? camera.Get() : Camera::Main().Get();
}

void Canvas::FitToScreen() {
    Object& object = Owner();
    if (mode == Mode::World || RootOf(object) != this) return;

    const Vec2 size = Engine::ScreenSize() / ScreenScale();
    if (object.Ui().Size() != size) object.Ui().SetSize(size);
    if (const Camera* viewer = Viewer()) {
        object.SetRotation(viewer->Owner().Rotation());
        object.SetPosition(viewer->ViewportToWorld({0.5f, 0.5f, planeDistance}));
        // The height seen at that distance, shared among the canvas's units: 10.8 over 1080 units
        // gives a scale of 0.01.
        object.SetLocalScale(2 * viewer->HalfExtentsAt(planeDistance).y / size.y);
    } else if (const Vec3 centre{Engine::ScreenSize() / 2.f, 0};
               object.Position() != centre || object.LocalScale().x != ScreenScale()) {
        object.SetPosition(centre);
        object.SetLocalScale(ScreenScale());
    }
}

Vec2 Canvas::LocalToScreen(const Object& object, Vec2 point) {
    const Vec3 world = object.ToWorld({point, 0});
    const Camera* viewer = ViewerOf(object);
    return viewer ? viewer->WorldToScreen(world) : world;
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 point) {
    const Camera* viewer = ViewerOf(object);
    const Ray ray = viewer ? viewer->ScreenRay(point) : Ray{{point, 0}, kForward};
    const Vec3 normal = object.Forward();
    const float facing = glm::dot(ray.direction, normal);
    // Where the ray crosses the object's plane. A ray parallel to the plane has no single
    // crossing, so its origin stands in and nothing is divided by zero.
    return object.ToLocal(ray.At(facing == 0 ? 0 : glm::dot(object.Position() - ray.origin, normal) / facing));
}

Rect Canvas::ScreenRect(Object& object) {
    const Rect& area = object.Ui().Area();
    const Vec2 first = LocalToScreen(object, area.min);
    Rect bounds{first, first};
    // All four corners are needed, since on a turned object any of them may be the outermost.
    for (const Vec2& corner : {area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
        const Vec2 point = LocalToScreen(object, corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace zorvers
