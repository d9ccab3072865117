#include <gtest/gtest.h>

#include <cmath>

#include "castle/castle.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "platform/link/client.h"
#include "playtest/playtest.h"
#include "support/journey.h"

namespace zorvers {
namespace {

constexpr float kSlowReplySeconds = 10;

float Fraction(float value) { return value - std::floor(value); }

// The castle's reply that starts the mine's count may arrive late. The mine then shows less than the server has
// counted since, and a collection must still leave the counter where a fresh login puts it.
TEST(MineTest, ACollectionAfterASlowCastleReplyAgreesWithAFreshLogin) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    // Some elixir in the mine, but far from its capacity, so that neither side clips the amount.
    game.SkipTime(600);
    OpenOwnLand(game);

    game.Tap("BackToCastleButton");
    link::Client::HoldEvents(true);
    game.Tap("\"yes\"");
    game.Wait(kSlowReplySeconds);
    link::Client::HoldEvents(false);
    game.UntilScene("Castle");
    SettleCastle(game);

    const Ref<Room> mine = Castle::instance->goldMine;
    const float behind = mine->productionRate * kSlowReplySeconds;
    ASSERT_GT(behind, 0.2f) << "the mine makes too little in the delay to show the fault";
    // Where the mine's own count rounds down and the server's, ahead by the delay, rounds up.
    const float from = 0.5f - behind + 0.05f, to = 0.45f;
    game.Until(
        "the mine's count lies just below a half",
        [&] {
            const float part = Fraction(mine->production);
            return mine->Collectable && part > from && part < to;
        },
        600);
    ASSERT_LT(mine->production, static_cast<float>(mine->maxProduction));
    const int free = Database::GetPlayerElixir(UserData::GetPlayerLevel()) - UserData::GetPlayerElixir();
    ASSERT_GT(free, mine->production + 2) << "the storage would clip the collection";

    const int shown = std::lround(mine->production);
    const int before = UserData::GetPlayerElixir();
    game.Tap("ElixirMine Room/RoomUI/RoomInfo/Collect");
    game.Wait(3);
    const int collected = UserData::GetPlayerElixir();
    EXPECT_EQ(collected, before + shown) << "the counter gains what the mine showed";

    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::GetPlayerElixir(), collected) << "the server stored another amount than the game shows";
}

// When the server made less than the mine showed, as after an attack took from it, its reply sets the counter right.
TEST(MineTest, ACollectionThatTheServerPaysLessForEndsAtTheServersAmount) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    game.SkipTime(300);
    ReenterCastle(game);
    const Ref<Room> mine = Castle::instance->goldMine;
    const int made = static_cast<int>(mine->production);
    mine->production = static_cast<float>(mine->maxProduction);
    game.Until("the mine offers its elixir", [&] { return mine->Collectable; });
    const int before = UserData::GetPlayerElixir();
    ASSERT_LT(before + made, Database::GetPlayerElixir(UserData::GetPlayerLevel()));

    game.Tap("ElixirMine Room/RoomUI/RoomInfo/Collect");
    game.Wait(3);
    const int collected = UserData::GetPlayerElixir();
    EXPECT_GE(collected, before + made);
    EXPECT_LE(collected, before + made + 1) << "the counter kept what the server did not pay";
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::GetPlayerElixir(), collected);
}

}  // namespace
}  // namespace zorvers
