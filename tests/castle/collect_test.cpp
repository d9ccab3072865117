#include <gtest/gtest.h>

#include "castle/castle.h"
#include "castle/room.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "server/server.h"
#include "support/journey.h"

namespace zorvers {
namespace {

constexpr float kHourSeconds = 3600;

void TapCollect(Playtest& game, const Ref<Room>& room) {
    game.Until(
        "the room offers its production", [&] { return room->Collectable; }, kHourSeconds);
    game.Tap(fmt::format("{} Room/RoomUI/RoomInfo/Collect", NameOf(room->Kind)));
    // Until the gain has flown to the counter.
    game.Wait(3);
}

struct KeyCase {
    const char* name;
    int spent;
    /// Time that passes with the castle closed, before the castle is loaded and left open until the key is ready.
    float away;
};

void PrintTo(const KeyCase& test, std::ostream* out) { *out << test.name; }

class KeyCollectTest : public testing::TestWithParam<KeyCase> {};

// The chest room tells the key in the making as time already spent on it. A key that becomes ready while the castle
// stays open must be paid when the client collects it, whatever part of it was made before the castle loaded.
TEST_P(KeyCollectTest, AKeyThatBecomesReadyWhileTheCastleIsOpenIsPaid) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    game.Server().SpendKeys(Preferences::GetString("Username"), GetParam().spent);
    ReenterCastle(game);
    game.SkipTime(GetParam().away);
    ReenterCastle(game);
    const Ref<Room> chest = Castle::instance->chestRoom;
    const int before = UserData::Key();
    ASSERT_EQ(before, Attack::KeysCapacity - GetParam().spent);
    ASSERT_FALSE(chest->Collectable) << "the key should still be in the making when the castle loads";

    TapCollect(game, chest);
    EXPECT_EQ(UserData::Key(), before + 1);
    EXPECT_EQ(Scenes::Current(), "Castle");
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::Key(), before + 1) << "the server paid another amount than the game shows";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCollectTest,
                         testing::Values(KeyCase{"ThreeMinutesLeftAndNoKeyInHand", 5, kHourSeconds - 180},
                                         KeyCase{"HalfMadeWithKeysInHand", 2, kHourSeconds / 2},
                                         KeyCase{"MadeWhollyWhileOpen", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mine collected into a store with less room than it holds: the counter fills the store, and the rest is not
// lost but stays in the mine, where the next login shows it.
TEST(CollectTest, WhatTheStoreCannotTakeStaysInTheMine) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    const int start = UserData::GetPlayerElixir();
    const int store = Database::GetPlayerElixir(UserData::GetPlayerLevel());
    // Fill the mine twice; the second time the store has less room than the mine holds.
    for (int round = 0; round < 2; ++round) {
        game.SkipTime(2 * kHourSeconds);
        ReenterCastle(game);
        ASSERT_EQ(FloorToInt(Castle::instance->goldMine->production), Castle::instance->goldMine->maxProduction);
        TapCollect(game, Castle::instance->goldMine);
    }
    const int capacity = Castle::instance->goldMine->maxProduction;
    ASSERT_EQ(UserData::GetPlayerElixir(), store) << "the second collection should have filled the store";
    const int left = start + 2 * capacity - store;
    ASSERT_GT(left, 0);

    game.Restart();
    game.UntilScene("Castle");
    SettleCastle(game);
    EXPECT_EQ(UserData::GetPlayerElixir(), store);
    EXPECT_NEAR(Castle::instance->goldMine->production, static_cast<float>(left), 1.5f)
        << "the mine should still hold what the store had no room for";
}

}  // namespace
}  // namespace zorvers
