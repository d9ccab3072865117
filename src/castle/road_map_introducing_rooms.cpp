/*
 * Plays the cinematic that presents a room. Introduce makes the canvas from the template below,
 * and Init starts its timeline at the given second, covers the castle and hides the overlay. Init
 * remembers the room's kind, and SelectRoom uses it later to open that room's door or to select
 * the room. BackToDefault undoes what Init set up, so each Init needs one such call to give the
 * castle back.
 */
#include "castle/road_map_introducing_rooms.h"

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/ui_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/modal.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/timeline/director.h"
#include "tutorial/subtitle_bar.h"

namespace zorvers {
namespace {

using namespace kit;

/// The camera stands low and far enough to leave room for the banner and the speech bar.
const Vec3 kViewOffset{0, -0.6f, 0};
constexpr float kViewDepth = -35, kGlideSeconds = 1.6f;

void BuildIntroduction(Object& screen) {
    screen.layer = kUiLayer;
    auto& introduction = screen.Add<RoadMapIntroducingRooms>();
    introduction.RoadMapIntroducingCanvas = screen.Add<Canvas>(kTutorialOrder, Canvas::Mode::Camera);
    introduction.PlayableDirector = screen.Add<Director>("Castle/RoomIntroductions");
    Backdrop(screen, 0);
    Object& banner = Group(screen, "Banner", Around(anchor::kTop, {0, -110}, {860, 150}));
    introduction.RoomName = Ribbon(banner, {}, Fill(), "purple");
    AddParticles(banner, "Confetti").Owner().SetLocalScale(110);
    banner.SetActive(false);
}

const Template canvas{"Utilities/RoadMap Introducing Canvas", BuildIntroduction};

}  // namespace

void RoadMapIntroducingRooms::Introduce(RoomKind kind, float seconds) {
    Instantiate("Utilities/RoadMap Introducing Canvas")->Get<RoadMapIntroducingRooms>()->Init(kind, seconds);
}

void RoadMapIntroducingRooms::Init(RoomKind kind, float playableTime) {
    roomKind = kind;
    RoadMapIntroducingCanvas->camera = CreateCanvasCamera();
    // The time is set before playing, so that the timeline begins at the room's section, at 40 for
    // instance, and not at 0.
    PlayableDirector->SetTime(playableTime);
    PlayableDirector->Play();
    modal::Open(*this, Covers::Castle);
    UIManager::HideOverlay(*this);

    Castle& castle = *Castle::instance;
    const Room& room = *castle.RoomOf(kind);
    RoomName->SetTheText(room.displayName);
    castle.RoomUnselect();
    // Only x and y of the room are used, with y lowered by 0.6: a room at (10, 5) is looked at
    // from (10, 4.4, -35).
    castle.GlideTo({Vec2{room.Owner().Position() + kViewOffset}, kViewDepth}, kGlideSeconds, 0);
}

// The camera is an object of its own and not part of the canvas, so BackToDefault has to destroy
// it separately. It clears depth alone, which keeps the castle's picture behind the interface.
Camera& RoadMapIntroducingRooms::CreateCanvasCamera() {
    Camera& camera = Object::Create("Tutorial Camera").Add<Camera>();
    camera.Owner().SetPosition({0, -120, 0});
    camera.clear = Camera::Clear::DepthOnly;
    camera.orthographic = true;
    camera.nearPlane = 0.01f;
    camera.farPlane = 20;
    camera.depth = 1;
    camera.layers = MaskOf(kUiLayer);
    return camera;
}

Ref<LocalizeText> RoadMapIntroducingRooms::CreateSubtitle() {
    // Made at the first call; later calls get the text of the same bar.
    if (!subtitleClone) subtitleClone = SubtitleBar::Create();
    return subtitleClone->text;
}

void RoadMapIntroducingRooms::SelectRoom(bool select) {
    Room& room = *Castle::instance->RoomOf(roomKind);
    if (select) {
        Castle::instance->RoomSelect(room);
        return BackToDefault();
    }
    if (roomKind == RoomKind::Shop) {
        Object& seller = *room.Owner().FindDeep("SellerMan");
        seller.SetLocalPosition({-2.49f, -4.098f, -1.35f});
        seller.SetLocalEuler({0, -192.5f, 0});
    }
    room.OpenConstructionVisual();
}

// The camera is reached through the canvas, so it goes before this object does.
void RoadMapIntroducingRooms::BackToDefault() {
    modal::Close(*this);
    UIManager::ShowOverlay(*this);
    RoadMapIntroducingCanvas->camera->Owner().Destroy();
    Owner().Destroy();
}

// The bar is dropped here rather than in BackToDefault, so it also goes when the cinematic is
// destroyed in some other way.
void RoadMapIntroducingRooms::OnDestroy() {
    if (subtitleClone) subtitleClone->Owner().Destroy();
}

}  // namespace zorvers
