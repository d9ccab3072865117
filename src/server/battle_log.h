#pragma once

#include "server/call.h"

namespace zorvers::server {

/// One side's view of an attack.
struct Notice {
    int owner = 0;
    bool defense = false;
    bool won = false;
    bool friendly = false;
    int opponent = 0;
    std::string opponentName;
    int opponentHero = 0, opponentLevel = 1, opponentCups = 0;
    int gold = 0, elixir = 0, cups = 0, percent = 0;
    int replay = 0;
};

int AddNotice(Call& call, const Notice& notice);
void RemoveNotice(Call& call, int id);

/// These read and change the caller's own notices only.
ParamArray ListNotices(Call& call);
/// The defenses that no login has brought yet.
ParamArray TakeNewDefenses(Call& call);
int CountUnseenNotices(Call& call);
void MarkNoticeSeen(Call& call, int id);
/// Whether the notice is a defense against the owner of `land` that has not been avenged.
bool CanAvenge(Call& call, int id, int land);
void MarkAvenged(Call& call, int id);

/// Keeps the recording of one try of the caller's attack, within the quotas. Returns the replay's id, or 0 if it is
/// empty or not kept.
int AddReplay(Call& call, Visit& visit, const std::string& data);
void SetReplayCups(Call& call, int replay, int attackerCups, int defenderCups);
/// The replay of one of the caller's notices; refuses with "no_data" if there is none any more.
Params ReplayOfNotice(Call& call, int id);

}  // namespace zorvers::server
