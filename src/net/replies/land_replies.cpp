/*
 * Applies the server's answers about lands: loading, saving and validating the player's own
 * defense, and showing the lands of others for an attack. Own and foreign lands share the readers
 * for land and items, and a foreign land is gathered into one OtherLand before it goes to Attack.
 * Expected refusals are sorted out before the general check, since each has its own reaction, such
 * as a notice or a move to the next candidate. Share code, revenge and leaderboard differ only in
 * which indicator they hide and how much of the reply they read, so they meet in ViewChosenLand.
 */
#include <cstdlib>

#include "castle/zorv_center.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/dialog_validate.h"
#include "net/replies/replies.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "shop_social/dialog_leader_board.h"
#include "shop_social/global_chat.h"

namespace zorvers::replies {

namespace {

// The last two values are known for the player's own land only. Other callers leave them at -1,
// which keeps "not told" apart from a barrel that holds 0. The ghost data goes through
// TextOrEmpty, while the other fields are read directly.
landsClass ReadLand(const Params& land, int barrelElixir = -1, int shareCode = -1) {
    return {land.Int("id"),
            land.String("status"),
            land.Int("time"),
            land.Int("success"),
            land.Int("fail"),
            land.String("path"),
            TextOrEmpty(land, "ghost_data"),
            barrelElixir,
            shareCode};
}

std::vector<userLandItemsClass> ReadItems(const link::ParamArray& rows) {
    return ReadAll(rows, [](const Params& row) {
        return userLandItemsClass{row.Int("id"),    row.Int("item_id"), row.Int("pos_x"),
                                  row.Int("pos_y"), row.Int("elixir"),  row.String("meta")};
    });
}

void OnDefenseData(Service& service, const Params& reply) {
    const std::string& error = ReadError(service, reply);
    // Somebody else is busy with the land, so it cannot be edited now. The player gets a notice,
    // and the way back to the castle goes through a waiting routine.
    if (error == "land is UnderView" || error == "land is UnderAttack") {
        const std::string_view message = error == "land is UnderView" ? "underview" : "underattack";
        Notice(message, "wait");
        service.StartRoutine(service.WaitBeforeLoadingScene("Castle"));
        return;
    }
    if (!Accepted(service, reply, "Error in getting defense data: ")) return;

    const Params& landData = reply.Object("landData");
    const landsClass land = ReadLand(landData, landData.Int("elixir_barrel"), landData.Int("code"));
    const Params& items = reply.Object("path");
    const auto validated = ReadItems(items.Array("validatedItems"));
    // The draft is read only for a land whose status is "Invalid"; otherwise an empty list stands
    // in for it and the field is not touched.
    const auto draft = ReadItems(land.status == "Invalid" ? items.Array("notValidatedItems") : link::ParamArray{});
    if (DefenseData::instance) DefenseData::instance->OnDefenseDataRecieved(land, validated, draft);
}

void OnSaveDefense(Service& service, const Params& reply) {
    // A reply without an error field counts as success. With the editor present a refusal goes to
    // it, so the player stays there; without it the same error falls through to Accepted below.
    if (reply.Has("error") && Defense::instance && ReadError(service, reply) != "none") {
        Log::Info("Error in saving defense: {}", service.error);
        return Defense::instance->PathRefusedByServer();
    }
    if (reply.Has("error") && !Accepted(service, reply, "Error in saving defense: ")) return;
    // A save that follows one whose answer was lost may change nothing that counts, where the lost one made a draft.
    const bool modified = reply.Bool("modified") || (reply.Has("draft") && reply.Bool("draft") &&
                                                     DefenseData::instance && DefenseData::ValidatedLand());
    // Links the ids the editor gave to new items with those the server assigned. An entry "17"
    // with value 502 becomes serverIds[17] = 502.
    std::map<int, int> serverIds;
    for (const Params::Entry& entry : reply.Entries()) {
        // Ids and named fields share one object. Keys such as "modified" or "save" are no numbers,
        // so ParseInt yields nothing and they are skipped; a new field must therefore not have a
        // numeric name.
        if (const auto temporaryId = ParseInt(entry.key)) serverIds[*temporaryId] = reply.Int(entry.key);
    }
    // Falls back to 0 when the reply does not number the save.
    const int save = reply.Has("save") ? reply.Int("save") : 0;
    if (Defense::instance) Defense::instance->PathSavedOnServer(serverIds, modified, save);
    Log::Info("Saved");
}

void OnValidateDefense(Service& service, const Params& reply) {
    // Works like the save above, with the validation dialog in the editor's place: it hears of a
    // refusal if present, otherwise Accepted deals with the error.
    if (reply.Has("error") && DialogValidate::instance && ReadError(service, reply) != "none") {
        Log::Info("Error in validating defense: {}", service.error);
        return DialogValidate::OnValidateRefused();
    }
    if (reply.Has("error") && !Accepted(service, reply, "Error in validating defense: ")) return;
    if (DialogValidate::instance) DialogValidate::OnValidateResponseRecieved();
    Log::Info("Path validated!");
}

// Logs every whole number and text in the reply; values of other types are passed over. The elixir
// is then added to the counter with negative amounts raised to 0, so this reply cannot lower it.
void OnCollectLandElixirBarrel(Service&, const Params& reply) {
    for (const Params::Entry& entry : reply.Entries()) {
        if (const int* number = std::get_if<int>(&entry.value)) Log::Info("Land barrel {}: {}", entry.key, *number);
        if (const auto* text = std::get_if<std::string>(&entry.value))
            Log::Info("Land barrel {}: {}", entry.key, *text);
    }
    // The server has booked what it took from the barrel; the counter has to show it too.
    if (reply.Has("elixir")) UserData::Elixir.ChangeDelta(std::max(reply.Int("elixir"), 0));
}

void OnReportLand(Service&, const Params&) { Log::Info("Land reported!"); }

/// Somebody else's land, as every reply carries it.
struct OtherLand {
    otherUser user;
    landsClass land;
    std::vector<userLandItemsClass> items;
    std::vector<itemUnlockClass> cards;
    // These defaults mean that the reply gave no loot. An amount of 0 is different: it says that
    // there is nothing to take.
    int bankElixir = -1, pathElixir = -1;
    float barrelPercent = 0;
};

// The caller must know whether the reply carries the loot fields, as they are read without a test
// for presence when withLoot is set.
OtherLand ReadOtherLand(const Params& reply, bool withLoot) {
    const Params& user = reply.Object("otherUserData");
    OtherLand other{{user.Int("id"), user.String("name"), user.Int("xp"), user.Int("Cup")},
                    ReadLand(reply.Object("otherLandData")),
                    ReadItems(reply.Array("otherUserItems")),
                    ReadAll(reply.Array("otherUserUnlocks"), [](const Params& row) {
                        // Keeps the lowest eight bits of the level, so 5 stays 5 and 261 also
                        // becomes 5.
                        return itemUnlockClass{row.Int("item_id"), row.Int("level") & 0xFF, row.Int("cards")};
                    })};
    if (withLoot) {
        other.bankElixir = reply.Int("bank_elixir");
        other.pathElixir = reply.Int("path_elixir");
        other.barrelPercent = reply.Float("barrel_percent");
    }
    return other;
}

void OnCandidateDefenders(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error while getting candidates: ")) return;
    // Both lists are optional and independent. A list that was not sent stays without a value,
    // which Attack can tell from one that was sent empty.
    std::optional<std::vector<int>> candidates, bots;
    int botInterval = -1;
    if (reply.Has("candidateIDs")) candidates = reply.Ints("candidateIDs");
    if (reply.Has("botMaps")) {
        // Bots are ordered by their distance from the player's current cups, so the list can
        // differ between two calls with the same bots.
        bots = FarthestBotsFirst(reply.Array("botMaps"), UserData::GetPlayerCups());
        // Read together with the bots alone; without them it stays -1.
        botInterval = reply.Int("botInterval");
    }
    if (Attack::instance) Attack::instance->OnCandidateDefendersRecieved(candidates, bots, botInterval);
}

void OnMatchMakeTut(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error while getting candidate: ")) return;
    // Here the ids are required, and no bots are passed.
    const std::vector<int>& candidates = reply.Ints("candidateIDs");
    if (Attack::instance) Attack::instance->OnCandidateDefendersRecieved(candidates, std::nullopt, -1);
}

void OnNextCandidateLand(Service& service, const Params& reply) {
    const Ref<Attack> attack = Attack::instance;
    // These five mean that this one candidate cannot be attacked, so the search moves on without a
    // message. When Attack is gone the reply is dropped, and Accepted does not see the error in
    // either case.
    for (const char* unavailable : {"is_online", "invalid_status", "shielded", "repeat_attack", "no_land"}) {
        if (ReadError(service, reply) != unavailable) continue;
        if (attack) attack->GoToNextCandidate(true);
        return;
    }
    if (!Accepted(service, reply, "Error in View next candidate Cause: ")) return;
    const int actionID = reply.Int("actionID");
    const OtherLand other = ReadOtherLand(reply, true);
    if (attack)
        attack->OnNextCandidateDataRecieved(actionID, other.user, other.land, other.items, other.cards,
                                            other.bankElixir, other.pathElixir, other.barrelPercent);
}

void OnCandidateEndView(Service& service, const Params& reply) {
    if (Accepted(service, reply, "Error in changing last land status Cause: "))
        Log::Info("land status changed back to valid!");
}

// Common end of the three ways to pick a land by hand. Unlike the search above, a refusal here is
// explained to the player, who chose this very land.
void ViewChosenLand(Service& service, const Params& reply, ViewSource source) {
    // Pairs each refusal of the server with the message to show. Some differ: "invalid_status"
    // shows "occupied" and "invalid_code" shows "not_valid_code".
    static constexpr std::pair<std::string_view, std::string_view> kRefusals[] = {
        {"is_online", "online_opponent"}, {"invalid_status", "occupied"},     {"shielded", "shielded"},
        {"land_deleted", "land_deleted"}, {"repeat_attack", "repeat_attack"}, {"invalid_code", "not_valid_code"},
        {"own_land", "own_land"},         {"lower_league", "lower_league"},
    };
    // Comes before the checks, so that input is given back on refusals and failures as well.
    Loading::RaycasterBlockerState(false);
    for (const auto& [error, message] : kRefusals) {
        if (ReadError(service, reply) == error) return Notice(message, "sorry");
    }
    if (!Accepted(service, reply, "Error in View candidate Cause: ")) return;
    // For the leaderboard the action id is not read and -1 is passed instead.
    const int actionID = source == ViewSource::Leaderboard ? -1 : reply.Int("actionID");
    // Only a revenge reads loot. For the other two sources Attack receives -1, -1 and 0, so it
    // must not take these as amounts.
    const OtherLand other = ReadOtherLand(reply, source == ViewSource::Revenge);
    if (const auto attack = Attack::instance)
        attack->OnRevengeeDataRecieved(actionID, other.user, other.land, other.items, other.cards, source,
                                       other.bankElixir, other.pathElixir, other.barrelPercent);
}

void OnLandDataFromShareCode(Service& service, const Params& reply) {
    // A share code can be entered from more than one place, so both indicators are cleared, each
    // if its owner is present.
    if (GlobalChat::instance) GlobalChat::SetConnectionIndicator(false);
    if (ZorvCenter::Instance) ZorvCenter::HideConnectionIndicator();
    ViewChosenLand(service, reply, ViewSource::ShareCode);
}

void OnLandDataFromRevenge(Service& service, const Params& reply) {
    if (ElixirToHealth::Instance) ElixirToHealth::Instance->ConnectionIndicatorState(false);
    ViewChosenLand(service, reply, ViewSource::Revenge);
}

void OnLandDataFromLeaderboard(Service& service, const Params& reply) {
    if (DialogLeaderBoard::instance) DialogLeaderBoard::HideConnectionIndicator();
    ViewChosenLand(service, reply, ViewSource::Leaderboard);
}

void OnGetSingleLevel(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Error in getting single level Cause: ")) return;
    // A single level arrives in the same shape as a player's land, loot included, but no action id
    // is read for it.
    const OtherLand other = ReadOtherLand(reply, true);
    if (const auto attack = Attack::instance)
        attack->OnSingleLevelDataRecieved(other.user, other.land, other.items, other.cards, other.bankElixir,
                                          other.pathElixir, other.barrelPercent);
}

}  // namespace

// Returns the ids of the bots, those with the greatest gap in cups first. For a player with 1000
// cups, bots with 900, 1300 and 1000 have distances 100, 300 and 0 and come out as the second, the
// first and the third. An empty list gives an empty result.
std::vector<int> FarthestBotsFirst(const link::ParamArray& bots, int playerCups) {
    struct Bot {
        int id;
        std::int64_t distance;
    };
    auto sorted = ReadAll(bots, [&](const Params& row) {
        // The cups are widened to 64 bits before the subtraction, because the difference of two
        // int values may not fit into an int.
        return Bot{row.Int("id"), std::abs(std::int64_t{row.Int("Cup")} - playerCups)};
    });
    // Not std::sort: the exchanges decide which of two equally near bots the player meets first.
    for (auto first = sorted.begin(); first != sorted.end(); ++first) {
        for (auto later = first + 1; later != sorted.end(); ++later) {
            // Equal distances are not exchanged with each other, yet their order can still turn.
            // With A at 1, B at 1 and C at 2, C changes places with A and the result is C, B, A,
            // where a stable sort would give C, A, B.
            if (later->distance > first->distance) std::swap(*first, *later);
        }
    }
    std::vector<int> ids;
    ids.reserve(sorted.size());
    for (const Bot& bot : sorted) ids.push_back(bot.id);
    return ids;
}

// Maps reply names to handlers. The names must match the server's exactly and need not equal the
// function's: the barrel's entry ends in "Defense", its handler does not.
Table LandReplies() {
    return {
        {"DefenseData", OnDefenseData},
        {"SaveDefense", OnSaveDefense},
        {"ValidateDefense", OnValidateDefense},
        {"CollectLandElixirBarrelDefense", OnCollectLandElixirBarrel},
        {"ReportLand", OnReportLand},
        {"CandidateDefenders", OnCandidateDefenders},
        {"MatchMakeTut", OnMatchMakeTut},
        {"NextCandidateLand", OnNextCandidateLand},
        {"CandidateEndView", OnCandidateEndView},
        {"LandDataFromShareCode", OnLandDataFromShareCode},
        {"LandDataFromRevenge", OnLandDataFromRevenge},
        {"LandDataFromLeaderboard", OnLandDataFromLeaderboard},
        {"GetSingleLevel", OnGetSingleLevel},
    };
}

}  // namespace zorvers::replies
