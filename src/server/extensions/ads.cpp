#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

/// The client times the pause by its own clock, from a moment before its request.
constexpr Time kPauseTolerance = 30 * kSecond;

Params CinemaReward(Call& call) {
    Account& me = call.Me();
    // The wheel waits for a slot whatever happens, so a spin that is not due lands on the empty one.
    if (me.roadIndex < call.tables.features.cinema || call.now < me.nextCinema - kPauseTolerance) {
        return {{"prize", rules::kEmptyWheelSlot}};
    }
    me.nextCinema = call.now + call.tables.economy.cinemaSeconds * kSecond;
    const int slot = 1 + call.RollWeighted(call.tables.economy.wheelWeights);
    const auto prize = rules::WheelPrizeOf(slot, call.MyLeague().wheelGold, call.MyLeague().wheelGems);
    Earn(me, Currency::Gold, prize.gold);
    Earn(me, Currency::Gem, prize.gems);
    return {{"prize", slot}};
}

/// No screen offers this and the client credits nothing for it, so neither does the server.
Params DoubleGold(Call&) { return {}; }

}  // namespace

Extension AdsExtension() {
    return {"Ads", Zone::Game, "CMD", {{"CinemaReward", CinemaReward}, {"DoubleGold", DoubleGold}}};
}

}  // namespace zorvers::server
