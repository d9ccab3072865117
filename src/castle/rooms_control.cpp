/*
 * Switches off the colliders of the castle's rooms and offers a copy of a prepared button instead.
 * GetRooms finds the info panel of the room whose kind is set in roomKind, and the copy's click
 * collects through that panel and then removes the copy. Selecting a room by kind is a separate
 * path.
 */
#include "castle/rooms_control.h"

#include "castle/castle.h"
#include "castle/room_info.h"
#include "land/editor/commands.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"

namespace zorvers {

void RoomsControl::GetRooms() {
    for (const Ref<Room>& room : Castle::instance->RoomsRoot->GetAllInChildren<Room>()) {
        if (room->Kind == roomKind) roomInfo = room->roomInfoUI;
        room->RoomBoxCollider->SetEnabled(false);
    }
    // Comes after the loop, which has found the panel that the button's click needs.
    if (createButtonEvent) InstantiateButton();
}

void RoomsControl::InstantiateButton() {
    // One copy at a time: a second call while it exists does nothing.
    if (clone) return;
    clone = button->Owner().Clone(button->Owner().Parent());
    clone->SetActive(true);
    clone->Get<Button>()->onClick.Add(this, [this] {
        if (roomInfo) roomInfo->OnButtonCollect();
        DestroyCloneObject();
    });
}

void RoomsControl::DestroyCloneObject() {
    if (!clone) return;
    Log::Info("{}", clone->name);
    clone->Destroy();
}

void RoomsControl::SelectWitchRoom(RoomKind kind) {
    Castle::instance->RoomSelect(Castle::instance->RoomOf(kind));
    commands->StartRoutine(commands->DisableUpgradeButton());
}

}  // namespace zorvers
