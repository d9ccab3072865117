/*
 * Draws a whole frame: each camera's models, sky and canvases, then the canvases that belong to no
 * camera. DrawScreen picks the surface, and DrawFrame orders the cameras and hands each to
 * DrawCamera. Still pictures are kept from frame to frame for cameras that draw to the screen.
 */
#include "platform/render/frame.h"

#include <map>

#include "platform/render/camera.h"
#include "platform/render/device_painter.h"
#include "platform/render/fog.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/render/still_picture.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"

namespace zorvers {
namespace {

View ViewOf(const Camera& camera) {
    View view{camera.ViewProjection(), camera.PixelRect().Size()};
    if (const Fog* fog = Fog::Current(); fog && !camera.orthographic) {
        view.fogColor = fog->color;
        // Keeps the range above zero even if `end` is not beyond `start`: 35 and 35 give 35 to
        // 35.01.
        view.fogRange = {fog->start, std::max(fog->end, fog->start + 0.01f)};
    }
    return view;
}

/// Each camera's, while it draws to the screen.
std::map<const Camera*, StillPicture>& StillPictures() {
    static std::map<const Camera*, StillPicture> pictures;
    return pictures;
}

void DrawCamera(const Camera& camera, Surface surface, StillPicture* still) {
    DrawList list{ViewOf(camera)};
    for (const Renderer* renderer : Roster<Renderer>::Members()) {
        if (renderer->IsRunning() && (camera.layers & MaskOf(renderer->Owner().layer)) && !renderer->IsInPaintedTree())
            renderer->Submit(list);
    }
    const bool clears = camera.clear == Camera::Clear::Color;
    // None for a camera that keeps the picture, or when a sky of two or more colours will fill it;
    // Clear then resets only the depth.
    const std::optional<Color> background =
        clears && camera.sky.size() < 2 ? std::optional{camera.background} : std::nullopt;
    std::span<const Color> sky = clears ? camera.sky : std::span<const Color>{};
    DevicePainter painter{surface, camera.PixelRect()};
    // Once the still picture is laid, neither a clear nor a sky may follow, as they would paint
    // over it.
    if (clears && still && still->Lay(painter, list, background, sky)) {
        sky = {};
    } else {
        painter.Clear(background);
    }
    painter.SetView(list.view.matrix, true);
    painter.Draw(list, sky);
    if (paintCanvases) paintCanvases(painter, &camera);
    painter.Flush();
}

bool CoversScreen(const Camera* camera) {
    return !camera->target && camera->clear == Camera::Clear::Color && camera->viewport.Contains({0, 0}) &&
           camera->viewport.Contains({1, 1});
}

void DrawScreen() {
    Gl::RequireContext();
    const bool inWindow = !Engine::IsHeadless(), antiAliased = !Gl::IsSoftware();
    // A software device in a window draws straight to the window, without anti-aliasing.
    if (inWindow && !antiAliased) return DrawFrame({0, Engine::ScreenSize()});
    static std::optional<Offscreen> screen;
    // Kept between frames and rebuilt only when the screen's size changes.
    if (!screen || screen->Target().size != Engine::ScreenSize()) screen.emplace(Engine::ScreenSize(), antiAliased);
    DrawFrame(screen->Target());
    // A headless engine draws only to be timed, so it waits for the picture as a window would.
    inWindow ? screen->CopyToWindow() : glFinish();
}

const EngineTask draw{Phase::Draw, DrawScreen};

}  // namespace

void DrawFrame(Surface screen) {
    Gl::Sweep();
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsRunning() || camera->PixelRect().Empty(); });
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        // False sorts before true, so cameras with a target go first and their textures are ready
        // for those that draw to the screen. Within each kind, the lower depth is drawn first.
        return std::pair{!camera->target, camera->depth};
    });

    DevicePainter overlay{screen, {{}, screen.size}};
    // If no single camera fills the screen, the parts left free would otherwise keep old contents.
    if (std::ranges::none_of(cameras, CoversScreen)) overlay.Clear(kBlack);
    // Forgets cameras that no longer draw, so the map does not hold on to their pictures.
    std::erase_if(StillPictures(), [&](const auto& entry) { return !std::ranges::count(cameras, entry.first); });
    for (const Camera* camera : cameras) {
        if (!camera->target) {
            DrawCamera(*camera, screen, &StillPictures()[camera]);
            continue;
        }
        const Offscreen picture{camera->target->Size(), !Gl::IsSoftware()};
        DrawCamera(*camera, picture.Target(), nullptr);
        // The texture is replaced only after the camera has finished drawing.
        picture.CopyTo(*camera->target);
    }
    // Comes last, so these canvases lie over every camera's picture.
    if (paintCanvases) paintCanvases(overlay, nullptr);
    overlay.Flush();
}

}  // namespace zorvers
