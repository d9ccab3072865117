/*
 * Builds the land editor in code and connects it to the running scene. BuildEditor takes the
 * camera, environment, wall and pan speeds from LandScene, so those must exist before it runs; it
 * then adds the magnifier, the command bar, the inventory and the dialogs. The item badge and the
 * command button are templates known by their paths, and the command bar refers to its button by
 * that string, so the two spellings must agree. Badge and command bar share one helper that sets
 * up a canvas standing in the world.
 */
#include "land/editor/editor_layout.h"

#include "core/layers.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "core/ui/small_behaviours.h"
#include "land/editor/defense.h"
#include "land/editor/defense_commands.h"
#include "land/editor/item_info.h"
#include "land/editor/magnifier_camera.h"
#include "land/editor/ui_manager_defense.h"
#include "land/enviroment_manager.h"
#include "land/land_geometry.h"
#include "land/land_scene.h"
#include "land/other_defense.h"
#include "land/wall.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"

namespace zorvers {
namespace {

using namespace kit;

// The scale makes 100 canvas units one world unit under an unscaled parent, so the 96 unit badge
// is 0.96 units wide on the land.
Object& MakeWorldCanvas(Object& object, int sortingOrder) {
    object.Add<Canvas>(sortingOrder, Canvas::Mode::World);
    object.SetLocalScale(0.01f);
    object.Ui();
    return object;
}

// Reaches just the graphics that exist at the time of the call, so builders call it last; a
// graphic added afterwards has to get its own IgnoreZUI. GetOrAdd keeps a second call from adding
// the component twice.
void DrawOverTheLand(const Object& canvas) {
    for (const Ref<Graphic>& graphic : canvas.GetAllInChildren<Graphic>()) graphic->Owner().GetOrAdd<IgnoreZUI>();
}

void BuildItemInfo(Object& object) {
    auto& badge = MakeWorldCanvas(object, 0).Add<ItemInfo>();
    // Both fields hold the same image, so the rarity colour that ItemInfo::Init gives ItemLevelBG
    // tints the whole badge.
    badge.BG = badge.ItemLevelBG = Picture(object, "UI/Knob", Sized(96, 96));
    badge.txtLevel = Label(badge.BG->Owner(), {}, Fill({4, 4, 2, 6}), kTitle.Sized(66));

    // ItemInfo moves and hides this empty group, while the idle motion sways the bubble inside it,
    // so neither overwrites the other's position.
    badge.ElixirTransform = Group(object, "Elixir", Sized(0, 0));
    Object& bubble =
        Panel(*badge.ElixirTransform, "ElixirBubble", Surface::Bubble, At(anchor::kBottom, {0, 40}, {170, 170}));
    Picture(bubble, "UI/BubbleTail", Around(anchor::kBottom, {0, -13}, {56, 36}));
    Picture(bubble, "Icons/Elixir", Fill(18));
    bubble.Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 12}, .period = 1.4f});
    MakeButton(bubble).onClick.Bind(badge, &ItemInfo::OnBubbleClicked);
    DrawOverTheLand(object);
}

const Template itemInfo{"Prefabs/UI/ItemInfo", BuildItemInfo};

void BuildCommandButton(Object& button) {
    Put(button, Sized(290, 100));
    button.Add<Image>();
    MakeButton(button);
    Picture(button, {}, Around(anchor::kLeft, {50, 5}, {60, 60}));
    Label(button, {}, Fill({84, 16, 6, 16}), kNumber).Owner().name = "Title";
    Group(button, "PriceGroup");
}

const Template commandButton{"Prefabs/UI/ItemCommandButton", BuildCommandButton};

void BuildCommandBar() {
    auto& bar = Object::Create("DefenseCommands").Add<DefenseCommands>();
    // Order 1 sorts the command bar above the item badges, whose canvases have order 0.
    Object& canvas = MakeWorldCanvas(bar.Owner().AddChild("CommandCanvas"), 1);
    bar.CommandCanvas = canvas;
    bar.ItemName = Label(canvas, {}, Centered({0, 88}, {380, 64}), kHeading);
    bar.commandButtonTemplate = "Prefabs/UI/ItemCommandButton";
    DrawOverTheLand(canvas);
}

MagnifierCamera& BuildMagnifier(const LandScene& scene) {
    // The texture is sized for the fully grown picture. If ShowScale were 2, the texture would be
    // 160 wide and the frame shrunk to a half; growing the picture to 2 then brings it back to one
    // texel per canvas unit.
    const Vec2 size = 80.f * Vec2{MagnifierCamera::ShowScale};
    Object& object = Object::Create("Magnifier Camera");
    object.SetPosition({0, 0, -12});
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 27;
    camera.farPlane = scene.camera.farPlane;
    camera.layers = kWorldLayers;
    camera.depth = -1;
    camera.target = std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
    // Stays off until MagnifierCamera::Init enables it, so the land is not drawn a second time
    // while nothing is magnified.
    camera.SetEnabled(false);
    scene.enviroment.ShareSky(camera);

    auto& magnifier = object.Add<MagnifierCamera>();
    Object& picture =
        Group(Screen("Magnifier Canvas", kHudOrder), "MagnifierTexture", Around(anchor::kTop, {0, -170}, {}));
    // Zero scale hides the picture; MagnifierCamera tweens it up to ShowScale and back to zero.
    // The frame inside carries the inverse scale, so change both together.
    picture.SetLocalScale(0);
    picture.Add<CanvasGroup>().blocksPointer = false;
    magnifier.MagnifierTexture = picture;
    Object& frame = Panel(picture, "Frame", Surface::Tile, Sized(size + Vec2{28, 34}), kWood);
    frame.SetLocalScale(1.f / MagnifierCamera::ShowScale);
    Picture(frame, {}, Centered({0, 3}, size)).sprite = Sprite{camera.target};
    return magnifier;
}

}  // namespace

void BuildEditor(const LandScene& scene) {
    auto& editor = Object::Create("Defense").Add<Defense>();
    editor.cam = scene.camera;
    editor.enviromentManager = scene.enviroment;
    editor.wall = scene.wall;
    editor.DeadBodiesRoot = Object::Create("DeadBodies");
    editor.CameraInitTransform = editor.Owner().AddChild("CameraInit", {-40, kGateFloorY + 4, 0});
    editor.Magnifier = BuildMagnifier(scene);
    // Both speeds are copied once from the other defense, so a change to its settings before this
    // point reaches the editor too.
    editor.panSpeed = scene.otherDefense.panSpeed;
    editor.zoomSpeed = scene.otherDefense.zoomSpeed;
    // The zoom starts at its maximum, where the narrower pan limits below apply: 50 sideways and
    // 12 up and down, against 55 and 15 at the minimum.
    editor.currentZoom = editor.zoomMax;
    editor.panXLimitWhenZoomIsMin = 55;
    editor.panXLimitWhenZoomIsMax = 50;
    editor.panYLimitWhenZoomIsMin = 15;
    editor.panYLimitWhenZoomIsMax = 12;
    BuildCommandBar();

    // On the HUD's own canvas, where the tutorial's black screen can cover it.
    BuildInventory(scene.hud.Owner());
    Object& dialogs = Screen("Editor Dialogs", kDialogOrder);
    BuildLandInfoPopup(dialogs);
    BuildValidationDialogs(dialogs);
}

}  // namespace zorvers
