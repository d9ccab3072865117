/*
 * Plays the defending side of the game against a test server: editing a land, validating it, being
 * raided, and collecting what traps and bodies hold. The fixture first builds one validated land
 * and lets its owner go offline, since an online owner's land cannot be viewed for a raid. Tests
 * then log players in, send commands and compare the replies and later holdings with a running
 * expectation that starts from the fixture's snapshot. The order of logins matters: the list of
 * defenses comes with the owner's login reply, so a raid has to be over before the owner returns
 * to read it.
 */
#include <functional>

#include "server/json.h"
#include "server/player.h"

namespace zorvers::server {
namespace {

using testing::Contains;

// A row is the action, an id chosen by the sender, the item, then x and y. Here the sender's id is
// 1, the item 101 and the place (90, 21). The reply to a save maps the sender's id to the stored
// one.
const link::StringRows kAddSaw = {{"Insert", "1", "101", "90", "21"}};

// Returns a copy of the first match, so the result may outlive the temporary reply that the array
// came from. Callers that dereference it at once rely on the item being there.
std::optional<Params> FindItem(const ParamArray& items, int item) {
    const auto found = std::ranges::find(items, item, [](const Params& record) { return record.Int("item_id"); });
    return found == items.end() ? std::nullopt : std::optional(*found);
}

// Shared ground for the tests below. The constructor's player is a local, so its connection ends
// with the constructor, while the ids and holdings stay for the test to use.
class Defense : public ServerTest {
protected:
    /// A veteran with a saw on the validated land, who has since gone offline.
    Defense() : owner(Veteran()) {
        // The initializer list has already made the account, which this login needs.
        Player player(Port(), owner);
        // The key 1 is the id sent in the row, and the value under it is the id by which later
        // commands name the saw.
        saw = player.Save(kAddSaw).Int("1");
        player.Validate();
        land = player.id;
        code = player.Castle().Int("land_code");
        // Taken after the saw is paid for and validated, so a test subtracts only what it spends
        // itself.
        holdings = player.Fetch();
    }

