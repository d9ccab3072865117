/*
 * Checks how recorded runs are written and read: a Frame writes just its changed fields, absent
 * parts of an attack get defaults, and damaged input gives an empty result. The reading cases take
 * sound JSON, swap one part where needed, and pack it with Utility::Encrypt before Unpack sees it.
 */
#include "run/replay/recordings.h"

#include <gtest/gtest.h>

#include "core/services/utility.h"

namespace zorvers {
namespace {

const std::string kAttack =
    R"({"death":{"dt":0,"fa":250.7,"fr":4,"fpx":1.5,"fpy":2,"fpz":0},)"
    R"("land":[{"i":101,"list":[{"x":3,"y":4,"b":0}]},{"i":102,"l":3,"list":[{"x":5.9,"y":6}]}],)"
    R"("path":{"items":[{"x":1,"y":2}],"barrel":7},)"
    R"("replay":[{"i":0,"x":-51.5,"y":-10,"z":0},{"i":1,"h":1,"d":-1,"da":20},{"i":2}],)"
    R"("defender":{"n":"Ann","c":10,"l":2},"attacker":{"n":"Bo","c":20,"l":3,"ai":2,"h":130,"he":9}})";

// Replaces the first occurrence of part. The part has to occur in kAttack: otherwise find gives
// npos and replace throws, so a stale case cannot pass unnoticed.
std::optional<AttackRecord> AttackWith(const std::string& part, const std::string& replacement) {
    std::string json = kAttack;
    return AttackRecord::Unpack(Utility::Encrypt(json.replace(json.find(part), part.size(), replacement)));
}

TEST(Frame, WritesOnlyWhatChanged) {
    constexpr float kSame = Frame::kUnchanged;
    // The index is written even when 0, while a field holding kUnchanged is left out. Numbers are
    // cut to two decimals with ties going to the even digit: 0.125 becomes 0.12 and 0.375 becomes
    // 0.38.
    const std::pair<Frame, const char*> cases[] = {
        {{.index = 4, .horizontalAxis = kSame, .verticalAxis = kSame}, R"({"i":4})"},
        {{.horizontalAxis = 0.125f, .verticalAxis = 0.375f}, R"({"i":0,"h":0.12,"v":0.38})"},
        {{1, kSame, kSame, -1, -7, -1, 25, 12.3456f, -10, kSame},
         R"({"i":1,"di":-1,"x":12.35,"y":-10,"a":-7,"d":-1,"da":25})"},
    };
    for (const auto& [frame, json] : cases) EXPECT_EQ(frame.ToJson(), json);
}

TEST(Recordings, AnAttackIsReadWithItsDefaults) {
    const auto record = AttackRecord::Unpack(Utility::Encrypt(kAttack));
    ASSERT_TRUE(record);
    const auto summary = [](const userLandItemsClass& item) {
        return std::tuple{item.item_id, item.id, item.pos_x, item.elixir};
    };
    // The item without "l" reads as id 1, the other takes its 3. An item with "b" 0 has elixir 1
    // and one without "b" has 0, and the position 5.9 is cut to 5.
    EXPECT_EQ(summary(record->userLandItems.at(0)), std::tuple(101, 1, 3, 1));
    EXPECT_EQ(summary(record->userLandItems.at(1)), std::tuple(102, 3, 5, 0));
    EXPECT_EQ(record->attackerCurrentHealth, 130);
    EXPECT_FALSE(record->attackerHero);
    EXPECT_EQ(record->playerDeath->PlayerDeathForceAmount, 250);

    // Frames carry changes, so folding them in order gives the final state: x from frame 0, the
    // horizontal axis and damage from frame 1, nothing from frame 2.
    Frame merged;
    for (const Frame& frame : record->frames) merged.ChangeDeltaValues(frame);
    EXPECT_EQ(Vec3(merged.posX, merged.horizontalAxis, merged.verticalAxis), Vec3(-51.5f, 1, 0));
    EXPECT_EQ(merged.damagerAmount, 20);
    EXPECT_TRUE(AttackWith(R"("path")", R"("other")")->pathRewards.empty());
    EXPECT_FALSE(AttackWith(R"("death")", R"("other")")->playerDeath);
}

TEST(Recordings, ADamagedAttackIsRefused) {
    // Each pair spoils one thing, such as a missing, mistyped or out-of-range value. The last
    // opens 100000 nested arrays, which must be refused without exhausting the stack.
    const std::pair<std::string, std::string> damages[] = {
        {R"("replay":[)", R"("replay":[],"other":[)"},
        {R"("x":-51.5,)", ""},
        {R"("x":-51.5)", R"("x":1e30)"},
        {R"(,"da":20)", ""},
        {R"({"i":2})", "7"},
        {R"("x":3)", R"("x":-3)"},
        {R"("n":"Ann")", R"("n":5)"},
        {R"("h":130)", R"("h":0)"},
        {R"("fr":4,)", ""},
        {R"("land":[)", R"("land":)" + std::string(100000, '[')},
    };
    for (const auto& [part, replacement] : damages) EXPECT_FALSE(AttackWith(part, replacement)) << part;
    EXPECT_FALSE(AttackRecord::Unpack("not packed"));
}

TEST(Recordings, AGhostNeedsAKnownHeroAndCannotHurt) {
    const auto ghost = [](const std::string& hero) {
        return ValidationRecord::Unpack(
            Utility::Encrypt(R"({"replay":[{"i":0,"x":1,"y":2,"z":0,"d":101,"da":999}],"hero":)" + hero + "}"));
    };
    // The frame names a damager, 101, but reading it as a ghost resets that to unchanged.
    EXPECT_EQ(ghost("3").value().frames[0].damagerId, Frame::kUnchanged);
    EXPECT_FALSE(ghost("4"));
    EXPECT_FALSE(ValidationRecord::Unpack(""));
}

}  // namespace
}  // namespace zorvers
