/*
 * Talks to a test server through Player connections and checks sign-up, address codes, version
 * checks, refused requests, chat, the online count and the check of data at start. Do, Ask and
 * ErrorOf send a request and look at its reply, while Listen takes in what the server sends
 * unasked, so pushes and events are read after it. Time limits are tested by moving the server's
 * clock; real sleeping is left to the wait for a closed connection.
 */
#include <fstream>
#include <thread>

#include "server/json.h"
#include "server/player.h"

namespace zorvers::server {
namespace {

namespace fs = std::filesystem;
using link::Event;
using testing::HasSubstr;

using Access = ServerTest;

Credentials CredentialsOf(const Params& reply) { return {reply.String("username"), reply.String("password")}; }

TEST_F(Access, ADeviceSignsUpOnceAndComesBackAfterARestart) {
    Player device(Port());
    ASSERT_TRUE(device.Join("device-1", "-1", "SignupZone"));
    const Credentials account = CredentialsOf(device.Do("Signup", "CheckDevice", {{"lang", "English"}}));
    EXPECT_TRUE(device.Do("Signup", "CheckDevice", {{"lang", "English"}}).Bool("userExists"));
    EXPECT_EQ(device.ErrorOf("UserData"), "wrong zone");
    // The quote and the SQL words must count as plain characters of a wrong password.
    EXPECT_EQ(device.ErrorOf("QuickLogin", "", {{"username", account.username}, {"pass", "x' OR 1=1 --"}}),
              "incorrect user/pass");
    device.Do("QuickLogin", "", {{"username", account.username}, {"pass", account.password}});
    // Suspending lets go of the account, so the same device gets a new one with another name at
    // its next check.
    device.Do("Signup", "SuspendDevice");
    const Credentials second = CredentialsOf(device.Do("Signup", "CheckDevice", {{"lang", "Arabic"}}));
    EXPECT_NE(second.username, account.username);

    server->Stop();
    device.Listen();
    EXPECT_EQ(device.events.back(), Event::ConnectionLost);
    // Read once the server has stopped, so that what it writes on closing is covered too: the
    // password must not stand in clear text in a file of the data folder.
    for (const auto& file : fs::directory_iterator(folder)) {
        EXPECT_EQ(ReadFile(file).find(account.password), std::string::npos) << file;
    }
    server->Start();
    EXPECT_FALSE(Player(Port()).Join(account.username, second.password, "DefenseZone"));
    Player first(Port(), account);
    EXPECT_EQ(first.ErrorOf("Signup", "CheckDevice", {{"lang", "English"}}), "wrong zone");
    // A second login to the same account takes over, and the older connection is dropped.
    Player newer(Port(), account);
    first.Listen();
    EXPECT_EQ(first.events.back(), Event::ConnectionLost);
}

TEST_F(Access, AnAddressIsBoundByItsCodeAndOpensTheAccountElsewhere) {
    Player owner(Port(), server->CreateAccount()), other(Port(), server->CreateAccount()), device(Port());
    const Params address{{"email", "Ann@Example.org"}};
    // An offset of 0 gives the code last mailed, any other a wrong one. The code is looked up
    // under the lower-case address although requests spell it with capitals, so both spellings
    // must mean the same address.
    const auto withCode = [&](int offset) {
        return Params(address).Put("code", server->MailedCode("ann@example.org").value() + offset);
    };
    device.Join("device-2", "-1", "SignupZone");
    EXPECT_EQ(device.ErrorOf("CheckLogin", "CheckEmail", address), "not valid");
    // A line break in the address could pass for a further line of mail with a code of the
    // sender's choosing, so it is refused.
    EXPECT_EQ(owner.ErrorOf("PlayerData", "SendCode", {{"email", "a@b.c\n123456 ann@example.org"}}), "not valid");
    owner.Do("PlayerData", "SendCode", address);
    EXPECT_EQ(fs::status(folder / "outbox.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(other.ErrorOf("PlayerData", "VerifyEmail", withCode(0)), "none");
    owner.Do("PlayerData", "VerifyEmail", withCode(0));
    EXPECT_EQ(other.ErrorOf("PlayerData", "SendCode", address), "already used");

    device.Do("CheckLogin", "CheckEmail", address);
    // Five wrong tries use the code up, so even the right one is answered as expired afterwards.
    for (int wrong = 1; wrong <= 5; ++wrong) {
        EXPECT_EQ(device.ErrorOf("CheckLogin", "CheckCode", withCode(wrong)), "code not match");
    }
    EXPECT_EQ(device.ErrorOf("CheckLogin", "CheckCode", withCode(0)), "code expired");
    device.Do("CheckLogin", "CheckEmail", address);
    // A code left for 11 minutes has expired without any wrong try.
    server->AdvanceClock(11min);
    EXPECT_EQ(device.ErrorOf("CheckLogin", "CheckCode", withCode(0)), "code expired");
    other.Do("PlayerData", "CheckLoginEmail", address);
    const Credentials joined = CredentialsOf(other.Do("PlayerData", "CheckLoginCode", withCode(0)));
    EXPECT_EQ(other.ErrorOf("PlayerData", "CheckLoginCode", withCode(0)), "code expired");
    // This is the fifth code mailed to the address in this test and the third the device has asked
    // for. The next request meets the limit.
    device.Do("CheckLogin", "CheckEmail", address);
    EXPECT_EQ(device.ErrorOf("CheckLogin", "CheckEmail", address), "too many codes");

    // The credentials given to the other player by the mailed code open the owner's account, not a
    // new one.
    EXPECT_EQ(Player(Port(), joined).id, owner.id);
    Player first(Port());
    EXPECT_FALSE(first.Join(owner.credentials.username, owner.credentials.password, "DefenseZone"))
        << "a new password revokes the one before";
}

TEST_F(Access, TheVersionCheckFollowsTheAnnouncements) {
    Player device(Port());
    device.Join("device-3", "-1", "SignupZone");
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // the request goes out. The server has to read it anew for each check, as it is not restarted
    // between them.
    const auto check = [&](const char* announcements) {
        std::ofstream(folder / "announcements.json") << announcements;
        return device.Ask("CheckVersion", "", {{"bundle_code", 5}});
    };
    EXPECT_FALSE(check("{}").Object("options").Has("message"));
    EXPECT_EQ(check(R"({"refused_builds": [4, 5]})").String("error"), "invalid");
    EXPECT_EQ(check(R"({"minimum_build": 6, "forceMessage": "Update"})").String("error"), "force");
    // The client reports build 5: a minimum of 5 still lets it in, and a latest build of 6 merely
    // offers the update, while the minimum of 6 above forces it.
    EXPECT_TRUE(check(R"({"minimum_build": 5, "latest_build": 6})").Has("optionalUpdate"));
    EXPECT_EQ(check(R"({"maintenance_minutes": 30})").Object("options").Int("time"), 30);
    EXPECT_EQ(check(R"({"message": "Hello"})").Object("options").String("message"), "Hello");
}

TEST_F(Access, CheatsAndMalformedRequestsChangeNothing) {
    Player player(Port(), Veteran());
    const Holdings before = player.Fetch();
    // Each row holds the extension, the command, its request and the error expected. They cover
    // commands closed to players, unknown ones, a number sent as text, amounts below zero or
    // beyond the player's means, a name that is not valid UTF-8, and steps taken out of order.
    // Holdings are compared before and after the whole table, so a request that is refused but
    // still changes them is noticed.
    const std::tuple<const char*, const char*, Params, const char*> cases[] = {
        {"Debug", "Debug_IncreaseGold", {}, "not allowed"},
        {"Debug", "Debug_Veteran", {}, "not allowed"},
        {"UnlockItem", "Unlock", {{"item_id", 101}}, "not allowed"},
        {"UnlockChest", "GetAndOpenChest", {}, "not allowed"},
        {"Shop", "Steal", {}, "unknown request"},
        {"Shop", "", {{"CMD", 3}}, "unknown request"},
        {"Shop", "Buy", {{"shop_id", "11"}}, "bad request"},
        {"Shop", "PayGem", {{"type", "Gold"}, {"amount", -500}}, "not valid"},
        {"Shop", "PayGem", {{"type", "Gold"}, {"amount", 9000000}}, "not enough Gem"},
        {"PlayerData", "SetHero", {{"index", -1}}, "not valid"},
        {"PlayerData", "SetName", {{"name", "<b>x</b>"}}, "not valid"},
        {"PlayerData", "SetName", {{"name", "a\xC0\xAF"}}, "not valid"},
        {"PlayerData", "SetNameHero", {{"name", "pip"}, {"hero_index", 3}}, "already used"},
        {"Chat", "SendGlobalMessage", {{"type", "Sticker"}, {"message", R"({"sticker":2,"index":1})"}}, "not valid"},
        {"AttackAction", "StartAttack", {{"action_id", 0}, {"candidate_land_id", 500}}, "not viewing"},
        {"AttackAction", "NextCandidateLand", {{"candidate_user_id", 1}}, "no_land"},
        {"AttackAction", "AttackSingleLevel", {{"land_id", -1}}, "no_land"}};
    for (const auto& [extension, command, request, error] : cases) {
        EXPECT_EQ(player.ErrorOf(extension, command, request), error) << command;
    }
    EXPECT_EQ(player.Fetch(), before);
}

TEST_F(Access, TheRemainingRequestsAreAnsweredUnderTheirReplyNames) {
    Player player(Port(), Veteran());
    // One request carries the fields of the whole table below, so each command finds what it needs
    // among some it does not use.
    const Params request{{"user_land_id", player.id},
                         {"notif_id", "token"},
                         {"lang", "Local"},
                         {"stars", 4},
                         {"league", 1},
                         {"attack_no", 1},
                         {"land_item_id", 1},
                         {"bundle_id", 101}};
    // The third entry is the name the reply comes under, which can differ from the command, as
    // Pong does for Ping. An empty name stands for a request without a reply, and its error is not
    // looked at.
    const std::array<const char*, 3> cases[] = {
        {"Ping", "", "Pong"},
        {"PlayerData", "StoreNotifID", "StoreNotifID"},
        {"PlayerData", "SetLang", "SetLang"},
        {"PlayerData", "Rate", "Rate"},
        {"DefenseData", "GetData", "DefenseData"},
        {"DefenseData", "LeftDefense", ""},
        {"DefenseData", "CollectLandElixirBarrel", "CollectLandElixirBarrelDefense"},
        {"AttackAction", "MatchMakeTut", "MatchMakeTut"},
        {"AttackAction", "ReportLand", "ReportLand"},
        {"AttackAction", "AttackerHit", "AttackerHit"},
        {"Shop", "GetItems", "ShopItemsList"},
        {"Shop", "BundleExpired", "BundleExpired"},
        {"Ads", "DoubleGold", "DoubleGold"},
        {"Statistics", "CupsLeaderboard", "CupsLeaderboard"},
        {"Statistics", "LeagueLeaderboard", "LeagueLeaderboard"}};
    for (const auto& [extension, command, name] : cases) {
        const Params reply = player.Ask(extension, command, request);
        EXPECT_EQ(player.replyName, name);
        EXPECT_TRUE(!*name || reply.String("error") == "none") << command;
    }
}

TEST_F(Access, ChatReachesEveryoneUnderTheSendersTrueName) {
    const Credentials fresh = server->CreateAccount();
    Player sender(Port(), Veteran()), listener(Port(), Veteran()), newcomer(Port(), fresh);
    // The request claims the name "The King". Listeners must still be shown the account's own
    // name, which is checked further down.
    const auto say = [](Player& player, const char* text) {
        return player.Ask("Chat", "SendGlobalMessage", {{"type", "Message"}, {"message", text}, {"name", "The King"}});
    };
    EXPECT_EQ(say(newcomer, "hi").String("error"), "not_active");
    say(sender, "سلام");
    EXPECT_TRUE(say(sender, "😀").Bool("invalid_message"));
    // Capitals do not hide the word, and the third strike shuts the sender out: the harmless text
    // after it is refused as well.
    for (int strike = 0; strike < 3; ++strike) EXPECT_TRUE(say(sender, "SHIT").Bool("sweared"));
    EXPECT_EQ(say(sender, "sorry").String("error"), "not_active");
    EXPECT_EQ(sender.pushes.count("KickedFromChat"), 1u);
    // Of the sender's texts just the first went out, so both have one message. The sender hears
    // its own, and the refused ones reached nobody here.
    for (Player* player : {&sender, &listener}) {
        player->Listen();
        ASSERT_EQ(player->pushes.count("global_message"), 1u);
        EXPECT_THAT(player->pushes.find("global_message")->second.String("name"), HasSubstr("Veteran"));
    }
    newcomer.Listen();
    EXPECT_EQ(newcomer.pushes.count("global_message"), 0u) << "the chat is not open to the newcomer yet";
    // Six reports, but from two players, must not be enough to silence the listener.
    for (int report = 0; report < 3; ++report) newcomer.Do("Chat", "ReportMessage", {{"owner_id", listener.id}});
    for (int report = 0; report < 3; ++report) sender.Do("Chat", "ReportMessage", {{"owner_id", listener.id}});
    EXPECT_EQ(say(listener, "one player cannot silence me").String("error"), "none");

    // The chat opens to a player who reaches it while online, and one who has left is no reader any more.
    server->MakeVeteran(fresh.username);
    say(listener, "welcome");
    newcomer.Listen();
    EXPECT_EQ(newcomer.pushes.count("global_message"), 1u);
    // The temporary player logs in and is gone by the end of the statement, so the next message is
    // sent with a reader who has just left.
    Player(Port(), Veteran());
    say(listener, "bye");
    listener.Listen();
    // The greeting, the listener's line after the reports, "welcome" and "bye" make four.
    EXPECT_EQ(listener.pushes.count("global_message"), 4u);
}

TEST_F(Access, EachPlayerHearsTheCountOnlineAtOnceAndItsChangesAtMostEveryFewSeconds) {
    // Pushes gather over the connection's life, and equal keys keep their order of arrival, so the
    // last in the range is the newest. Without a new push the earlier count is returned again, and
    // -1 means that none has come yet.
    const auto lastCount = [](Player& player) {
        player.Listen();
        const auto [first, last] = player.pushes.equal_range("onlines");
        return first == last ? -1 : std::prev(last)->second.Int("count");
    };
    Player first(Port(), Veteran());
    EXPECT_EQ(lastCount(first), 1);
    // Held in an optional so that the connection can be closed in the middle of the test.
    std::optional<Player> second(std::in_place, Port(), Veteran());
    EXPECT_EQ(lastCount(*second), 2);
    EXPECT_EQ(lastCount(first), 1) << "a login is not told to everyone at once";
    // Four seconds are still too early for the news, and the fifth brings it.
    server->AdvanceClock(4s);
    EXPECT_EQ(lastCount(first), 1);
    server->AdvanceClock(1s);
    EXPECT_EQ(lastCount(first), 2);

    second.reset();
    // The server hears of the closed connection a moment after the client has gone.
    int count = 2;
    // Waits up to 100 times 20 ms, two seconds of real time. The clock moves on 5 seconds each
    // round, so the interval between pushes never holds the new count back.
    for (int tries = 0; tries < 100 && count != 1; ++tries) {
        std::this_thread::sleep_for(20ms);
        server->AdvanceClock(5s);
        count = lastCount(first);
    }
    EXPECT_EQ(count, 1);
    // The newer login replaces the older, and the account counts once.
    Player again(Port(), first.credentials);
    EXPECT_EQ(lastCount(again), 1);
}

TEST_F(Access, UnsoundDataStopsTheStartAndNamesItsFile) {
    const fs::path assets = folder / "assets";
    // Each row names a file, a sound piece of it, the broken piece put in its place and a part of
    // the expected complaint.
    const std::array<const char*, 4> cases[] = {
        {"tables/leagues.json", "\"cup_lose\": -24", "\"cup_lose\": 24", "\"cup_lose\" must be negative"},
        {"tables/leagues.json", "\"added_time\": 40", "\"added\": 40", "row 2"},
        {"lands/start.land", " 4|=====", " 4|.====", "not drawn in its full size"},
        {"lands/start.land", " 4|", " 0|SSS\n 1|SSS\n 4|", "has no platform"}};
    for (const auto& [file, sound, broken, complaint] : cases) {
        // Starts from fresh copies, so the damage of one case does not reach the next.
        fs::remove_all(assets);
        fs::create_directory(assets);
        for (const char* part : {"tables", "lands"}) {
            // The assets are found beside the running test program, whatever the working directory
            // is.
            fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "assets" / part, assets / part,
                     fs::copy_options::recursive);
        }
        std::string text = ReadFile(assets / file);
        // The text is read in full beforehand, because opening the file for writing empties it.
        // Should the sound piece no longer occur, replace throws and the test fails instead of
        // trying undamaged data.
        std::ofstream(assets / file) << text.replace(text.find(sound), std::strlen(sound), broken);
        // Uses a data folder of its own, apart from that of the fixture's server. Construction
        // itself has to throw, and the message must name both the file and the fault in it.
        EXPECT_THAT([&] { Server({.dataFolder = folder / "other", .assetsFolder = assets}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace zorvers::server
