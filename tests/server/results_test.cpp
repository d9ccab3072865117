/*
 * Plays attacks against a server whose clock the test moves, and checks which claimed wins are
 * believed. The ranked test changes one sound run in several ways, sends each in an attack of its
 * own and then wins with the sound one. The single-level test sends no recording and depends on
 * elapsed time alone.
 */
#include "server/player.h"

namespace zorvers::server {
namespace {

using Results = ServerTest;

TEST_F(Results, ARankedWinNeedsARunThatCouldHaveBeen) {
    const Credentials defender = Veteran();
    const int land = Player(Port(), defender).id;
    Player attacker(Port(), Veteran());

    const RecordedRun sound = Walk();
    RecordedRun died = sound, dawdling = sound, teleported = sound;
    died.died = true;
    // 3000 copies of the first sample go in after it, so the hero stands at the start and the path
    // stays the same.
    dawdling.samples.insert(dawdling.samples.begin() + 1, 3000, sound.samples.front());
    // Keeps the first and last five samples, which takes a run of at least ten.
    teleported.samples.erase(teleported.samples.begin() + 5, teleported.samples.end() - 5);
    const auto seconds = [](const RecordedRun& run) {
        return std::chrono::milliseconds(std::lround(rules::RunSeconds(run.samples.size()) * 1000));
    };
    // The time that passes is chosen so that one thing is wrong in each case: the long run gets
    // its full length, and the jump gets the time of the sound run.
    const std::tuple<const char*, std::optional<RecordedRun>, std::chrono::milliseconds> cheats[] = {
        {"no run at all", std::nullopt, 0ms},
        {"a run that ends in a death", died, seconds(sound)},
        {"a run longer than the land allows", dawdling, seconds(dawdling)},
        {"a hero who jumps across the land", teleported, seconds(sound)},
        {"a run told before it could have ended", sound, seconds(sound) / 2},
    };
    for (const auto& [what, run, passed] : cheats) {
        const Params view = attacker.Attack(land);
        server->AdvanceClock(passed);
        Params finish{{"reached_bank", true}};
        if (run) finish.Put("attack_data", PackRun(*run));
        EXPECT_EQ(attacker.ErrorOf("AttackAction", "FinishAttack", finish), "run not believed") << what;
        attacker.Do("CastleData");
    }
    const int cups = attacker.Fetch().cups;
    const Params view = attacker.Attack(land);
    server->AdvanceClock(seconds(sound));
    const Params won = attacker.Act("FinishAttack", {{"reached_bank", true}, {"attack_data", PackRun(sound)}});
    EXPECT_GT(won.Int("attacker_cup"), 0);
    EXPECT_GT(attacker.Fetch().cups, cups) << "the refused ones were lost";
}

TEST_F(Results, ASingleLevelIsNotWonAtOnce) {
    Player player(Port(), server->CreateAccount());
    player.Act("GetSingleLevel", {{"landCode", 1}});
    player.Act("AttackSingleLevel", {{"land_id", 1}});
    EXPECT_EQ(player.ErrorOf("AttackAction", "FinishAttack", {{"reached_bank", true}}), "run not believed");
    server->AdvanceClock(15s);
    // No second AttackSingleLevel is sent, so the early claim must have left the level open.
    EXPECT_EQ(player.ErrorOf("AttackAction", "FinishAttack", {{"reached_bank", true}}), "none");
}

}  // namespace
}  // namespace zorvers::server
