/*
 * Sets up a room of the castle and switches it between closed and open. Init reads the room's row,
 * loads its model and finds the display and the tap area that the room's template has built.
 * SetConstructionVisual shuts the room behind a door and stops its taps and production, and the
 * two opening methods lead through Reopen to bring it back. The file also runs the glow that draws
 * the eye to a room and fills the rows that compare the player's values with the highest ones.
 */
#include "castle/room.h"

#include <fmt/format.h>

#include "castle/construction_door.h"
#include "castle/room_info.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "run/attack.h"
#include "shop_social/progress_info.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

std::string Translated(std::string_view key) { return LocalizationManager::GetLocalizedValue(key); }

// The front bar shows the value's share of the most: 30 of 120 fills a quarter. The middle bar is
// emptied, so nothing remains in a row that was used before.
void FillRow(ProgressInfo& row, std::string_view icon, const std::string& text, float value, float most) {
    row.imageIcon->sprite = Database::GetIcon(icon);
    if (const auto localized = row.textInfo.As<LocalizeText>())
        localized->SetTheText(text);
    else
        row.textInfo->SetText(text);
    row.imageMiddle->fillAmount = 0;
    row.imageFront->fillAmount = InverseLerp(0, most, value);
}

void FillShare(ProgressInfo& row, std::string_view icon, std::string_view key, int value, int most) {
    const std::string text =
        fmt::format("{} {} {} {}", Translated(key), GroupedNumber(value), Translated("from"), GroupedNumber(most));
    FillRow(row, icon, text, static_cast<float>(value), static_cast<float>(most));
}

}  // namespace

// Needs an object made from the room's base template: a child named RoomUI whose first child holds
// the RoomInfo, and a box collider among the children. Kind and roomName are set before
// SetRoomVisual, which picks the model by them.
void Room::Init(RoomKind kind) {
    const roomsClass& row = Database::GetRoom(kind);
    Kind = kind;
    roomName = row.name;
    displayName = Translated(roomName);
    roomInfo = Translated(roomName + "_info");
    Owner().name = roomName + " Room";
    Owner().SetLocalPosition({row.pos_x, row.pos_y, 0.515f});
    SetRoomVisual();

    Object& display = *Owner().Find("RoomUI");
    // The shift is added to the display's present place, so a second Init would lower it again.
    if (kind == RoomKind::Cinema) display.SetLocalPosition(display.LocalPosition() + Vec3{0, -0.64f, 0});
    roomInfoUI = display.Child(0).Get<RoomInfo>();
    roomInfoUI->room = this;
    roomInfoUI->groupProgress->SetActive(false);
    roomInfoUI->groupCollect->SetActive(false);
    roomInfoUI->TxtUnlockInfo->Owner().SetActive(false);
    RoomBoxCollider = Owner().GetInChildren<BoxCollider>();
}

void Room::SetRoomVisual() {
    if (roomModelGO) roomModelGO->Destroy();
    // During the tutorial the bank has a model of its own.
    const bool lessonBank = Kind == RoomKind::Bank && TutorialManager::instance;
    roomModelGO = Instantiate("Prefabs/Room/Rooms/" + (lessonBank ? "TutorialBank" : roomName), Owner());
    // Not every model has a highlight. Without one the reference stays empty and the two effect
    // methods do nothing.
    if (const Ref<Object> highlight = roomModelGO->Find("RoomHighlight"))
        roomHighlighParticleSystem = highlight->Get<ParticleSystem>();
}

void Room::ShowRoomNotifyEffect() {
    if (TutorialManager::instance || !roomHighlighParticleSystem) return;
    highlighted = true;
    // An earlier fade leaves the alpha at 0, so it is restored before playing.
    roomHighlighParticleSystem->tint.a = 1;
    roomHighlighParticleSystem->Play();
}

// Fades the glow by 2 a second, so from full it takes half a second. Calling ShowRoomNotifyEffect
// meanwhile sets highlighted, which ends this loop before it can stop the new glow.
Routine Room::HideRoomNotifyEffect() {
    highlighted = false;
    const Ref<ParticleSystem> glow = roomHighlighParticleSystem;
    while (glow && !highlighted) {
        // Held at 0 from below, so that the exact comparison on the next line is sure to succeed.
        glow->tint.a = std::max(glow->tint.a - 2 * Time::Delta(), 0.f);
        if (glow->tint.a == 0) co_return glow->Stop();
        co_await NextFrame();
    }
}

