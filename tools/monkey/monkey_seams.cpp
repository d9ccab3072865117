#include <fmt/format.h>

#include <cmath>

#include "castle/castle.h"
#include "castle/cinema.h"
#include "castle/credo.h"
#include "castle/room.h"
#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "monkey/monkey.h"
#include "platform/base/log.h"
#include "platform/link/client.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "playtest/targets.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"

// The checks of what the castle and the server both keep besides the holdings: what the producing rooms show, the
// countdown to a key, and what a collection pays.
namespace zorvers {
namespace {

/// A countdown as the HUD writes it ("mm : ss" or "hh : mm : ss"); none when it shows a number of keys.
std::optional<int> CountdownSeconds(const std::string& text) {
    if (text.find(':') == std::string::npos) return {};
    int seconds = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = std::min(text.find(':', from), text.size());
        seconds = seconds * 60 + std::atoi(text.substr(from, to - from).c_str());
        from = to + 1;
    }
    return seconds;
}

/// An instant in whole seconds.
std::int64_t Seconds(DateTime instant) {
    return std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()).count();
}

/// A countdown that ran on for `seconds` and then read `fresh`; empty if it agrees with `shown`. Texts without a clock
/// ("2 days") only tell that it runs; a countdown may have run out meanwhile, or have crossed from days to hours.
std::string CountdownDiffers(std::string_view what, const std::string& shown, const std::string& fresh, float seconds) {
    const auto before = CountdownSeconds(shown), after = CountdownSeconds(fresh);
    if (before && after) {
        if (std::abs(*after - (*before - seconds)) <= 3) return {};
    } else if (before) {
        if (fresh.empty() && *before - seconds <= 3) return {};
    } else if (after) {
        if (!shown.empty()) return {};
    } else if (shown.empty() == fresh.empty()) {
        // "2 days" may turn into "1 day" between the two readings.
        return {};
    }
    return fmt::format("{} showed '{}' and a fresh login '{}', {:.0f} s later", what, shown, fresh, seconds);
}

/// An end that the shop holds, and the one that a fresh login brings, whose server clock is `clock`; empty if they
/// agree. An end that has passed meanwhile may have been renewed.
std::string EndDiffers(std::string_view what, std::optional<std::int64_t> shown, std::optional<std::int64_t> fresh,
                       std::int64_t clock) {
    if (shown && *shown <= clock + 3) return {};
    if (shown.has_value() == fresh.has_value() && (!shown || std::abs(*fresh - *shown) <= 1)) return {};
    return fmt::format("{} was {} s past the clock and a fresh login puts it {} s past", what,
                       shown ? *shown - clock : -1, fresh ? *fresh - clock : -1);
}

bool InTutorial() { return Preferences::GetString("CurrentTutorialState") != "EndOfTutorial"; }

/// Replies that a fresh login brings, and that a server out of step could garble.
constexpr const char* kGarbled[] = {"CastleData", "UserData"};

}  // namespace

std::optional<Productions> Productions::Shown() {
    const Ref<Castle> castle = Castle::instance;
    if (!castle || !castle->goldMine || !castle->chestRoom || !UIManager::instance) return {};
    Productions shown{FloorToInt(castle->goldMine->production), FloorToInt(castle->chestRoom->production),
                      CountdownSeconds(UIManager::instance->txtKey->GetText()), castle->goldMine->productionRate};
    if (Credo::instance) shown.boost = Credo::instance->TxtBoostTime->GetText();
    if (Cinema::instance && Cinema::instance->waiting) shown.cinema = Cinema::instance->TxtTimer->GetText();
    shown.clock = Seconds(Database::instance->ServerClock);
    if (const Ref<Shop> shop = Shop::instance) {
        if (shop->hasLeagueBundle) {
            shown.bundleEnd = Seconds(shop->LeagueBundle->GetUserBundle().end_time);
            if (shop->Owner().Active() && shop->LeagueBundle->timer)
                shown.bundleCard = CeilToInt(shop->LeagueBundle->timeLeft);
        }
        if (!shop->offers.empty()) shown.offersEnd = Seconds(shop->offers.front().end_time);
        if (shop->hasDiscount) shown.discountEnd = Seconds(shop->discount.end_time);
    }
    return shown;
}

