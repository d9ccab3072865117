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
    attacker.Attack(land);
    attacker.Finish(true);
    Player owner(Port(), defender);
    const Holdings theirs = attacker.Fetch();
    const int xp = attacker.Castle().Object("userData").Int("xp");
    for (const auto& [command, request] :
         {std::pair{"CupsLeaderboard", Params{}}, std::pair{"LeagueLeaderboard", Params{{"league", 1}}}}) {
        SCOPED_TRACE(command);
        const ParamArray board = owner.Do("Statistics", command, request).Array("board");
        ASSERT_FALSE(board.empty());
        EXPECT_TRUE(std::ranges::is_sorted(board, std::greater(), [](const Params& row) { return row.Int("Cup"); }));
        const auto row = [&](int id) {
            const auto found = std::ranges::find(board, id, [](const Params& entry) { return entry.Int("id"); });
            return found == board.end() ? Params{} : *found;
        };
        const Params winner = row(attacker.id), loser = row(land);
        EXPECT_EQ(winner.Int("Cup"), theirs.cups);
        EXPECT_EQ(winner.Int("xp"), xp);
        EXPECT_EQ(winner.String("name"), fmt::format("Veteran {}", attacker.id));
        EXPECT_EQ(ToJson(ParseJson(winner.String("stats"))), ToJson({{"sa", 1}, {"fa", 0}, {"sd", 0}, {"fd", 0}}));
        EXPECT_EQ(ToJson(ParseJson(loser.String("stats"))), ToJson({{"sa", 0}, {"fa", 0}, {"sd", 0}, {"fd", 1}}));
        EXPECT_TRUE(std::ranges::any_of(board, [&](const Params& entry) {
            return entry.Int("id") != land && entry.Int("id") != attacker.id;
        })) << "bots are listed too";
    }
}

}  // namespace
}  // namespace zorvers::server
