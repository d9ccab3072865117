/*
 * Flattens the running canvases into one list from back to front and draws from it. CollectUi
 * picks and sorts the root canvases, Collect walks down each tree with the inherited shade, order,
 * clip and nudge, and PaintCanvases keeps what belongs to one camera and paints it. The painter's
 * view and clip change only where the next item needs different ones. The launch task at the end
 * hooks PaintCanvases in as `paintCanvases`.
 */
#include "platform/ui/ui_stack.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/ui/brush.h"
#include "platform/ui/control.h"

namespace zorvers {
namespace {

constexpr float kOverlayDepth = 5000;
constexpr float kPressedScale = 0.955f;
constexpr float kPressedDrop = 5;

void Dim(UiItem& state, float brightness) { state.shade = state.shade * Color{brightness, brightness, brightness, 1}; }

void ShowControlState(const Control& control, UiItem& state) {
    if (!control.interactable && control.dimsWhenOff) Dim(state, 0.72f);
    const float depth = control.PressDepth();
    if (depth == 0) return;
    Dim(state, 1 - 0.1f * depth);
    Object& object = control.Owner();
    const Vec2 centre = object.Ui().Area().Center();
    // Fully pressed, the centre sinks by 5 units and the picture shrinks to 0.955; at half depth
    // it is 2.5 and 0.9775.
    const Vec3 sunk = object.ToWorld({centre.x, centre.y - kPressedDrop * depth, 0});
    const Mat4 shrunk = glm::scale(glm::translate(state.nudge, sunk), Vec3{Lerp(1.f, kPressedScale, depth)});
    // The product applies from right to left: centre to the origin, shrink, out to the sunk
    // centre, then the nudge of a pressed control further up.
    state.nudge = glm::translate(shrunk, -object.ToWorld({centre, 0}));
}

// `state` is a copy, so what an object changes reaches its children but not its siblings.
void Collect(Object& object, UiItem state, std::vector<UiItem>& items) {
    if (!object.Active() || object.IsDestroyed()) return;
    bool masks = false;
    // Two passes, so that a group or control also affects graphics that come before it on the same
    // object.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = &object.ComponentAt(i);
        if (!component->IsRunning()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            state.shade.a *= Clamp01(group->alpha);
            // Once something above has switched the pointer off, nothing below can switch it on
            // again.
            state.takesPointer &= group->blocksPointer;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            state.order = canvas->sortingOrder;
            state.takesPointer &= canvas->takesPointer;
            // A nested canvas is free of the masks above it.
            state.clip.reset();
        } else if (const auto* control = dynamic_cast<const Control*>(component)) {
            ShowControlState(*control, state);
        } else {
            masks |= dynamic_cast<const Mask*>(component) != nullptr;
        }
    }
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = &object.ComponentAt(i);
        state.graphic = dynamic_cast<Graphic*>(component);
        state.renderer = dynamic_cast<Renderer*>(component);
        if ((state.graphic || state.renderer) && component->IsRunning()) items.push_back(state);
    }
    // The object's own graphics are already in the list, so a mask cuts off its children and not
    // itself.
    if (masks) {
        const Rect own = Canvas::ScreenRect(object);
        state.clip = state.clip ? state.clip->Intersection(own) : own;
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), state, items);
}

/// World canvases lie under the canvases of their camera, and all of those under the overlays.
std::pair<float, bool> Tier(const Canvas& canvas) {
    const Camera* viewer = canvas.Viewer();
    // For a camera of depth 0 a world canvas gives {0, false} and a camera canvas {0, true}. With
    // no viewer the depth is 1e9, which sorts last.
    return {viewer ? viewer->depth : 1e9f, canvas.mode != Canvas::Mode::World};
}

