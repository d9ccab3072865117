/*
 * Runs the castle's rooms and its input for each frame. Load creates the rooms, locks those the
 * player hasn't reached, restores running production and starts the opening glide. OnUpdate then
 * hides or restores the room displays, handles the Back key, and either advances a glide or lets
 * the camera coast and read touches. Selection is held in the static SelectedRoom, which
 * CastleCommands watches to raise or lower its bar, so it should change through RoomSelect and
 * RoomUnselect.
 */
#include "castle/castle.h"

#include <algorithm>

#include "castle/castle_commands.h"
#include "castle/castle_data.h"
#include "castle/credo.h"
#include "castle/room.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

const ResetAtLaunch statics{Castle::isModalShow};

constexpr int kKeyBoostAction = 3, kProductionAction = 4;

}  // namespace

void Castle::OnCreate() {
    instance = this;
    // What covered the last scene has gone with it, unless it outlives scenes and is still open.
    modal::Refresh();
    // Left at 0 it would lie outside the range of -95 to -29, and Coast would pull the rig towards
    // -29.
    currentCameraZ = zoomMax;
}

void Castle::OnEnable() {
    using enum TutorialStates;
    const TutorialStates stage = TutorialManager::CurrentTutorialState;
    const bool keepsControl =
        stage == ThirdAttack || stage == FourthAttack || stage == CastleEvents || stage == RetryThirdAttack;
    // Outside those four stages, the first tutorial event disables this component, and OnDisable
    // then drops the subscription.
    if (TutorialManager::instance && !keepsControl)
        TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

void Castle::OnDisable() { TutorialManager::OnTutorialEvent.Remove(this); }

void Castle::OnUpdate() {
    if (isModalShow)
        HideRoomDisplays();
    else if (!hiddenRoomDisplays.empty())
        ShowRoomDisplays();
    const bool covered = isModalShow || DialogMessage::IsShow();
    if (Input::BackPressed() && !covered && !TutorialManager::instance) OnBack();
    // Until the delayed opening glide begins, neither camera movement nor touches are processed.
    if (inOpenningDelay) return;
    // Forgetting the press here keeps a finger lifted under a dialog or during a glide from
    // picking a room afterwards.
    if (covered || inZoom) clicked = zooming = false;
    if (inZoom) return AdvanceGlide();
    Coast();
    if (!covered) ReadTouches();
}

// The first press leaves the selected room, and only a press with none selected asks about
// quitting. Button 0 is "yes", the first in the list.
void Castle::OnBack() {
    if (SelectedRoom) return ZoomOut(true);
    const auto quitOnYes = [](int button) {
        if (button == 0) Engine::Quit();
    };
    DialogMessage::Show("sure_exit", "yes,no", "exit", {}, quitOnYes, "red,green");
}

void Castle::Load() {
    // CastleData calls this whenever castle data arrives, so a second call must not build the
    // rooms again.
    if (mainRoom) return;
    mainRoom = AddRoom(RoomKind::Main);
    witchRoom = AddRoom(RoomKind::Witch);
    playerRoom = AddRoom(RoomKind::Player);
    chestRoom = AddRoom(RoomKind::Chest);
    bank = AddRoom(RoomKind::Bank);
    clownRoom = AddRoom(RoomKind::Clown);
    goldMine = AddRoom(RoomKind::ElixirMine);
    cinema = AddRoom(RoomKind::Cinema);
    shopRoom = AddRoom(RoomKind::Shop);

    const roadMapClass& road = Database::instance->RoadMapParameters;
    CloseUntil(*playerRoom, road.PlayerRoomIndex);
    CloseUntil(*clownRoom, road.QuestIndex);
    CloseUntil(*cinema, road.CinemaRoomIndex);
    CloseUntil(*shopRoom, road.ShopRoomIndex);
    if (Preferences::GetInt("NotifyWitch") == 1) witchRoom->ShowRoomNotifyEffect();
    Credo::StoreChestRoom(chestRoom);
    RestoreProduction();
    StartOpeningGlide();
    if (AudioManager::IsAudioMute()) AudioManager::SetAudioToMute(true);
}

Room& Castle::AddRoom(RoomKind kind) {
    Room& room = *Instantiate("Prefabs/Room/RoomBase", RoomsRoot)->Get<Room>();
    room.Init(kind);
    room.LoadGenerators();
    return room;
}

// Road positions count from one and the list from zero: a room at position 5 shows the cups of
// entry 4 while the player's index is below 5.
void Castle::CloseUntil(Room& room, int roadIndex) {
    if (UserData::GetRoadIndex() < roadIndex)
        room.SetConstructionVisual(Database::instance->cupRoadItems.at(roadIndex - 1).cupsRequired);
}

void Castle::RestoreProduction() {
    const std::vector<roomActionsClass>& actions = CastleData::instance->room_actions;
    for (const Ref<Room>& room : {chestRoom, goldMine}) {
        // Takes the first production row whose stored room name matches; a room without one is
        // left as Init made it.
        const auto action = std::ranges::find_if(actions, [&](const roomActionsClass& row) {
            return row.action_id == kProductionAction && row.room_kind == NameOf(room->Kind);
        });
        if (action != actions.end()) room->Restore(*action);
    }
    for (const boostClass& boost : CastleData::instance->roomBoosts) {
        // Measured against the server's clock, so a boost that has already ended gives no positive
        // remainder and is skipped.
        const int remaining = SecondsBetween(Database::instance->ServerClock, boost.end_time);
        if (boost.action_id == kKeyBoostAction && remaining > 0) Credo::instance->BoostIsAvailable(remaining);
    }
}

// Only parts that are active now are remembered, so ShowRoomDisplays doesn't switch on something
// that was hidden for another reason. A filled list means the work is done, which makes the call
// from each covered frame harmless.
void Castle::HideRoomDisplays() {
    if (!RoomsRoot || !hiddenRoomDisplays.empty()) return;
    for (const Ref<Room>& room : RoomsRoot->GetAllInChildren<Room>()) {
        for (const Ref<Object>& part : room->Owner().Children()) {
            if (!part->Get<Canvas>() || !part->Active()) continue;
            part->SetActive(false);
            hiddenRoomDisplays.push_back(part);
        }
    }
}

void Castle::ShowRoomDisplays() {
    // The list is emptied before any part is switched on, and a part destroyed in the meantime is
    // passed over.
    for (const Ref<Object>& part : std::exchange(hiddenRoomDisplays, {}))
        if (part) part->SetActive(true);
}

Ref<Room> Castle::RoomOf(RoomKind kind) const {
    for (const Ref<Room>& room : RoomsRoot->GetAllInChildren<Room>()) {
        if (room->Kind == kind) return room;
    }
    return {};
}

void Castle::RoomSelect(Ref<Room> room) {
    if (room && room == SelectedRoom) return;
    // Must precede the assignment, because it clears SelectedRoom and hides the old room's
    // commands. Selecting an empty reference therefore just deselects.
    RoomUnselect();
    SelectedRoom = room;
    if (!room) return;
    Tween::scale(room->Owner(), 0.1f, Vec3{1}, {1.05f, 1.05f, 1}).loopStyle = TweenLoop::pingpong;
    AudioManager::PlaySoundSingle("Select");
    // The short delay lets the pulse start first; the rig then moves to the room's x and y at the
    // nearest z.
    GlideTo({Vec2{room->Owner().Position()}, zoomMin}, 1, 0.15f);
}

void Castle::RoomUnselect() {
    if (!SelectedRoom) return;
    if (TutorialManager::instance && TutorialManager::CurrentTutorialState == TutorialStates::CastleEvents &&
        SelectedRoom == witchRoom)
        TutorialManager::instance->DestroyCloneHelperPointer();
    SelectedRoom = nullptr;
    CastleCommands::Hide();
}

void Castle::HightlightRoom(RoomKind kind) {
    if (const Ref<Room> room = RoomOf(kind)) room->ShowRoomNotifyEffect();
}

// Hiding the effect is a routine, so it has to be started rather than just called. A kind with no
// room does nothing.
void Castle::DeHighlightRoom(RoomKind kind) {
    if (const Ref<Room> room = RoomOf(kind)) StartRoutine(room->HideRoomNotifyEffect());
}

}  // namespace zorvers
