/*
 * Fills the chest room with keys and the elixir mine with elixir, and pays them out when they are
 * collected. LoadGenerators must come first, since it sets the rate and capacity that Restore and
 * the per-frame update count with. Restore adds what was made since the server's record; OnUpdate
 * then grows the amount, caps it and shows or hides the collect bubble. Collect works only while
 * that bubble is offered, reports to the service, starts the particles and empties the room. The
 * amount is a float, and only its whole units are shown.
 */
#include <cmath>

#include <fmt/format.h>

#include "castle/castle.h"
#include "castle/collect_ui.h"
#include "castle/credo.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/local_notification_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/kit/style.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "rules/formulas.h"
#include "run/attack.h"

namespace zorvers {

namespace {

// Seconds in an hour: the tables give hourly rates, while production runs per second.
constexpr int kHour = 3600;

/// What is still flying to the HUD takes up room already.
int FreeKeys() {
    // With a capacity of 10, 7 keys held and 2 in flight, one more fits. The clamp gives 0 rather
    // than a negative capacity when the player holds more than fits.
    return std::max(Attack::KeysCapacity - UserData::Key() - VisualCollectResource::Pending(PlayerData::Key), 0);
}

int FreeElixir() {
    const int held = UserData::GetPlayerElixir() + VisualCollectResource::Pending(PlayerData::Elixir);
    return std::max(Database::GetPlayerElixir(UserData::GetPlayerLevel()) - held, 0);
}

}  // namespace

void Room::LoadGenerators() {
    if (Kind == RoomKind::Chest) {
        productionType = RoomProductionType::Kelid;
        // The cast comes before the division; in integers an hourly rate below 3600 would become
        // 0.
        productionRate = static_cast<float>(Attack::KeyProduction) / kHour;
        maxProduction = FreeKeys();
        minCollectable = 1;
        roomInfoUI->progressFillImg->color = kit::kGold;
    } else if (Kind == RoomKind::ElixirMine) {
        productionType = RoomProductionType::Elixir;
        FollowLevel();
        roomInfoUI->progressFillImg->color = kit::kElixir;
    }
}

// Remembers the level it used, so that OnUpdate can tell when the tables must be read again.
void Room::FollowLevel() {
    generatorsLevel = UserData::GetPlayerLevel();
    productionRate = static_cast<float>(Database::GetElixirProductionRate(generatorsLevel)) / kHour;
    maxProduction = Database::GetElixirMaxProduction(generatorsLevel);
    // An eighth of the capacity, rounded down: 100 gives 12. A capacity below 8 would give 0 and
    // offer an empty mine, hence the floor of 1.
    minCollectable = std::max(1, maxProduction / 8);
}

// With 2 left in the record, a rate of 0.01 and 300 seconds gone, the room resumes at 5. The sum
// may exceed the capacity here; the next OnUpdate cuts it down.
void Room::Restore(const roomActionsClass& action) {
    const int seconds = SecondsBetween(action.created, Database::instance->ServerClock);
    const float amount = static_cast<float>(action.remaining_amount) + productionRate * static_cast<float>(seconds);
    UpdateProductionFromRoomAction(amount);
    if (Kind != RoomKind::Chest) return;
    if (amount > 1 && maxProduction > 0) ShowRoomNotifyEffect();
    // The countdown takes the place of the key count, so it starts only when there are no keys to
    // count.
    if (UserData::Key() == 0) UIManager::ShowKeyTimer(static_cast<int>(std::ceil(SecondsToKey())));
    Credo::instance->StartWorking();
}

double Room::SecondsToKey() const {
    // The room's rate is doubled while the boost runs, so the plain rate is taken from the table.
    const double perSecond = static_cast<double>(Attack::KeyProduction) / kHour;
    const double boosted = Credo::instance ? Credo::instance->BoostedSeconds() : 0;
    return rules::SecondsToMake(minCollectable - static_cast<double>(production), perSecond, boosted);
}

void Room::UpdateProductionFromRoomAction(float amount) {
    production = amount;
    if (amount > 0 && productionType == RoomProductionType::Kelid && maxProduction > 0)
        roomInfoUI->groupProgress->SetActive(true);
}

void Room::OnUpdate() {
    if (productionType == RoomProductionType::None) return;
    // The chest's capacity is the room left for keys, which changes as keys are spent, gained or
    // land, so it is taken anew before the amount is capped.
    if (Kind == RoomKind::Chest) maxProduction = FreeKeys();
    // A level-up raises the mine's rate and capacity while the castle is open. A profile that has just been
    // forgotten has no level until the next sign-in.
    if (const int level = UserData::GetPlayerLevel();
        Kind == RoomKind::ElixirMine && level > 0 && level != generatorsLevel)
        FollowLevel();
    const auto capacity = static_cast<float>(maxProduction);
    // The cap also lowers an amount already made when the capacity has shrunk.
    production = std::min(production + TimeManager::deltaTime * productionRate, capacity);

    roomInfoUI->Progress->SetMax(capacity);
    roomInfoUI->Progress->SetValue(production);
    roomInfoUI->TimeLeft->SetText(fmt::format("{} / {}", FloorToInt(production), maxProduction));
    if (maxProduction == 0) roomInfoUI->groupProgress->SetActive(false);

    const bool enough = FloorToInt(production) >= minCollectable;
    // Asks the object rather than Collectable: while HideBubble is still fading, the group is
    // active, and a new bubble waits until that fade has switched it off.
    if (enough && !roomInfoUI->groupCollect->Active()) ShowBubble();
    // Collectable turns false at once, so the fade is not started again on each frame.
    if (!enough && Collectable) HideBubble();
    // The exchange latches maxed, so the chest reports a full room once until Collect clears it.
    // The test for a positive amount keeps a chest without free space from counting as finished.
    if (production > 0 && production >= capacity && !std::exchange(maxed, true) && Kind == RoomKind::Chest)
        Credo::instance->WorkIsDone();
}

void Room::ShowBubble() {
    Collectable = true;
    roomInfoUI->CollectIcon->sprite = Database::GetIcon(NameOf(productionType));
    roomInfoUI->groupCollect->SetActive(true);
    roomInfoUI->groupProgress->SetActive(true);
    roomInfoUI->IconAnimator->SetTrigger(NameOf(productionType));
    Tween::alpha(roomInfoUI->groupCollect, 0.2f, 0, 1);
}

void Room::HideBubble() {
    Collectable = false;
    const Ref<Object> bubble = roomInfoUI->groupCollect;
    // The group is switched off only after the fade, and the callback holds its own reference to
    // it.
    Tween::alpha(bubble, 0.3f, 1, 0).onFinish = [bubble] { bubble->SetActive(false); };
}

// The flag is read first because Collect clears it through HideBubble.
bool Room::HasCompletedWork() {
    const bool ready = Collectable;
    Collect();
    return ready;
}

void Room::Collect() {
    if (!Collectable) return;
    if (Kind == RoomKind::Chest)
        CollectKeys();
    else
        CollectElixir();
    maxed = false;
    // Emptied only now, as both collect methods read the amount.
    production = 0;
    HideBubble();
}

void Room::CollectKeys() {
    Service::Instance->CollectKeys();
    Castle::instance->DeHighlightRoom(Kind);
    // Rounds down, so a key still in the making is not paid out. The mine rounds to the nearest
    // unit instead.
    Gain(PlayerData::Key, FloorToInt(production), kWhite, "ChestRoom");
}

// With 120 produced and space for 50, the service is told 50, 50 fly to the HUD, and the
// full-storage label follows 1.5 seconds later, higher up. With no space at all that label comes
// at once and nothing flies.
void Room::CollectElixir() {
    const int produced = RoundToInt(production), free = FreeElixir();
    Service::Instance->Collect(*this, std::min(produced, free));
    roomInfoUI->groupProgress->SetActive(false);
    // Must run before Gain, whose flying elixir would count as held in FreeElixir.
    SetElixirNotif();
    if (free == 0) return ShowLabel("elixir_storage_full", kit::kRed, 1);
    if (produced > free)
        CallLater("ElixirStorageFull", 1.5f, [this] { ShowLabel("elixir_storage_full", kit::kRed, 2); });
    Gain(PlayerData::Elixir, std::min(produced, free), kit::kElixir, "Generator");
}

void Room::Gain(PlayerData kind, int amount, Color color, std::string_view source) {
    ShowLabel(std::to_string(amount), color, 1);
    VisualCollectResource::StartCurrencyParticle(kind, amount, Castle::instance->cam->WorldToScreen(Owner().Position()),
                                                 Owner(), false);
    Analytics::SourceEvent(NameOf(kind), amount, ResourceType::Room, source);
}

void Room::ShowLabel(std::string_view key, Color color, float height) {
    CollectUI& label = *Pool::Take("Prefabs/UI/CollectLabel", {}, {}, Castle::instance->labelsRoot)->Get<CollectUI>();
    label.ProductedAmount->SetTranslateText(key);
    label.ProductedAmount->color = color;
    label.Init(Owner().Position(), {0, height, 0});
}

// When everything fits, a mine of 200 at 0.01 a second is full again in 20000 seconds. A wait of
// an hour or less sets no notification.
void Room::SetElixirNotif() const {
    const int left = std::max(RoundToInt(production) - FreeElixir(), 0);
    const int seconds = RoundToInt(static_cast<float>(maxProduction - left) / productionRate);
    if (seconds > kHour) LocalNotificationManager::SetLocalNotification(LocalNotificationType::ElixirReady, seconds);
}

}  // namespace zorvers
