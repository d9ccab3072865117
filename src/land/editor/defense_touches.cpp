#include "core/layers.h"
#include "core/services/utility.h"
#include "core/ui/dialog_message.h"
#include "core/ui/modal.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/magnifier_camera.h"
#include "land/editor/ui_manager_defense.h"
#include "land/item.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "run/dead_body.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr float kGlideSeconds = 2, kLongPressSeconds = 0.5f;
constexpr float kRestingGrid = 0.025f, kDraggingGrid = 0.1f;
/// Half the side of an arrow's square, a little more than its sprite, so that a finger near its edge still counts.
constexpr float kArrowReach = 0.65f;

void CollectBody(DeadBody& body) {
    if (!TutorialManager::instance) return body.OnClicked();
    if (TutorialManager::CheckStateAndStep(TutorialStates::DefenseDesign, 3) ||
        TutorialManager::CheckStateAndStep(TutorialStates::DefenseSuccess, 2))
        body.TutorialOnClicked();
}

}  // namespace

void Defense::OnUpdate() {
    if (modal::BackPressedWithNothingOpen() && !isModalShow && !TutorialManager::instance)
        UIManagerDefense::instance->OnBackToCastleClicked();
    GlideAfterRelease();
    if (isModalShow || DialogMessage::IsShow()) return;
    if (InFade) Glide();

    const auto fingers = std::ranges::count_if(Input::Touches(), [](const Touch& touch) { return !touch.Gone(); });
    if (Input::Pinch() != 0) Zoom(Input::Pinch());
    if (fingers == 2) {
        zooming = true;
    } else if (fingers != 1) {
        if (clicked) EndPress();
        zooming = false;
    } else if (!zooming) {
        // A press that began on a dialog is not the land's when the dialog has gone.
        if (Input::PointerDown())
            BeginPress();
        else if (clicked)
            HoldPress();
    }
}

void Defense::Glide() {
    FadeStartTime = std::min(FadeStartTime + Time::Delta(), kGlideSeconds);
    Holder().SetPosition(
        Lerp(cameraStartPos, cameraEndPos, Utility::CubicEaseInOut(FadeStartTime, 0, 1, kGlideSeconds)));
    InFade = FadeStartTime < kGlideSeconds;
    canCameraPan = !InFade;
}

void Defense::BeginPress() {
    // The command bar may lie over the very item that it belongs to, and its buttons act when the finger lifts.
    if (IsPointerOverUIObject()) return;
    BeginPan();
    clickAfterTime = 0;
    temporarySelected = false;
    // The arrows are handles of the selected item: a drag on them moves it like a drag on the item itself.
    const std::optional<Vec3> arrow = SelectedArrowAtTap();
    grabOffset = arrow.value_or(Vec3{0});
    mouseClickedItem = arrow ? selectedItem : ItemFromObject(ObjectAtTap());
}

void Defense::InventoryBeginDrag() {
    BeginPan();
    temporarySelected = true;
    grabOffset = Vec3{0};
    mouseClickedItem = selectedItem;
}

Vec3 Defense::GetInventoryBeginDragPosition() const { return xyPlane.Meet(cam->ScreenRay(TapPosition())); }

void Defense::HoldPress() {
    const float dragThreshold = std::floor(Engine::ScreenSize().x / 100);
    panning = false;
    if (glm::distance(TapPosition(), lastMousePosition) <= (dragged ? 0 : dragThreshold)) {
        if (dragged) return;
        clickAfterTime += Time::Delta();
        if (clickAfterTime > kLongPressSeconds && !std::exchange(temporarySelected, true)) Pick();
        return;
    }

    if (selectedItem && mouseClickedItem == selectedItem)
        DragSelectedItem();
    else if (canCameraPan && !IsPointerOverUIObject())
        PanToFinger();
    dragged = true;
    lastMousePosition = TapPosition();
}

void Defense::DragSelectedItem() {
    const bool free = selectedItem->Movable && !DefenseData::LockedEdit();
    if (!dragged) {
        FadeGrid(kRestingGrid, kDraggingGrid);
        if (free) Magnifier->Init(selectedItem->Owner());
    }
    // The grid rounds down, so aim half a tile further to keep the item under the finger.
    if (free)
        selectedItem->Move(GetInventoryBeginDragPosition() + grabOffset + Vec3{0.5f, 0.5f, 0});
    else if (!IsPointerOverUIObject())
        DialogMessage::Show(DefenseData::LockedEdit() ? "has_draft" : "not_movable", "ok", "sorry");
}

void Defense::EndPress() {
    clicked = false;
    const bool onSelected = selectedItem && mouseClickedItem == selectedItem;
    if (std::exchange(dragged, false)) {
        if (onSelected) FadeGrid(kDraggingGrid, kRestingGrid);
        Magnifier->Stop();
        if (selectedItem && selectedItem->Landable) ItemLandUnselect();
        doSmoothRelease = panning;
        return;
    }
    if (selectedItem && !onSelected && selectedItem->OnceLanded) ItemLandUnselect();
    if (!temporarySelected && !zooming) Pick();
}

Ref<Object> Defense::ObjectAtTap() const {
    const auto hit = Physics::Raycast(cam->ScreenRay(TapPosition()), Physics::kEndless, MaskOf(kItemsLayer));
    return hit ? &hit->collider->Owner() : nullptr;
}

std::optional<Vec3> Defense::SelectedArrowAtTap() const {
    if (!selectedItem || !selectedItem->arrowRoot || !selectedItem->arrowRoot->ActiveInTree()) return {};
    const Ray ray = cam->ScreenRay(TapPosition());
    // The arrows sit around the middle of the item's footprint, which is where their root lies.
    const Vec3 middle = selectedItem->arrowRoot->Position();
    for (const Ref<Object>& arrow : selectedItem->arrowRoot->Children()) {
        const Vec3 centre = arrow->Position();
        const Vec3 point = DragPlane{centre.z}.Meet(ray);
        if (std::abs(point.x - centre.x) <= kArrowReach && std::abs(point.y - centre.y) <= kArrowReach)
            return Vec3{middle.x - centre.x, middle.y - centre.y, 0};
    }
    return {};
}

Ref<Item> Defense::ItemFromObject(Ref<Object> object) { return object ? object->GetInParent<Item>() : nullptr; }

void Defense::Pick() {
    // A tap on the selected item's arrows keeps it selected instead of reaching whatever lies behind them.
    if (IsPointerOverUIObject() || SelectedArrowAtTap()) return;
    const Ref<Object> object = ObjectAtTap();
    if (object && object->tag == "DeadPlayer") return CollectBody(*object->GetInParent<DeadBody>());
    const Ref<Item> item = ItemFromObject(object);
    if (!item) return;
    if (item->itemCollected)
        ItemSelect(item);
    else
        item->itemCollected = item->ElixirCollect();
}

}  // namespace zorvers