std::string Productions::Differs(const Productions& shown, const Productions& fresh, float seconds) {
    // The game never shows more than the server made; what it dropped from a full store, the server kept.
    if (fresh.mine < shown.mine) return fmt::format("the mine showed {} and a fresh login {}", shown.mine, fresh.mine);
    if (fresh.keys < shown.keys || fresh.keys > shown.keys + 1)
        return fmt::format("the chest room showed {} keys and a fresh login {}", shown.keys, fresh.keys);
    // The countdown is to the next key; with one ready in the room, the HUD says so instead. The two may be a few
    // frames apart as the key is finished.
    for (const Productions* reading : {&shown, &fresh}) {
        if (reading->keyCountdown && *reading->keyCountdown > 3 && reading->keys >= 1)
            return fmt::format("the HUD counted down {} s to a key while the chest room held {} ready",
                               *reading->keyCountdown, reading->keys);
    }
    if (shown.keyCountdown.has_value() != fresh.keyCountdown.has_value() ||
        (shown.keyCountdown && std::abs(*fresh.keyCountdown - (*shown.keyCountdown - seconds)) > 3))
        return fmt::format("the countdown to a key showed {} and a fresh login {}, {:.0f} s later",
                           shown.keyCountdown.value_or(-1), fresh.keyCountdown.value_or(-1), seconds);
    for (const std::string& difference :
         {CountdownDiffers("the key boost's countdown", shown.boost, fresh.boost, seconds),
          CountdownDiffers("the cinema's countdown", shown.cinema, fresh.cinema, seconds),
          EndDiffers("the league bundle's end", shown.bundleEnd, fresh.bundleEnd, fresh.clock),
          EndDiffers("the daily offers' end", shown.offersEnd, fresh.offersEnd, fresh.clock),
          EndDiffers("the discount's end", shown.discountEnd, fresh.discountEnd, fresh.clock)}) {
        if (!difference.empty()) return difference;
    }
    // The card counts down by itself, and must still agree with the end that the server gives.
    if (shown.bundleCard && fresh.bundleEnd) {
        const std::int64_t left = *fresh.bundleEnd - fresh.clock;
        if (std::abs(static_cast<float>(left) - (static_cast<float>(*shown.bundleCard) - seconds)) > 4)
            return fmt::format(
                "the bundle's card counted down to {} s, and a fresh login puts its end {} s away, "
                "{:.0f} s later",
                *shown.bundleCard, left, seconds);
    }
    return {};
}

std::optional<Collection> Collection::Before(const std::string& path) {
    const Ref<Castle> castle = Castle::instance;
    if (!castle || !path.ends_with("Room/RoomUI/RoomInfo/Collect")) return {};
    const bool keys = path.find("Chest Room") != std::string::npos;
    const Ref<Room> room = keys ? castle->chestRoom : castle->goldMine;
    if (!room || !room->Collectable ||
        !path.ends_with(fmt::format("{} Room/RoomUI/RoomInfo/Collect", NameOf(room->Kind))))
        return {};
    if (keys) return Collection{room, FloorToInt(room->production), UserData::Key(), FloorToInt(room->production)};
    const int held = UserData::GetPlayerElixir() + VisualCollectResource::Pending(PlayerData::Elixir);
    const int free = std::max(Database::GetPlayerElixir(UserData::GetPlayerLevel()) - held, 0);
    return Collection{room, RoundToInt(room->production), UserData::GetPlayerElixir(),
                      std::min(RoundToInt(room->production), free)};
}

void Monkey::CheckCollection(const Collection& collection) {
    const bool keys = collection.room && collection.room->Kind == RoomKind::Chest;
    const std::string what = keys ? "keys" : "elixir";
    Wait(3);
    if (!collection.room || collection.room->Collectable || !Quiet()) return;
    const int now = keys ? UserData::Key() : UserData::GetPlayerElixir();
    // The mine's count is rounded, and the server pays by its own count, which may be half a unit off.
    if (std::abs(now - (collection.held + collection.paid)) > (keys ? 0 : 1)) {
        return Note(fmt::format("collecting {} {} from the room left the counter at {}, not {}", collection.shown, what,
                                now, collection.held + collection.paid));
    }
    if (keys || collection.shown <= collection.paid) return;
    // What the store had no room for stays in the mine, where the next castle shows it.
    ++comparisons;
    Reopen();
    try {
        game.UntilScene("Castle", 40);
    } catch (const PlaytestError&) {
        return;
    }
    Wait(1);
    const auto fresh = Productions::Shown();
    if (fresh && fresh->mine + 1 < collection.shown - collection.paid)
        Note(fmt::format("the mine showed {} elixir, the store took {}, and a fresh login shows {} left in the mine",
                         collection.shown, collection.paid, fresh->mine));
}

void Monkey::GarbleReply() {
    if (InTutorial() || !Quiet()) return Wait(1);
    const std::string name = kGarbled[Below(std::size(kGarbled))];
    Say(fmt::format("the {} reply of the next login comes garbled", name));
    ++restarts;
    game.expectsErrors = true;
    link::Client::GarbleNextReply(name);
    try {
        game.Restart();
    } catch (const PlaytestError&) {
        // This login is meant to fail; the way on is what counts.
    }
    // The game finds that it cannot use the reply, counts the connection as lost and offers to connect anew.
    for (float waited = 0; waited < 60 && !(Scenes::Current() == "Castle" && Quiet()); waited += 1) {
        for (const char* again : {"\"login\"", "Retry"})
            if (game.Sees(again) && Look(again).front().obstacle.empty()) game.Tap(again);
        Wait(1);
    }
    link::Client::GarbleNextReply("");
    for (const std::string& error : Log::TakeErrors()) {
        if (error.find("Unusable reply") == std::string::npos && error.find("malformed") == std::string::npos)
            Note(fmt::format("the game logged: {}", error));
    }
    game.expectsErrors = false;
    if (Scenes::Current() != "Castle" || !Quiet())
        Note(fmt::format("after a garbled {} reply the game did not find its way back to the castle", name));
}

}  // namespace zorvers