void Room::SetConstructionVisual(int cupsRequired) {
    productionType = RoomProductionType::None;
    if (Collectable) HideBubble();
    roomInfoUI->groupProgress->SetActive(false);
    // Closing a room that already has a door replaces the door instead of adding a second one.
    if (door) door->Owner().Destroy();
    Object& constructionPivot = *roomModelGO->Find("ConstructionPivot");
    door = Instantiate("Prefabs/Room/Construction/Door", constructionPivot)->Get<ConstructionDoor>();
    // The pivot's children are read by position: child 1 is the left bound and child 0 the right
    // one, so the door gets left, then right.
    door->Init(constructionPivot.Child(1).Position().x, constructionPivot.Child(0).Position().x);
    door->Close();
    // A closed room takes no taps; Reopen turns them on again.
    RoomBoxCollider->SetEnabled(false);
    if (cupsRequired == -1) return;
    // The pattern comes from the translation at run time, hence fmt::runtime. A translation with a
    // malformed placeholder makes fmt throw.
    roomInfoUI->TxtUnlockInfo->SetTheText(fmt::format(fmt::runtime(Translated("room_unlock")), cupsRequired));
    roomInfoUI->TxtUnlockInfo->Owner().SetActive(true);
}

void Room::OpenConstructionVisual() {
    if (door) door->Open();
    Reopen();
}

// Removes the door at once, where OpenConstructionVisual lets it open and stay.
void Room::OpenFastConstructionVisual() {
    if (door) door->Owner().Destroy();
    Reopen();
}

void Room::Reopen() {
    RoomBoxCollider->SetEnabled(true);
    roomInfoUI->TxtUnlockInfo->Owner().SetActive(false);
    // SetConstructionVisual cleared the type, and the mine gets its own back here. Other kinds are
    // left as they are.
    if (Kind == RoomKind::ElixirMine) productionType = RoomProductionType::Elixir;
}

void Room::UIFillProgress(ProgressInfo& row, UIProgressType type) {
    const int level = UserData::GetPlayerLevel(), last = Database::GetLastPlayerLevel();
    // Picks the figure that suits this room: keys for the chest room, elixir for the mine and 0
    // for the rest.
    const auto byKind = [this](int keys, int elixir) {
        return Kind == RoomKind::Chest ? keys : Kind == RoomKind::ElixirMine ? elixir : 0;
    };
    switch (type) {
        case UIProgressType::CapacityOfProduction:
            return FillShare(row, NameOf(Kind), "production_capacity", maxProduction,
                             byKind(Attack::KeysCapacity, Database::GetElixirMaxProduction(last)));
        case UIProgressType::RateOfProduction: {
            // The rate is kept per second and shown per hour: 0.05 gives 180.
            const int perHour = RoundToInt(productionRate * 3600);
            const int most = byKind(Attack::KeyProduction, Database::GetElixirProductionRate(last));
            const std::string text =
                fmt::format("{} {} {}", Translated("production_rate"), GroupedNumber(perHour), Translated("per_hour"));
            return FillRow(row, NameOf(Kind), text, static_cast<float>(perHour), static_cast<float>(most));
        }
        case UIProgressType::Health:
            return FillShare(row, "Clown", "health", Database::GetPlayerHealth(level), Database::GetPlayerHealth(last));
        // Bait follows the cups and not the level, so the most is looked up with a very high cup
        // count.
        case UIProgressType::MaxBait:
            return FillShare(row, "Gold", "max_bait", Database::GetLeagueBait(UserData::GetPlayerCups()),
                             Database::GetLeagueBait(999999));
        default: {
            // Takes the rarity from the distance to Rarity1Count: Rarity3Count is 6 and
            // Rarity1Count 4, which gives rarity 2. The two enums must keep the same order, and a
            // new progress type without its own case would end up here.
            const auto rarity =
                static_cast<ItemRarity>(static_cast<int>(type) - static_cast<int>(UIProgressType::Rarity1Count));
            return FillShare(row, NameOf(rarity), NameOf(rarity), Database::GetRarityCount(rarity, level),
                             Database::GetRarityCount(rarity, last));
        }
    }
}

}  // namespace zorvers