    Credentials owner;
    // A land goes by its owner's user id, which is why this one number serves as land, candidate
    // and user id in the requests below.
    int land, saw, code;
    Holdings holdings;
};

// Compares what the owner stored with what another player sees through the share code, before and
// after validation.
TEST_F(Defense, ADraftStaysPrivateUntilItIsValidated) {
    Player player(Port(), owner), friendly(Port(), Veteran());
    // Asks the server anew on every call, so each check sees the land as it stands at that moment.
    const auto visible = [&] {
        return friendly.Act("LandDataFromShareCode", {{"code", code}}).Array("otherUserItems");
    };

    // Item 52 does not count as a modification: the land needs no new validation and the visitor
    // sees the item at once.
    EXPECT_FALSE(player.Save({{"Insert", "-1", "52", "2", "5"}}).Bool("modified"));
    EXPECT_TRUE(FindItem(visible(), 52));

    const std::string sawId = std::to_string(saw);
    // These three rows do change the course, so they go to a draft. The visitor keeps seeing the
    // old saw and not item 102 until the draft is validated.
    EXPECT_TRUE(player.Save({{"Insert", "-2", "102", "11", "21"}, {"Insert", "-3", "1", "10", "20"}, {"Remove", sawId}})
                    .Bool("modified"));
    EXPECT_EQ(player.Land().Object("landData").String("status"), "Invalid");
    EXPECT_TRUE(FindItem(visible(), 101));
    EXPECT_FALSE(FindItem(visible(), 102));

    player.Validate();
    EXPECT_FALSE(FindItem(visible(), 101));
    // Item 102 was inserted before item 1, yet it comes last in the view, so the order is not that
    // of insertion.
    EXPECT_EQ(visible().back().Int("item_id"), 102) << "platforms come first";
    const Params record = player.Land().Object("landData");
    EXPECT_EQ(record.String("status"), "Valid");
    EXPECT_EQ(record.Int("time"), 21);
    EXPECT_EQ(record.String("ghost_data"), PackRun(Walk(kProvedPath)));
    // The three inserts cost 70 gold together, and removing the saw gives nothing back.
    holdings.gold -= 10 + 50 + 10;
    EXPECT_EQ(player.Fetch(), holdings);
}

// A save is all or nothing: one bad row undoes the good rows before it.
TEST_F(Defense, ARefusedSaveChangesNothing) {
    Player player(Port(), server->CreateAccount());
    // The connection keeps records of its saves, which a refused one must leave as they were.
    player.Save({{"Insert", "-1", "1", "10", "20"}});
    // The draft and the gold are both noted, because a partly applied save could show in either of
    // them.
    const Params before = player.Land();
    const int gold = player.Fetch().gold;
    // Each row is refused for a reason of its own. 2147483647 is the largest 32-bit signed value,
    // where adding anything to the position would overflow. A fraction such as 1.5 is a malformed
    // action and not a bad place, and so is an empty row.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"Insert", "2", "101", "90", "21"}, "not unlocked"},
        {{"Insert", "2", "13", "90", "21"}, "not enough Gold"},
        {{"Insert", "2", "200", "5", "25"}, "unknown item"},
        {{"Insert", "2", "1", "96", "25"}, "bad placement"},
        {{"Insert", "2", "1", "3", "4"}, "bad placement"},
        {{"Insert", "2", "10", "50", "25"}, "bad placement"},
        {{"Update", "1", "2147483647", "0"}, "bad placement"},
        {{"Update", "1", "1.5", "0"}, "bad action"},
        {{"Remove", "9999"}, "unknown item"},
        {{}, "bad action"}};
    for (const auto& [action, error] : cases) {
        // The leading insert is valid alone, so the error must come from the second row. It also
        // gives the two updates an item to name, as both refer to id 1.
        EXPECT_EQ(player.Save({{"Insert", "1", "1", "0", "29"}, action}).String("error"), error)
            << testing::PrintToString(action);
    }
    // Compared once after all ten refusals, so a trace left by any of them would show here.
    EXPECT_TRUE(player.Land() == before);
    EXPECT_EQ(player.Fetch().gold, gold);
}

// The editor sends a save again, with what came after it, when its reply was lost; the server had carried it out.
TEST_F(Defense, ASaveSentAgainAfterALostReplyDoesNothingTwice) {
    Player player(Port(), owner);
    const std::size_t before = player.Land().Object("path").Array("validatedItems").size();
    // One item is added and one removed, so the count stays the same after this save.
    const link::StringRows first = {{"Insert", "-5", "1", "10", "20"}, {"Remove", std::to_string(saw)}};
    const int platform = player.Save(first).Int("-5");
    link::StringRows again = first;
    // Names the platform by the sender's id from the earlier save, which works only while the
    // connection remembers what that id became.
    again.push_back({"Update", "-5", "12", "20"});
    again.push_back({"Insert", "-6", "3", "20", "20"});
    const Params reply = player.Save(again);
    // Removing an item that is gone normally gives "unknown item". Here the repeated removal has
    // to pass, because it was already carried out.
    EXPECT_EQ(reply.String("error"), "none");
    EXPECT_EQ(reply.Int("-5"), platform);

    const ParamArray draft = player.Land().Object("path").Array("notValidatedItems");
    // Plus one platform, minus the saw, plus item 3 makes one more than before. Building the first
    // platform twice would make it two more.
    ASSERT_EQ(draft.size(), before + 1);
    // Looks up the stored id and not the item number, since several platforms may share the
    // latter.
    const auto moved = std::ranges::find(draft, platform, [](const Params& record) { return record.Int("id"); });
    ASSERT_NE(moved, draft.end());
    EXPECT_EQ(moved->Int("pos_x"), 12);
    EXPECT_FALSE(FindItem(draft, 101));
    // Item 1 is paid once at 10 and item 3 once at 8, although the insert of item 1 was sent
    // twice.
    holdings.gold -= 10 + 8;
    EXPECT_EQ(player.Fetch(), holdings);
}

// A connection remembers a bounded number of saved records: past them, a record sent again is a new one.
TEST_F(Defense, AConnectionForgetsItsSavedRecordsPastItsLimit) {
    Player player(Port(), owner);
    // Makes 500 rows, each insert followed by its own removal. The land ends as it began, so only
    // the gold tells whether the rows were carried out.
    const auto pairs = [](int first) {
        link::StringRows rows;
        for (int id = first; id < first + 250; ++id) {
            rows.push_back({"Insert", std::to_string(id), "1", "10", "20"});
            rows.push_back({"Remove", std::to_string(id)});
        }
        return rows;
    };
    const link::StringRows first = pairs(-10000);
    player.Save(first);
    const int gold = player.Fetch().gold;
    EXPECT_EQ(player.Save(first).String("error"), "none");
    EXPECT_EQ(player.Fetch().gold, gold) << "a save sent again is not paid again";
    // The ids start at -11000, -12000 and so on down to -18000. Each save spans only 250 ids, so
    // none overlaps another or the first, and the connection has 4000 new rows to remember.
    for (int save = 1; save <= 8; ++save) player.Save(pairs(-10000 - 1000 * save));
    EXPECT_EQ(player.Save(first).String("error"), "none");
    // A save costs 250 times 10, or 2500 gold. Eight new saves take 20000 and the repeated first
    // one 2500 more, so the gold falls by 22500.
    EXPECT_EQ(player.Fetch().gold, gold - 8 * 2500 - 2500) << "the first save was forgotten and built anew";
}

// Covers what Validate refuses: too many traps, a malformed path, and a recorded run that does not
// fit the land or the time.
TEST_F(Defense, ValidationChecksTheTrapLimitAndThePath) {
    Player player(Port(), owner);
    const int second = player.Save({{"Insert", "1", "117", "0", "20"}, {"Insert", "2", "117", "10", "20"}}).Int("2");
    EXPECT_EQ(player.Validate().String("error"), "too many traps");
    // With one of the two removed the trap count is accepted, which the successful validation at
    // the end depends on.
    player.Save({{"Remove", std::to_string(second)}});
    // Sends a path, time and run of the test's choosing, where the helper on the player would send
    // its own.
    const auto validate = [&](const std::string& path, int time, const RecordedRun& run) {
        return player.ErrorOf(
            "DefenseData", "Validate",
            {{"user_land_id", land}, {"time", time}, {"path", path}, {"validation_data", PackRun(run)}});
    };
    const RecordedRun sound = Walk({{30, 5}});
    // An empty text, lists of unequal length and a coordinate that is no number are refused as
    // malformed, before the question whether the run is believable.
    for (const char* path : {"", R"({"xPos":["1"],"yPos":[]})", R"({"xPos":["nan"],"yPos":["1"]})"}) {
        EXPECT_EQ(validate(path, 20, sound), "bad request") << path;
    }
    // All three start as copies of the accepted run and lose one stretch. Dropping samples 10 to
    // 39 leaves a sudden jump, dropping the first 10 starts the run away from the gate, and
    // keeping only 80 stops it early. The last needs a run of more than 80 samples, as resize
    // would otherwise lengthen it.
    RecordedRun flying = sound, lateStart = sound, short_ = sound;
    flying.samples.erase(flying.samples.begin() + 10, flying.samples.begin() + 40);
    lateStart.samples.erase(lateStart.samples.begin(), lateStart.samples.begin() + 10);
    short_.samples.resize(80);
    const std::string oneBarrel = R"({"xPos":["30.00"],"yPos":["5.00"]})";
    // Apart from the empty run, each case spoils one thing: the time is 5 where 20 is accepted,
    // the barrel lies at height 15 where the run passes 5, or the samples are cut.
    const std::tuple<const char*, std::string, int, RecordedRun> cheats[] = {
        {"no run at all", R"({"xPos":[],"yPos":[]})", 0, RecordedRun{}},
        {"a time shorter than the run", oneBarrel, 5, sound},
        {"a barrel off the run", R"({"xPos":["30.00"],"yPos":["15.00"]})", 20, sound},
        {"faster than a hero", oneBarrel, 20, flying},
        {"not from the gate", oneBarrel, 20, lateStart},
        {"not to the bank", oneBarrel, 20, short_},
    };
    for (const auto& [what, path, time, run] : cheats) EXPECT_EQ(validate(path, time, run), "run not believed") << what;
    // The untouched run passes with time 20, so the refusals above come from what was altered and
    // not from the run itself.
    EXPECT_EQ(validate(R"({"xPos":[],"yPos":[]})", 20, sound), "none");
    EXPECT_EQ(ParseJson(player.Land().Object("landData").String("path")).Strings("xPos").size(), 1u)
        << "a land gets a barrel even after a run too quick to leave one";
}

// Reading the land also settles what the saw will pay: the amount last shown to its owner, not
// what it holds when the command arrives.
TEST_F(Defense, TrapsFillUntilTheyBreakAndPayWhatWasShown) {
    Player player(Port(), owner);
    const auto shown = [&] {
        return FindItem(player.Land().Object("path").Array("validatedItems"), 101)->Int("elixir");
    };
    server->AdvanceClock(5h);
    const int some = shown();
    EXPECT_GT(some, 0);
    server->AdvanceClock(2h);
    player.Ask("ItemData", "CollectElixir", {{"user_item_id", saw}});
    EXPECT_EQ(player.replyName, "");
    // The assignment inside the check moves the expectation forward, so the later comparison
    // starts from the new balance.
    EXPECT_EQ(player.Fetch().elixir, holdings.elixir += some);

    // Far more time than the trap needs, so the amount stops at the capacity in the item table
    // instead of growing with the hours.
    server->AdvanceClock(1000h);
    const int capacity = player.TableRow("items", "id", 101).Int("elixir_capacity");
    EXPECT_EQ(shown(), capacity);
    player.Ask("ItemData", "CollectAllElixirs", {{"user_land_id", land}});
    EXPECT_EQ(player.Fetch().elixir, holdings.elixir + capacity);
    // No time has passed since the collection, so anything above zero would be elixir left behind.
    EXPECT_EQ(shown(), 0);
}

// A trap pays what the owner's editor showed of it, though the trap went on filling and its elixir was read again
// meanwhile, by the owner's castle or by a view of the owner's land through its code; the rest stays in the trap.
TEST_F(Defense, ATrapPaysWhatTheEditorShowedThoughItWasReadAgainMeanwhile) {
    Player friendly(Port(), Veteran());
    const std::pair<const char*, std::function<void(Player&)>> meanwhile[] = {
        {"the castle", [](Player& player) { player.Castle(); }},
        {"the own land by its code",
         [&](Player& player) {
             // The owner's own code is refused with "own_land", so the error is taken and ignored.
             // The request matters here only for what it might read on the way.
             player.ErrorOf("AttackAction", "LandDataFromShareCode", {{"code", code}});
         }},
        {"a friend's view",
         [&](Player&) {
             friendly.Act("LandDataFromShareCode", {{"code", code}});
         }},
    };
    Player player(Port(), owner);
    const auto shown = [&] {
        return FindItem(player.Land().Object("path").Array("validatedItems"), 101)->Int("elixir");
    };
    // In each round the saw fills for five hours and is shown, fills for two more, and is read by
    // someone else. The payment must equal the amount shown after five hours.
    for (const auto& [what, look] : meanwhile) {
        SCOPED_TRACE(what);
        const int before = player.Fetch().elixir;
        server->AdvanceClock(5h);
        const int some = shown();
        ASSERT_GT(some, 0);
        server->AdvanceClock(2h);
        look(player);
        player.Ask("ItemData", "CollectElixir", {{"user_item_id", saw}});
        EXPECT_EQ(player.Fetch().elixir, before + some);
        EXPECT_GT(shown(), 0) << "what filled after the showing stays in the trap";
        // Empties the trap so that the next round starts from nothing.
        player.Ask("ItemData", "CollectAllElixirs", {{"user_land_id", land}});
    }
}

// Follows one raid from both sides: a death, a retry and a win for the visitor, then the owner's
// notices, the loot of the body and the revenge.
TEST_F(Defense, TheOwnerSeesTheDeathTheReplayAndTheBodyAndTakesRevenge) {
    // Declared outside the block because the revenge needs this id after the visitor has left.
    int rival = 0;
    {
        Player attacker(Port(), Veteran());
        rival = attacker.id;
        EXPECT_THAT(attacker.Act("CandidateDefenders", {{"group_index", 0}}).Ints("candidateIDs"), Contains(land));
        EXPECT_FALSE(attacker.Act("CandidateDefenders", {{"group_index", 1}}).Has("candidateIDs"));
        const Params view = attacker.Attack(land);
        attacker.Die();
        attacker.Act("RetryAttack", {{"retryCount", 1}, {"action_id", view.Int("actionID")}, {"guide", false}});
        attacker.Finish(true);
        // A finished raid shields the land, so even the player who just won cannot view it again.
        EXPECT_EQ(attacker.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", land}}), "shielded");
    }
    Player player(Port(), owner);
    const ParamArray& defenses = player.login.Array("defenseList");
    ASSERT_EQ(defenses.size(), 2u);
    // The newest notice comes first: the loss after the retry is at 0 and the earlier death, a
    // held defense, at 1.
    const Params &lost = defenses[0], &held = defenses[1];
    EXPECT_EQ(held.String("title"), "Win");
    EXPECT_EQ(lost.String("title"), "Lose");
    EXPECT_EQ(player.Act("ReplayData", {{"notif_id", held.Int("id")}}).String("data"), "fatal run");
    EXPECT_EQ(player.Act("ReplayData", {{"notif_id", lost.Int("id")}}).String("data"), WinningRun());

    // The notice carries its details as JSON inside a string, so they need a second parse.
    const Params loss = ParseJson(lost.String("meta"));
    // The body lies among the validated items as item 200, a number the editor itself may not
    // insert. A missing body makes value() throw and ends the test here.
    const Params body = FindItem(player.Land().Object("path").Array("validatedItems"), 200).value();
    player.Act("CollectEntrance", {{"userLandItemID", body.Int("id")}});
    // A body pays once; the second request finds nothing to collect.
    EXPECT_EQ(player.ErrorOf("AttackAction", "CollectEntrance", {{"userLandItemID", body.Int("id")}}), "no body");
    const Holdings after = player.Fetch();
    // The award is subtracted but the cups are added as they stand, so the notice's cup figure
    // already carries its sign.
    EXPECT_EQ(after.gold, holdings.gold - loss.Int("award") + ParseJson(body.String("meta")).Int("collectable"));
    EXPECT_EQ(after.cups, holdings.cups + loss.Int("cups"));
    EXPECT_LT(after.elixir, holdings.elixir);

    const Params revenge{{"notif_id", lost.Int("id")}, {"land_id", lost.Int("user_land_id")}};
    const Params view = player.Act("LandDataFromRevenge", revenge);
    player.Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", rival}});
    EXPECT_GT(player.Finish(true).Int("attacker_cup"), 0);
    // A notice allows a single revenge, even though the first one was won.
    EXPECT_EQ(player.ErrorOf("AttackAction", "LandDataFromRevenge", revenge), "repeat_attack");
    server->AdvanceClock(72h);
    EXPECT_EQ(player.ErrorOf("AttackAction", "ReplayData", {{"notif_id", held.Int("id")}}), "no_data");
}

// Without a retry the death ends the raid, which leaves one notice and moves cups from the visitor
// to the owner.
TEST_F(Defense, AHeldDefenseWinsTheDefenderCups) {
    {
        Player attacker(Port(), Veteran());
        attacker.Attack(land);
        attacker.Die();
        EXPECT_LT(attacker.Finish(false).Int("attacker_cup"), 0);
    }
    Player player(Port(), owner);
    const ParamArray& defenses = player.login.Array("defenseList");
    ASSERT_EQ(defenses.size(), 1u);
    EXPECT_EQ(defenses[0].String("title"), "Win");
    const int won = ParseJson(defenses[0].String("meta")).Int("cups");
    EXPECT_GT(won, 0);
    EXPECT_EQ(player.Fetch().cups, holdings.cups + won);
}

// Viewing a land reserves it for the viewer. This walks through the ways to leave and checks that
// each frees the land for someone else.
TEST_F(Defense, ALandIsReleasedHoweverItsVisitorLeaves) {
    const Credentials account = Veteran();
    // Held in an optional so that the connection can be cut in the middle of a raid by resetting
    // it.
    std::optional<Player> attacker(std::in_place, Port(), account);
    Player other(Port(), Veteran());
    const auto view = [&](Player& player, int target) {
        return player.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", target}});
    };
    EXPECT_EQ(view(other, attacker->id), "is_online");
    // Ending the view, moving on to another land and going home to the castle each give up the
    // reservation.
    const std::function<void()> exits[] = {[&] { attacker->Act("CandidateEndView"); }, [&] { view(*attacker, 500); },
                                           [&] { attacker->Castle(); }};
    for (const auto& leave : exits) {
        ASSERT_EQ(view(*attacker, land), "none");
        EXPECT_EQ(view(other, land), "invalid_status");
        leave();
        EXPECT_EQ(view(other, land), "none");
        // Gives the land back, or the next round would find it still held by this player.
        other.Castle();
    }

    const int cups = attacker->Fetch().cups;
    attacker->Attack(land);
    Player player(Port(), owner);
    // Until the raid is over, its owner cannot open the editor on the land.
    EXPECT_EQ(player.ErrorOf("DefenseData", "GetData", {{"user_land_id", land}}), "land is UnderAttack");
    // Destroys the player and with it the connection, without any finishing request.
    attacker.reset();
    EXPECT_LT(Player(Port(), account).Fetch().cups, cups) << "running away loses the attack";
    // The editor opens again because the broken connection has settled the raid, and the owner
    // gains cups from it.
    player.Land();
    EXPECT_GT(player.Fetch().cups, holdings.cups);
}

// The mine shows an amount while a raid is running, and the raid then takes part of it. Collecting
// afterwards must not pay out the part that was taken.
TEST_F(Defense, ADefenderWhoComesOnlineDuringAnAttackCannotCollectWhatItTook) {
    Player attacker(Port(), Veteran());
    attacker.Attack(land);
    server->AdvanceClock(3h);
    Player player(Port(), owner);
    const int elixir = player.Fetch().elixir;
    // Copies the array out of the temporary reply, which keeps the iterator below valid.
    const auto rooms = player.Castle().Array("userRoomActions");
    const auto mine =
        std::ranges::find(rooms, "ElixirMine", [](const Params& room) { return room.String("room_kind"); });
    const int shown = mine->Int("remaining_amount");
    const Params result = attacker.Finish(true);
    const int taken = result.Int("defender_elixir_room");
    // The upper bound below allows one unit of slack. If only one unit were taken, a mine that
    // paid in full would pass unnoticed.
    ASSERT_GT(taken, 1);
    player.Do("Collect", "CollectRoomResources", {{"room_kind", "ElixirMine"}, {"room_key", 1}});
    // Adds back what the raid took from the bank, so only the mine's payment remains. With 1000 at
    // first, 200 shown, 50 taken from the mine and 100 from the bank, the balance ends at 1050,
    // and 1050 + 100 - 1000 gives 150, which is 200 - 50.
    const int gained = player.Fetch().elixir + result.Int("defender_elixir_bank") - elixir;
    EXPECT_GE(gained, shown - taken);
    EXPECT_LE(gained, shown - taken + 1);
}

// A raid opened through the share code leaves cups, gold, elixir and bodies alone on both sides.
TEST_F(Defense, AFriendlyAttackMovesNothing) {
    Player player(Port(), owner), visitor(Port(), Veteran());
    const Holdings before = visitor.Fetch();
    const Params view = visitor.Act("LandDataFromShareCode", {{"code", code}});
    visitor.Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", land}});
    visitor.Die();
    // The visitor dies twice without a retry and may still finish at the bank.
    visitor.Die();
    EXPECT_EQ(visitor.Finish(true).String("attack_type"), "friendly");
    EXPECT_EQ(visitor.Fetch(), before);
    EXPECT_EQ(player.Fetch(), holdings);
    EXPECT_EQ(player.Castle().Int("deadbodies"), 0);
    EXPECT_EQ(player.ErrorOf("AttackAction", "LandDataFromShareCode", {{"code", code}}), "own_land");
    EXPECT_EQ(player.ErrorOf("AttackAction", "LandDataFromShareCode", {{"code", 1}}), "invalid_code");
}

TEST_F(Defense, AtMostTwentyBodiesLieOnALand) {
    {
        Player attacker(Port(), Veteran());
        const Params view = attacker.Attack(land);
        // Twenty-two deaths, each followed by a retry to keep the same raid going, leave two more
        // bodies than the land keeps.
        for (int death = 1; death <= 22; ++death) {
            attacker.Die();
            attacker.Act("RetryAttack", {{"retryCount", death}, {"action_id", view.Int("actionID")}, {"guide", false}});
        }
    }
    EXPECT_EQ(Player(Port(), owner).Castle().Int("deadbodies"), 20);
}

// A third player sends commands that name the owner's ids. Some must be refused and others may
// only touch the sender, so the owner's land and holdings are compared at the end.
TEST_F(Defense, NoRequestReachesIntoAnotherAccount) {
    Player attacker(Port(), Veteran()), thief(Port(), Veteran());
    attacker.Attack(land);
    attacker.Die();
    attacker.Finish(false);
    attacker.client.Disconnect();
    Player player(Port(), owner);
    // Gives the saw something to lose, so a collection by the wrong player would change the
    // result.
    server->AdvanceClock(5h);
    const int notice = player.login.Array("defenseList").at(0).Int("id");
    const Params before = player.Land();
    const Holdings held = player.Fetch();
    // One set of parameters serves all the commands, with the owner's ids placed under the names
    // that the different commands use.
    const Params theirs{{"user_id", land},     {"username", owner.username}, {"user_land_id", land},
                        {"user_item_id", saw}, {"notif_id", notice},         {"land_id", attacker.id},
                        {"actions", kAddSaw},  {"userLandItemID", saw + 1},  {"leader_id", land},
                        {"item_id", 101}};
    const std::pair<const char*, const char*> refused[] = {
        {"DefenseData", "GetData"},         {"DefenseData", "Save"},
        {"DefenseData", "Validate"},        {"DefenseData", "CollectLandElixirBarrel"},
        {"AttackAction", "ReplayData"},     {"AttackAction", "LandDataFromRevenge"},
        {"AttackAction", "CollectEntrance"}};
    for (const auto& [extension, command] : refused)
        EXPECT_NE(thief.ErrorOf(extension, command, theirs), "none") << command;
    // The replies to these four are not judged. Whatever they did to the owner would show in the
    // comparisons at the end.
    thief.Ask("ItemData", "CollectElixir", theirs);
    thief.Ask("ItemData", "CollectAllElixirs", theirs);
    thief.Ask("Notifications", "Seen", theirs);
    thief.Do("UnlockChest", "UpgradeCard", theirs);
    EXPECT_EQ(thief.Do("UserData", "", theirs).Object("user").Int("id"), thief.id);
    EXPECT_TRUE(thief.Do("Notifications", "NotificationList", theirs).Array("PrivateList").empty());
    // Viewing through the leaderboard is allowed, but the action it returns must not be enough to
    // start a raid.
    const Params view = thief.Act("LandDataFromLeaderboard", theirs);
    EXPECT_TRUE(view.Array("otherUserUnlocks") == (ParamArray{{{"item_id", 101}, {"level", 1}, {"cards", 0}}}));
    EXPECT_NE(thief.ErrorOf("AttackAction", "StartAttack",
                            {{"action_id", view.Int("actionID")}, {"candidate_land_id", land}}),
              "none");

    // The clock has not moved since the snapshot, so the land must match it down to the elixir in
    // the saw.
    EXPECT_TRUE(player.Land() == before);
    EXPECT_EQ(player.Fetch(), held);
    // The notice still counts as new, so the other player's request to mark it seen had no effect
    // on it.
    EXPECT_EQ(player.Castle().Int("newNotifsCount"), 1);
}

}  // namespace
}  // namespace zorvers::server