float PixelsPerUnit(const Object& object, const Camera* camera) {
    // Column 1 is the object's y axis in the world, so its length is the vertical scale.
    const float unit = glm::length(Vec3{object.WorldMatrix()[1]});
    if (!camera) return unit;
    // The near plane is the floor, so an object at or behind the camera doesn't give a zero or
    // negative distance.
    const float distance = std::max(camera->WorldToViewport(object.Position()).z, camera->nearPlane);
    // With 1080 pixels of height and a half extent of 5, a unit takes 1080 / 10 = 108 pixels.
    return unit * camera->PixelRect().Height() / (2 * camera->HalfExtentsAt(distance).y);
}

void PaintCanvases(Painter& painter, const Camera* camera) {
    std::vector<UiItem> items = CollectUi();
    // Done before the loop, so an invisible item can't split a run of renderers that belong
    // together.
    std::erase_if(items, [&](const UiItem& item) {
        const float alpha = item.shade.a * (item.graphic ? item.graphic->color.a : 1);
        return alpha <= 0 || (item.clip && item.clip->Empty()) || item.root->Viewer() != camera;
    });

    const Vec2 screen = Engine::ScreenSize();
    const Mat4 view =
        camera ? camera->ViewProjection() : glm::ortho(0.f, screen.x, 0.f, screen.y, -kOverlayDepth, kOverlayDepth);
    std::optional<bool> testsDepth;
    std::optional<Rect> clip;
    std::vector<Renderer*> renderers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiItem& item = items[i];
        const bool wantsDepth = item.root->mode == Canvas::Mode::World && item.graphic && !item.graphic->alwaysOnTop;
        // `testsDepth` starts empty, so the first item sets the view in either case.
        if (std::exchange(testsDepth, wantsDepth) != wantsDepth) painter.SetView(view, wantsDepth);
        if (clip != item.clip) painter.SetClip(clip = item.clip);

        if (item.graphic) {
            Object& object = item.graphic->Owner();
            if (clip && clip->Intersection(Canvas::ScreenRect(object)).Empty()) continue;
            Brush brush{painter, item.nudge * object.WorldMatrix(), item.shade, PixelsPerUnit(object, camera)};
            item.graphic->Paint(brush);
            continue;
        }
        // The parts of one model follow each other and have to share their depth.
        renderers.push_back(item.renderer);
        // Keeps collecting while the next item is a renderer with the same clip; a graphic,
        // another clip or the end of the list draws the run.
        if (i + 1 < items.size() && items[i + 1].renderer && items[i + 1].clip == clip) continue;
        painter.Renderers(renderers, item.shade.a);
        renderers.clear();
    }
    // The last item's clip would otherwise still hold for whatever the painter draws next.
    painter.SetClip(std::nullopt);
}

const EngineTask install{Phase::Launch, [] { paintCanvases = PaintCanvases; }};

}  // namespace

std::vector<UiItem> CollectUi() {
    std::vector<Canvas*> roots = Roster<Canvas>::Members();
    // Nested canvases are left out here because Collect reaches them through their root; listing
    // them too would draw them twice.
    std::erase_if(roots, [](Canvas* canvas) {
        return !canvas->IsRunning() || Canvas::RootOf(canvas->Owner()) != canvas ||
               (canvas->mode == Canvas::Mode::World && !canvas->Viewer());
    });
    std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) {
        // Within a tier the higher instance ID comes first and so lies further back.
        return std::pair{Tier(*canvas), -canvas->InstanceId()};
    });

    std::vector<UiItem> items;
    for (std::size_t i = 0, tierStart = 0; i < roots.size(); ++i) {
        Collect(roots[i]->Owner(), {.root = roots[i]}, items);
        if (i + 1 < roots.size() && Tier(*roots[i + 1]) == Tier(*roots[i])) continue;
        // Sorts one finished tier at a time, so a sorting order can lift a canvas over others of
        // its tier but not into the next. The sort is stable: equal orders keep the order of the
        // trees. The exchange returns where this tier began and stores where the next one begins.
        std::ranges::stable_sort(items.begin() + std::exchange(tierStart, items.size()), items.end(), {},
                                 &UiItem::order);
    }
    return items;
}

}  // namespace zorvers
