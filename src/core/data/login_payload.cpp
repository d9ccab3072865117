/*
 * Applies a login reply in two phases. Each Prepare function reads its part of the reply, throws
 * ParamError if a value is bad, and returns a step that already holds everything it needs.
 * ApplyLoginReply collects the steps and runs them only after the last one is prepared. The steps
 * write to shared owners such as Database, UserData, GlobalChat and Shop, so a Prepare function
 * must not change these itself, nor expect them to hold this reply's values yet.
 */
#include "core/data/login_payload.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/link/params.h"
#include "platform/storage/preferences.h"
#include "run/attack.h"
#include "shop_social/global_chat.h"
#include "shop_social/shop.h"

namespace zorvers {
namespace {

using link::Params;
/// One change that the reply asks for. All are prepared before any is made, so that a malformed reply makes none.
using Step = std::function<void()>;

constexpr int kLastLeagueBundle = 150;

// The record type is whatever `read` returns. Rows keep their order, and an exception from `read`
// drops the whole list.
template <class F>
auto ReadEach(const Params& reply, std::string_view key, F read) {
    std::vector<std::invoke_result_t<F, const Params&>> records;
    for (const Params& row : reply.Array(key)) records.push_back(read(row));
    return records;
}

DateTime ServerClock(const Params& reply) { return Convertor::LongToDateTime(reply.Long("clock")); }

Step PrepareChat(const Params& reply) {
    const bool open = reply.Has("globalChat"), kicked = reply.Has("globalChat_kicked");
    // The capacity is required only when the chat will really open, so a reply that closes the
    // chat or reports a kick may leave it out.
    const int capacity = open && !kicked ? reply.Int("roomCapacity") : 0;
    return [=] {
        // Looked up when the step runs; without a chat the step does nothing.
        if (!GlobalChat::instance) return;
        if (!open)
            GlobalChat::instance->DeactiveChat();
        else if (kicked)
            GlobalChat::KickedFromChat();
        else
            GlobalChat::instance->Init(capacity);
    };
}

Step PrepareAttack(const Params& reply) {
    const Params& values = reply.Object("attackParameters");
    // Every value is read now, so that a reply without one fails while it is read.
    return [retryBase = values.Float("retryBase"), pathInterval = values.Int("pathInterval"),
            pathDistance = values.Int("pathDistance"), piggyCapacity = values.Int("piggyCapacity"),
            eloRange = values.Int("eloRange"), deadzoneDamage = values.Float("deadzoneDamage"),
            timeDamageInterval = values.Int("timeDamageInterval"), keyProduction = values.Int("keyProduction"),
            keysCapacity = values.Int("keysCapacity"), keyPrice = values.Int("keyPrice"),
            starThresholds = values.Floats("srarThresholds"), bankElixirPercent = values.Int("bankZorvElixirPercent")] {
        if (Attack::instance)
            Attack::instance->Init(retryBase, pathInterval, pathDistance, piggyCapacity, eloRange, deadzoneDamage,
                                   timeDamageInterval, keyProduction, keysCapacity, keyPrice, starThresholds,
                                   bankElixirPercent);
    };
}

Step PrepareTables(const Params& reply) {
    const Params& season = reply.Object("season");
    // The arguments are evaluated here and stored in the step, so a bad or repeated table row
    // throws during preparation. Only the call to Init waits. The Database is dereferenced now
    // too, so it must exist before the reply is prepared and live until the step has run.
    return std::bind_front(&Database::Init, &*Database::instance, GameTables::Read(reply),
                           ReadEach(reply, "cinema_textures", [](const Params& row) { return row.String("url"); }),
                           reply.Long("clock"), season.Long("end"), season.Int("length"));
}

Step PrepareAdverts(const Params& reply) {
    const Params& ads = reply.Object("ads");
    return std::bind_front(&Ads::SetPriorities, ads.String("priority"), ads.Int("cinema_interval"),
                           ads.Int("cinema_max_gem"));
}

// A reply without the list means no defenses. The age of each entry is measured against the clock
// in this same reply, because Database has not received that clock while the steps are being
// prepared.
std::vector<notificationClass> ReadDefenses(const Params& reply) {
    if (!reply.Has("defenseList")) return {};
    return ReadEach(reply, "defenseList", [&](const Params& row) {
        return notificationClass{
            row.Int("id"),       row.Int("user_land_id"),
            row.String("type"),  static_cast<std::uint8_t>(row.Int("seen")),
            row.String("title"), row.String("content"),
            row.String("meta"),  SecondsBetween(Convertor::LongToDateTime(row.Long("created")), ServerClock(reply))};
    });
}

std::map<int, userSingleLevelClass> ReadSingleLevels(const Params& reply) {
    std::map<int, userSingleLevelClass> results;
    for (const auto& [key, value] : reply.Entries()) {
        // A missing entry, or one that is not an array, gives no results instead of an error.
        if (key != "userSingleLevelStatus" || !std::holds_alternative<link::ParamArray>(value)) continue;
        for (const Params& row : reply.Array(key))
            results[row.Int("single_id")] = userSingleLevelClass{row.String("collect_status")};
    }
    return results;
}

Step PreparePlayer(const Params& reply) {
    const Params& user = reply.Object("user");
    const auto cards = ReadEach(reply, "userItemUnlocks", [](const Params& row) {
        return itemUnlockClass{row.Int("item_id"), row.Int("level"), row.Int("cards")};
    });
    const auto heroes =
        ReadEach(reply, "userHeroes", [](const Params& row) { return userHeroClass{row.Int("hero_id")}; });
    // ReadDefenses and ReadSingleLevels run now, as arguments, so their errors also come before
    // any step. UserData must already exist, since its address is bound here.
    return std::bind_front(&UserData::Init, &*UserData::instance, user.Int("id"), user.String("name"), user.Int("hero"),
                           reply.Ints("landIDs"), cards, heroes, ReadDefenses(reply), ReadSingleLevels(reply),
                           reply.Int("roomID"), reply.String("test_group"));
}

Step PrepareStickers(const Params& reply) {
    return std::bind_front(&GlobalChat::SaveStickers, ReadEach(reply, "userStickers", [](const Params& row) {
        return userStickerClass{row.Int("sticker_id")};
    }));
}

void HoldBundle(const userBundleClass& bundle) {
    // Id 150 is still held; 151 and above are passed over without a word to the service.
    if (bundle.bundle_id > kLastLeagueBundle) return;
    // A bundle with one second left is still held; at zero or less it is reported as expired, by
    // its own id and not by its bundle_id.
    if (SecondsBetween(Database::instance->ServerClock, bundle.end_time) < 1) {
        if (Service::Instance) Service::Instance->BundleHasExpired(bundle.id);
        return;
    }
    UserData::instance->heldBundles.push_back(bundle);
    // The stored counter grows by one for each bundle held, so two bundles in one reply raise it
    // by two.
    Preferences::SetInt("BundlePopup", Preferences::GetInt("BundlePopup") + 1);
}

// Bundles and calendar may be absent from the reply, but elixirGemCost is required. The calendar's
// embedded meta is parsed here, so a malformed one throws before the step exists.
Step PrepareShop(const Params& reply) {
    std::vector<userBundleClass> bundles;
    if (reply.Has("userBundles")) {
        bundles = ReadEach(reply, "userBundles", [](const Params& row) {
            return userBundleClass{row.Int("id"), row.Int("bundle_id"), row.Long("end_time")};
        });
    }
    std::optional<userCalendarClass> calendar;
    if (reply.Has("userCalendar")) {
        const Params& row = reply.Object("userCalendar");
        calendar.emplace(row.Int("id"), row.Int("shop_id"), row.Int("daily_gem"), row.String("meta"),
                         row.Long("created"));
    }
    return [=, elixirGemCost = reply.Float("elixirGemCost")] {
        // Clearing first keeps the bundles of an earlier reply from piling up. The calendar is
        // overwritten even when the reply has none, and the hand-over comes after both because it
        // passes on what UserData holds.
        UserData::instance->heldBundles.clear();
        std::ranges::for_each(bundles, HoldBundle);
        UserData::instance->heldCalendar = calendar;
        UserData::instance->HandHoldingsToShop();
        Shop::elixirGemCost = elixirGemCost;
    };
}

}  // namespace

bool ApplyLoginReply(const Params& reply) {
    std::vector<Step> steps;
    try {
        // The steps run in this order. Database::Init is thus called with the reply's clock before
        // HoldBundle compares end times with ServerClock, and UserData::Init comes before the step
        // that fills its bundles.
        for (const auto prepare :
             {PrepareChat, PrepareAttack, PrepareTables, PrepareAdverts, PreparePlayer, PrepareStickers, PrepareShop})
            steps.push_back(prepare(reply));
    } catch (const link::ParamError& error) {
        Log::Error("The login reply is malformed: {}", error.what());
        return false;
    }
    // Runs outside the try block: an exception from a step is not caught here and reaches the
    // caller.
    for (const Step& step : steps) step();
    return true;
}

}  // namespace zorvers
