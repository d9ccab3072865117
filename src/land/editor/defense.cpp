/*
 * Builds the player's land in the editor and handles selecting and deleting its items. Load fills
 * the wall from the land's records and sets the camera up for the opening fade. One item at most
 * is selected: selecting lifts it with Land(false), unselecting sets it down with Land(true), and
 * deleting takes it off the wall before destroying it. While a tutorial runs, its events can take
 * the camera over.
 */
#include "land/editor/defense.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "land/editor/defense_commands.h"
#include "land/editor/ui_manager_defense.h"
#include "land/enviroment_manager.h"
#include "land/item.h"
#include "land/wall.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "run/dead_body.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

const ResetAtLaunch statics{Defense::isModalShow};

bool InStage(TutorialStates stage) {
    // The stage is static, so without a manager one left from an earlier tutorial must not count.
    return TutorialManager::instance && TutorialManager::CurrentTutorialState == stage;
}

}  // namespace

void Defense::OnCreate() {
    instance = this;
    // What covered the last scene has gone with it, unless it outlives scenes and is still open.
    modal::Refresh();
    cameraEndPos = Limited({Vec2{CameraInitTransform->Position()}, Holder().Position().z});
    // The opening starts 10 units to the right of its end, or less where the pan limit cuts it
    // off.
    cameraStartPos = Limited(cameraEndPos + Vec3{10, 0, 0});
}

