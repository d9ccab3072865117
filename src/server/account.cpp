#include "server/account.h"

#include <nlohmann/json.hpp>

namespace zorvers::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Card, level, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlacedItem, id, item, x, y, elixir, filledAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Body, id, x, y, gold, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Land, items, hasDraft, draft, bodies, lastItemId, barrelElixir)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SingleResult, reachedBank, percent, barrels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quest, id, start, progress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, id, type, count, item, forGems, collected)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Discount, id, type, subject, fullPrice, chest, end, purchased)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Window, start, used)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Calendar, id, shopItem, firstGems, dailyGems, days, created)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, landCode, name, language, pushToken, hero, rating,
                                                giftedVersions, gold, gems, elixir, keys, health, xp, cups, highestCups,
                                                roadIndex, chestStars, piggyGems, cards, heroes, stickers, mineElixir,
                                                forgedKeys, producedAt, boostStart, boostEnd, land, shieldEnd,
                                                tutorialBodies, firstNamingOpen, singleLevel, singles, attacksWon,
                                                attacksLost, deathsByTrap, lastSerial, starQuest, bodyQuest, offers,
                                                offersEnd, discount, calendar, bundle, bundleEnd, nextCinema, created,
                                                replayBytes, chatStrikes, reportedBy, chatBanEnd)

std::string Serialise(const Account& account) { return nlohmann::json(account).dump(); }

Account DeserialiseAccount(const std::string& text) {
    const nlohmann::json stored = nlohmann::json::parse(text);
    Account account = stored.get<Account>();
    // Accounts stored before the first naming was kept track of have had it once they carry a name.
    if (!stored.contains("firstNamingOpen")) account.firstNamingOpen = account.name == kGuestName;
    return account;
}

}  // namespace zorvers::server
