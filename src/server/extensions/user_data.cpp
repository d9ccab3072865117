#include "server/battle_log.h"
#include "server/extensions/extensions.h"
#include "server/records.h"
#include "server/season.h"

namespace zorvers::server {
namespace {

constexpr int kChatRoom = 1;

ParamArray IdRecords(const std::set<int>& ids, const char* key) {
    ParamArray records;
    for (int id : ids) records.push_back({{key, id}});
    return records;
}

ParamArray SingleLevelRecords(Call& call) {
    ParamArray records;
    for (const auto& [level, result] : call.Me().singles) {
        const auto plan = call.world.lands.singles.find(level);
        if (plan == call.world.lands.singles.end()) continue;
        records.push_back({{"single_id", level},
                           {"collect_status", SingleResultText(result, CountPathPoints(plan->second.run.path))}});
    }
    return records;
}

Params UserData(Call& call) {
    const Account& me = call.Me();
    // The tables lead the reply in the form that they were encoded in once; copying and encoding them at every
    // login kept the server busy through a crowd's logins.
    call.replyHead = call.tables.loginTablesSent;
    // "globalChat" is always sent: the cup road can open the chat long after the login that prepares it.
    Params reply{{"clock", call.SendClock()},
                 {"season", Params{{"end", SeasonEnd(call)}, {"length", call.tables.economy.seasonSeconds}}},
                 {"globalChat", true},
                 {"roomID", kChatRoom},
                 {"test_group", "None"},
                 {"user", Params{{"id", me.id}, {"name", me.name}, {"hero", me.hero}}},
                 {"landIDs", std::vector<int>{me.id}},
                 {"userItemUnlocks", CardRecords(me.cards)},
                 {"userHeroes", IdRecords(me.heroes, "hero_id")},
                 {"userStickers", IdRecords(me.stickers, "sticker_id")},
                 {"userSingleLevelStatus", SingleLevelRecords(call)},
                 {"defenseList", TakeNewDefenses(call)}};
    if (me.chatBanEnd > call.now) reply.Put("globalChat_kicked", true);
    if (me.calendar.id != 0) reply.Put("userCalendar", CalendarRecord(me.calendar));
    if (me.bundle != 0) {
        reply.Put("userBundles", ParamArray{{{"id", me.bundle}, {"bundle_id", me.bundle}, {"end_time", me.bundleEnd}}});
    }
    return reply;
}

}  // namespace

Extension UserDataExtension() { return {"UserData", Zone::Game, "", {{"", UserData}}}; }

}  // namespace zorvers::server