void Defense::OnEnable() {
    if (TutorialManager::instance) TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

void Defense::OnDisable() { TutorialManager::OnTutorialEvent.Remove(this); }

void Defense::Load(const std::vector<userLandItemsClass>& items, bool showUpgradeNotice) {
    enviromentManager->SetEnviroment(Database::GetActiveLeague(UserData::GetPlayerCups()));
    // Counted anew below, so loading twice doesn't add up.
    rarityCount = {};
    int bodies = 0, traps = 0, broken = 0;
    for (const userLandItemsClass& record : items) {
        // A record whose item isn't in the table also goes to the wall, and is passed over if
        // ItemAdd gives nothing back.
        if (const itemsClass* row = Database::FindItem(record.item_id); row && row->kind == ItemKind::DeadBody) {
            AddDeadBody(record);
            ++bodies;
        } else if (const Ref<Item> item =
                       wall->ItemAdd(record.id, record.elixir, record.item_id, Vec2(record.pos_x, record.pos_y))) {
            Count(item->Rarity, 1);
            // Items without a rarity don't count as traps, so they are left out of the total shown
            // beside the broken ones.
            traps += item->Rarity != ItemRarity::none;
            broken += item->broken;
            item->Load(showUpgradeNotice && UserData::CanUpgrade(item->itemId));
        }
    }
    if (bodies > 0) UIManagerDefense::instance->GotDeadBodies(bodies);
    if (broken > 0) UIManagerDefense::instance->GotBrokenTraps(broken, traps);

    // The camera waits at the far end, zoomed out and closed to panning, for the fade that InFade
    // announces.
    Holder().SetPosition(cameraStartPos);
    cam->fieldOfView = zoomMax;
    InFade = true;
    FadeStartTime = 0;
    canCameraPan = false;
    PlayerManager::instance->Init();
    if (AudioManager::IsAudioMute()) AudioManager::SetAudioToMute(true);
}

void Defense::AddDeadBody(const userLandItemsClass& record) {
    constexpr int kLowest = -18;
    // Unreadable meta gives a body with default values instead of dropping it.
    const deadbodyClass body = deadbodyClass::FromJson(record.meta).value_or(deadbodyClass{});
    // A body below the lowest row is raised to it: -25 becomes -18.
    const Vec3 position(record.pos_x, std::max(record.pos_y, kLowest), -2);
    Instantiate("Prefabs/DeadBody", position, {}, DeadBodiesRoot)
        ->Get<DeadBody>()
        ->Init(record.id, body.collectable, body.name);
}

void Defense::ShowDeadBodies(bool shown) {
    DeadBodiesRoot->SetActive(shown);
    if (shown) FadeGrid(0, 0.025f);
}

void Defense::FadeGrid(float from, float to) const { Tween::alpha(wall->Owner(), 0.1f, from, to); }

void Defense::ItemSelect(Ref<Item> item) {
    const Ref<Item> before = selectedItem;
    // An item that has never landed, or is lifted over a place where it can't land, keeps the
    // selection until it is put down or deleted.
    if (before && (!before->OnceLanded || (!before->Landed && !before->Landable))) return;
    ItemLandUnselect();
    // Selecting the selected item again only sets it down.
    if (item == before) return;

    selectedItem = item;
    item->CheckMovability();
    // The pingpong run brings the scale back to 1.
    Tween::scale(item->Owner(), 0.1f, Vec3{1}, Vec3{1.4f}).loopStyle = TweenLoop::pingpong;
    AudioManager::PlaySoundSingle("Select");
    item->Land(false);
    if (InStage(TutorialStates::DefenseSuccess)) lastSelectedItem = item;
}

void Defense::ItemLandUnselect() {
    if (!selectedItem) return;
    DefenseCommands::Hide();
    selectedItem->Land(true);
    selectedItem = nullptr;
    if (lastSelectedItem && InStage(TutorialStates::DefenseSuccess) && TutorialManager::TutorialStep == 1)
        lastSelectedItem->CreatePointer();
}

void Defense::ItemDelete(bool saveToServer) {
    if (!selectedItem) return;
    DefenseCommands::Hide();
    // Cleared before anything is destroyed, so no later call reaches the deleted item through the
    // selection.
    Item& item = *std::exchange(selectedItem, {});
    // Erase detaches each child from its parent, so the loop runs over a copy of the list. The
    // children are removed on the server even if `saveToServer` is false.
    for (const Ref<Item>& child : std::vector{item.ChildsList}) Erase(*child, true);
    Erase(item, saveToServer);
    AudioManager::PlaySoundSingle("RemoveItem");
}

void Defense::Erase(Item& item, bool saveToServer) {
    wall->UnOccupySet(item);
    wall->ItemRemove(item);
    // An item that isn't removed on the server gives its build money back instead.
    if (saveToServer)
        RemoveItem(item.userLandItemID, item.Rarity);
    else
        item.RefundBuildMoney();
    item.ClearParent();
    Log::Info("{} Deleted", item.itemName);
    // Has to be last, since the steps above still read the item.
    item.Owner().Destroy();
}

void Defense::DefenseCamera(bool active, Vec3 position) {
    Holder().SetActive(active);
    Holder().SetPosition(position);
}

void Defense::InLearningStatus() {
    const auto holdAt = [this](Vec3 position) {
        currentZoom = 60;
        // A speed of 0 makes Zoom return early, so pinching can't change the view the tutorial
        // set.
        zoomSpeed = 0;
        InFade = false;
        // Set without Limited, because these points lie outside the default pan limits and would
        // be pulled back.
        Holder().SetPosition(position);
    };
    if (InStage(TutorialStates::DefenseDesign)) {
        holdAt({50, 11, Holder().Position().z});
    } else if (InStage(TutorialStates::DefenseEntrance)) {
        SetEnabled(false);
    } else if (TutorialManager::CheckStateAndStep(TutorialStates::DefenseSuccess, 1)) {
        holdAt({43.5f, 10, -20});
        if (const Ref<Object> magnifier = Object::FindInScene("Magnifier Camera")) magnifier->SetActive(false);
    }
}

// The end position changes too, so whatever reads it later agrees with where the camera went.
void Defense::LerpCameraInTutorial() { StartRoutine(MoveCameraTo(cameraEndPos = {-42, -8, Holder().Position().z})); }

Routine Defense::MoveCameraTo(Vec3 target) {
    constexpr float kSeconds = 0.5f;
    const Vec3 origin = Holder().Position();
    for (float elapsed = 0; elapsed <= kSeconds; co_await NextFrame()) {
        // Time is added after the check, so the last step has a ratio above 1 and doesn't stop
        // short of the target.
        elapsed += Time::Delta();
        Holder().SetPosition(Lerp(origin, target, elapsed / kSeconds));
    }
}

void Defense::DisableItemCollider() {
    if (lastSelectedItem) lastSelectedItem->itemModelGO->Get<Collider>()->SetEnabled(false);
    if (TutorialManager::instance) TutorialManager::instance->DestroyCloneHelperPointer();
}

}  // namespace zorvers
