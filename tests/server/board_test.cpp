/*
 * Checks the leaderboards and the list of defenders offered to an attacker. The first test has one
 * player attack another's land and compares the boards with what the players themselves are told,
 * before and after a restart; the second raises cups by debug commands and works out the expected
 * order itself. Players leave when their objects go out of scope, which matters because a land is
 * not offered while its owner is online.
 */
#include <thread>

#include "server/json.h"
#include "server/player.h"

namespace zorvers::server {
namespace {

class Boards : public ServerTest {};

TEST_F(Boards, ShowTheBestInOrderWithTheirDefensesAndAttacks) {
    const Credentials defender = Veteran();
    int land = 0;
    {
        Player owner(Port(), defender);
        owner.Save({{"Insert", "1", "101", "90", "21"}});
        owner.Validate();
        land = owner.id;
    }
    Player attacker(Port(), Veteran());
    // The server hears of the owner's leaving on its own time; until then the land is not offered.
    for (int tries = 0; tries < 200; ++tries) {
        const auto offered = attacker.Act("CandidateDefenders", {{"group_index", 0}});
        if (offered.Has("candidateIDs") && std::ranges::count(offered.Ints("candidateIDs"), land)) break;
        std::this_thread::sleep_for(10ms);
    }
    attacker.Attack(land);
    attacker.Finish(true);
    const Holdings theirs = attacker.Fetch();
    const int xp = attacker.Castle().Object("userData").Int("xp");
    // From the accounts in memory, and after a restart from the database alone.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            server->Stop();
            server->Start();
        }
        Player owner(Port(), defender);
        for (const auto& [command, request] :
             {std::pair{"CupsLeaderboard", Params{}}, std::pair{"LeagueLeaderboard", Params{{"league", 1}}}}) {
            // Names the board and the round in a failure, as the same checks run four times.
            SCOPED_TRACE(fmt::format("{}{}", command, restarted ? " after a restart" : ""));
            const ParamArray board = owner.Do("Statistics", command, request).Array("board");
            ASSERT_FALSE(board.empty());
            EXPECT_TRUE(
                std::ranges::is_sorted(board, std::greater(), [](const Params& row) { return row.Int("Cup"); }));
            const auto row = [&](int id) {
                const auto found = std::ranges::find(board, id, [](const Params& entry) { return entry.Int("id"); });
                // A player missing from the board gives an empty row, so the checks below fail on
                // their values instead of reading past the end.
                return found == board.end() ? Params{} : *found;
            };
            const Params winner = row(attacker.id), loser = row(land);
            EXPECT_EQ(winner.Int("Cup"), theirs.cups);
            EXPECT_EQ(winner.Int("xp"), xp);
            EXPECT_EQ(winner.String("name"), fmt::format("Veteran {}", attacker.id));
            // The statistics arrive as JSON text inside the row. Parsing and writing them again
            // evens out the spacing before comparison. One won attack counts once for each side:
            // under "sa" for the attacker and "fd" for the defender.
            EXPECT_EQ(ToJson(ParseJson(winner.String("stats"))), ToJson({{"sa", 1}, {"fa", 0}, {"sd", 0}, {"fd", 0}}));
            EXPECT_EQ(ToJson(ParseJson(loser.String("stats"))), ToJson({{"sa", 0}, {"fa", 0}, {"sd", 0}, {"fd", 1}}));
            EXPECT_TRUE(std::ranges::any_of(board, [&](const Params& entry) {
                return entry.Int("id") != land && entry.Int("id") != attacker.id;
            })) << "bots are listed too";
        }
    }
}

TEST_F(Boards, CandidatesComeNearestInCupsFirstFromBothSidesAndThenByAge) {
    // The debug commands that raise cups are refused on the ordinary test server, so it is started
    // again with them allowed.
    Restart(true);
    const auto raised = [&](int steps) {
        Player player(Port(), Veteran());
        for (int i = 0; i < steps; ++i) player.Do("Debug", "Debug_IncreaseCup");
        return std::pair{player.id, player.Fetch().cups};
    };
    // Two level with the searcher, two a step below, two a step above, one two steps below and one far above.
    std::map<int, int> cupsOf;
    for (const int steps : {3, 2, 4, 2, 4, 3, 1, 9}) cupsOf.insert(raised(steps));
    Player searcher(Port(), Veteran());
    for (int i = 0; i < 3; ++i) searcher.Do("Debug", "Debug_IncreaseCup");
    const int mine = searcher.Fetch().cups;

    std::vector<int> expected;
    for (const auto& [id, cups] : cupsOf) expected.push_back(id);
    // The map runs by rising id and the sort is stable, so equal distances keep the older account
    // first. With the searcher at 3 steps, 3, 2, 4, 2, 4, 3, 1, 9 lie 0, 1, 1, 1, 1, 0, 2, 6 steps
    // away: the first and sixth players lead, then the second to fifth, above and below mixed.
    std::ranges::stable_sort(expected, {}, [&](int id) { return std::abs(cupsOf[id] - mine); });
    std::vector<int> shown = searcher.Act("CandidateDefenders", {{"group_index", 0}}).Ints("candidateIDs");
    // Drops accounts this test did not create, such as bots, without disturbing the order of the
    // rest.
    std::erase_if(shown, [&](int id) { return !cupsOf.contains(id); });
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace zorvers::server
