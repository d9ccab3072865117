#pragma once

#include <map>

#include "server/call.h"

namespace zorvers::server {

/// Refuses the request with "not enough Gold" or "not enough Gem" if the player cannot pay.
void Pay(Account& account, Currency currency, int price);
/// These stop where the client's counters stop.
void Earn(Account& account, Currency currency, int amount);
/// Returns how much of it fitted into the storage.
int EarnElixir(Account& account, const Tables& tables, int amount);
/// Returns the change that was possible.
int MoveCups(Account& account, int change);

bool OwnsHero(const Account& account, int hero);

/// The traps of a rarity that turn up in a league; those the player can still upgrade, if there are any.
std::vector<int> WantedTraps(Call& call, int rarity, int league);
/// Gives the player a chest of the player's league and returns its content as the client reads it.
Params GrantChest(Call& call, const std::string& type);
/// The same for a chest whose content is given; `cards` are counts by item id.
Params GrantChest(Account& account, int gold, int gems, const std::map<int, int>& cards);

/// Puts a league's bundle into the player's shop, in place of any other.
void OfferBundle(Call& call, int league);

/// Counts towards a daily quest, if quests are open to the player and this one is not resting.
void AdvanceQuest(Call& call, Quest& quest, int steps);
/// Both quests as the client reads them.
Params DailyActions(Call& call);

}  // namespace zorvers::server
