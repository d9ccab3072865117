/*
 * The fixture tests drive a running server through Player connections that wait for their replies,
 * and check that quotas and payments hold when requests are repeated, sent in bursts or carry
 * extreme numbers. Quotas widens the connection limits first, so that the refusals come from the
 * rule under test. The server's clock stands still until a test moves it, which is how a used-up
 * quota is shown to open again. The payment tests send bursts through BurstReplies, book the
 * accepted replies in a local Holdings and compare that with Player::Fetch. The WindowsByKey tests
 * need no server and pass in times of their own.
 */
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <span>

#include "rules/formulas.h"
#include "server/account.h"
#include "server/player.h"

namespace zorvers::server {
namespace {

class Quotas : public ServerTest {
protected:
    Quotas() {
        // Requests and recordings arrive faster than a player would send them.
        limits.readBytesPerSecond = 64 << 20;
        limits.requestsPerSecond = limits.requestBurst = 10000;
        // Has to come after the limits are set, because a server takes them up when it starts.
        Restart(false);
    }

    // Uses Ask instead of Do, so a refused message comes back with its error for the test to
    // compare and does not fail the test by itself.
    Params Say(Player& player, const std::string& text) {
        return player.Ask("Chat", "SendGlobalMessage", {{"type", "Message"}, {"message", text}});
    }
};

/// Whether the newest notice of the player's battle log can be watched.
bool NewestCanBeWatched(Player& player) {
    // Element 0 is taken as the newest notice, so the player needs at least one notice before this
    // is called. A recording that was not kept shows as an error other than "none" from
    // ReplayData.
    const ParamArray notices = player.Do("Notifications", "NotificationList").Array("PrivateList");
    return player.ErrorOf("AttackAction", "ReplayData", {{"notif_id", notices.at(0).Int("id")}}) == "none";
}

TEST_F(Quotas, AnAttackerCanMakeTheServerKeepOnlyAFewRecordingsADay) {
    Player owner(Port(), Veteran()), visitor(Port(), Veteran());
    const int code = owner.Castle().Int("land_code");
    const std::string recording(120 << 10, 'r');
    // A friendly attack can be died in for ever, and every death comes with its recording.
    std::vector<int> keptByAttack;
    // Fourteen attacks could keep 14 * 6 = 84 recordings by the quota of one attack, more than the
    // 68 of a day, so the daily quota is sure to be reached before the loop ends.
    for (int attack = 0; attack < 14; ++attack) {
        const Params view = visitor.Act("LandDataFromShareCode", {{"code", code}});
        visitor.Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", owner.id}});
        int kept = 0;
        for (int death = 0; death < 8; ++death) {
            visitor.Act("AttackerDeath", {{"x_pos", 1}, {"y_pos", 1}, {"deathCauseID", 101}, {"replay", recording}});
            // Checked after each death, while its notice is still the newest; a check after the
            // loop would see the last death alone. The bool adds 1 for a recording that was kept.
            kept += NewestCanBeWatched(owner);
        }
        // Ends this attack, so that the next round starts another one with a fresh count of tries.
        visitor.Act("FinishAttack", {{"reached_bank", false}});
        keptByAttack.push_back(kept);
    }
    // Eight deaths are sent and six recordings kept, so the last two go beyond the quota of one
    // attack. The first attack is the one to look at, since the day's bytes are still far from
    // used up there.
    EXPECT_EQ(keptByAttack.front(), 6) << "tries of one attack";
    // 8 MiB / 120 KiB = 8388608 / 122880 = 68 whole recordings. Eleven attacks keep 6 each, which
    // makes 66, the twelfth keeps 2 and the remaining two keep none.
    EXPECT_EQ(std::reduce(keptByAttack.begin(), keptByAttack.end()), (8 << 20) / (120 << 10)) << "bytes of a day";

    server->AdvanceClock(24h);
    const Params view = visitor.Act("LandDataFromShareCode", {{"code", code}});
    visitor.Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", owner.id}});
    visitor.Act("AttackerDeath", {{"x_pos", 1}, {"y_pos", 1}, {"deathCauseID", 101}, {"replay", recording}});
    EXPECT_TRUE(NewestCanBeWatched(owner)) << "a new day";
    // One byte over 128 KiB. The new day has room for it and this is only the second death of the
    // attack, so its size is the one reason left to refuse the recording. The death itself is
    // still accepted, as Act would fail the test otherwise.
    visitor.Act("AttackerDeath",
                {{"x_pos", 1}, {"y_pos", 1}, {"deathCauseID", 101}, {"replay", std::string((128 << 10) + 1, 'r')}});
    EXPECT_FALSE(NewestCanBeWatched(owner)) << "beyond the largest recording";
}

TEST_F(Quotas, TheAccountsOfOneAddressKeepOnlyAFewTimesTheRecordingsOfOne) {
    Player owner(Port(), Veteran());
    const int code = owner.Castle().Int("land_code");
    const std::string recording(120 << 10, 'r');
    // Friendly attacks until one of them keeps nothing: what an account may keep in a day.
    const auto keptBy = [&](Player& visitor) {
        int kept = 0;
        // Runs until a whole attack keeps nothing. For an account with 68 recordings to keep, that
        // is eleven full attacks, one that keeps 2 and a thirteenth that keeps none and ends the
        // loop.
        for (bool more = true; more;) {
            const Params view = visitor.Act("LandDataFromShareCode", {{"code", code}});
            visitor.Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", owner.id}});
            more = false;
            // Six deaths stay within what one attack may keep, so a recording that is missing here
            // was refused by a quota of the day.
            for (int death = 0; death < 6; ++death) {
                visitor.Act("AttackerDeath",
                            {{"x_pos", 1}, {"y_pos", 1}, {"deathCauseID", 101}, {"replay", recording}});
                const bool watched = NewestCanBeWatched(owner);
                kept += watched;
                more = more || watched;
            }
            visitor.Act("FinishAttack", {{"reached_bank", false}});
        }
        return kept;
    };
    std::vector<int> kept;
    for (int account = 0; account < 5; ++account) {
        Player visitor(Port(), Veteran());
        kept.push_back(keptBy(visitor));
    }
    // One account keeps 8 MiB, or 68 recordings, and one address 32 MiB, or 33554432 / 122880 =
    // 273.
    constexpr int kOwn = (8 << 20) / (120 << 10), kAddress = (32 << 20) / (120 << 10);
    // Four accounts use up 4 * 68 = 272 of the address's 273 recordings, so the fifth account
    // keeps a single one although its own quota is untouched.
    EXPECT_THAT(kept, testing::ElementsAre(kOwn, kOwn, kOwn, kOwn, kAddress - 4 * kOwn));

    server->AdvanceClock(24h);
    Player visitor(Port(), Veteran());
    // An account made after the day has passed gets its full 68 again, which shows that the count
    // of the address has started over too.
    EXPECT_EQ(keptBy(visitor), kOwn) << "a new day";
}

TEST_F(Quotas, OneAddressSignsUpAFewDevicesAnHour) {
    // Each call opens a connection of its own and names the device in the login, so calls with the
    // same number come from the same device.
    const auto signUp = [&](int device) {
        Player phone(Port());
        phone.Join("device-" + std::to_string(device), "-1", "SignupZone");
        return phone.Ask("Signup", "CheckDevice", {{"lang", "English"}});
    };
    for (int device = 0; device < 10; ++device) EXPECT_FALSE(signUp(device).Bool("userExists"));
    EXPECT_EQ(signUp(10).String("error"), "too many accounts");
    // Device 3 signed up in the loop above. It is asked about while the quota is used up, so
    // coming back must not count as signing up.
    EXPECT_TRUE(signUp(3).Bool("userExists")) << "a device that has its account comes back";
    server->AdvanceClock(1h);
    EXPECT_EQ(signUp(11).String("error"), "none");
}

TEST_F(Quotas, TheChatTakesAFewMessagesAMinute) {
    Player talker(Port(), Veteran());
    for (int message = 0; message < 20; ++message) {
        EXPECT_EQ(Say(talker, "line " + std::to_string(message)).String("error"), "none");
    }
    EXPECT_EQ(Say(talker, "one too many").String("error"), "too_fast");
    server->AdvanceClock(1min);
    EXPECT_EQ(Say(talker, "a minute later").String("error"), "none");
}

TEST_F(Quotas, OnlySeasonedPlayersWhoReadAMessageCanHaveItsAuthorKicked) {
    const Credentials author = Veteran();
    std::vector<Credentials> fresh, seasoned;
    for (int i = 0; i < 3; ++i) seasoned.push_back(Veteran());
    // Moves the clock past a day between the two groups: the seasoned accounts are 25 hours old
    // when they report, the fresh ones were made just now. The order of these loops is what sets
    // the groups apart.
    server->AdvanceClock(25h);
    for (int i = 0; i < 3; ++i) fresh.push_back(Veteran());

    Player speaker(Port(), author), bystander(Port(), Veteran());
    const auto reportAll = [&](const std::vector<Credentials>& reporters, bool heard) {
        // Held by pointer, so that the vector can grow without moving a connected Player. The
        // reporters log in here and leave when the lambda returns, so they get no message that was
        // sent between two rounds.
        std::vector<std::unique_ptr<Player>> players;
        for (const Credentials& reporter : reporters) players.push_back(std::make_unique<Player>(Port(), reporter));
        // Someone speaks either way, so that the reporters are readers of the chat.
        Say(heard ? speaker : bystander, "something rude");
        for (auto& player : players) {
            player->Listen();
            // Three reports from each of three players make nine in a round.
            for (int again = 0; again < 3; ++again) player->Do("Chat", "ReportMessage", {{"owner_id", speaker.id}});
        }
        speaker.Listen();
        // The pushes are not cleared between rounds, so this is the count since the speaker logged
        // in: 0, 0, then 1. The nine reports of the last round therefore lead to one kick.
        return speaker.pushes.count("KickedFromChat");
    };
    EXPECT_EQ(reportAll(fresh, true), 0u) << "accounts of the last day";
    // Sent while no reporter is connected. The round that follows has the bystander speak, so the
    // reporters are readers of the chat but have nothing from the author they report.
    Say(speaker, "before they came");
    EXPECT_EQ(reportAll(seasoned, false), 0u) << "players who never got a message of the author";
    EXPECT_EQ(reportAll(seasoned, true), 1u);
}

TEST_F(Quotas, NothingIsPaidForTwice) {
    Player player(Port(), Veteran());
    EXPECT_EQ(player.ErrorOf("Shop", "BuyKeys"), "keys full");
    std::vector<int> gifts;
    // The repeated "1.0" tests that a gift is paid once, while "9.9" and "1.1" test that naming
    // another version earns nothing.
    for (const char* version : {"1.0", "1.0", "9.9", "1.1"}) {
        gifts.push_back(player.Do("PlayerData", "ClientUpdated", {{"version", version}}).Int("Gem"));
    }
    EXPECT_GT(gifts[0], 0) << "the version that is shipped";
    EXPECT_THAT(std::span(gifts).subspan(1), testing::Each(0)) << "again, and for invented versions";
}

/// Sends the request so many times at once, as a modified client may without waiting for a reply, and gathers the
/// replies.
std::vector<Params> BurstReplies(Player& player, const std::string& extension, const std::string& command,
                                 const Params& request, int times) {
    // The client keeps its listeners, so this one outlives the burst and hears nothing after it.
    const auto replies = std::make_shared<std::vector<Params>>();
    // The listener stays with the client after this function returns, so it must not hold
    // references to locals. It shares the flag and the vector, and once the flag is down it leaves
    // the vector as it is.
    const auto listening = std::make_shared<bool>(true);
    player.client.AddListener(link::Event::ExtensionResponse, [replies, listening](const Params& response) {
        // Replies are told from other messages by their "error" entry, which is "none" for an
        // accepted request. Anything without that entry is passed over and does not count as an
        // answer.
        if (*listening && response.Object("params").Has("error")) replies->push_back(response.Object("params"));
    });
    Params asked = request;
    // The command goes under "action" for AttackAction and under "CMD" for the other extensions.
    // With the wrong key the server would not find the command.
    asked.Put(extension == "AttackAction" ? "action" : "CMD", command);
    for (int time = 0; time < times; ++time) player.client.Send(extension, asked);
    // The flag may fall only after this, since a reply that is heard later is left out of the
    // result.
    player.Listen();
    *listening = false;
    // Returns a copy, because the listener still shares the vector.
    return *replies;
}

/// The errors of the replies to a burst.
std::vector<std::string> Burst(Player& player, const std::string& extension, const std::string& command,
                               const Params& request, int times) {
    std::vector<std::string> errors;
    for (const Params& reply : BurstReplies(player, extension, command, request, times))
        errors.push_back(reply.String("error"));
    return errors;
}

int Accepted(const std::vector<std::string>& errors) { return static_cast<int>(std::ranges::count(errors, "none")); }

TEST_F(Quotas, NoRequestSequenceTakesACountBelowZero) {
    Player player(Port(), Veteran());
    const Holdings start = player.Fetch();
    constexpr int kBigGoldPackGems = 200, kSmallGoldPackGems = 10, kMost = std::numeric_limits<int>::max(),
                  kLeast = std::numeric_limits<int>::min();
    // Keys: one set is sold to a player short of keys, however often it is asked for at once.
    server->SpendKeys(player.credentials.username, 3);
    // Twenty requests reach a player who is short of keys. The first sale has to end the shortage
    // before the next request is looked at, or several would be sold.
    const auto keySales = Burst(player, "Shop", "BuyKeys", {}, 20);
    EXPECT_EQ(Accepted(keySales), 1);
    const int keysPrice = start.gems - player.Fetch().gems;
    // Gems, spent on gold faster than the replies come back, down to the last, and then on a key set.
    const int bigPacks = Accepted(Burst(player, "Shop", "Buy", {{"shop_id", 13}}, 40));
    // Whole packs that the remaining gems can pay for. With 1250 gems left after the key set, six
    // packs would be sold and 50 gems remain. The burst of 40 has to be longer than the number
    // that can be afforded, or it would end before the gems do.
    EXPECT_EQ(bigPacks, (start.gems - keysPrice) / kBigGoldPackGems);
    const int smallPacks = Accepted(Burst(player, "Shop", "Buy", {{"shop_id", 11}}, 40));
    // The remainder is below 200 gems, so at most 19 small packs can be sold and 40 requests are
    // enough. With 50 gems left, five are sold. Fewer than 10 gems stay, which is why the key set
    // and the rename below are refused.
    EXPECT_EQ(smallPacks, (start.gems - keysPrice) % kBigGoldPackGems / kSmallGoldPackGems);
    server->SpendKeys(player.credentials.username, 5);
    EXPECT_THAT(Burst(player, "Shop", "BuyKeys", {}, 5), testing::Each("not enough Gem"));
    EXPECT_THAT(Burst(player, "PlayerData", "SetName", {{"name", "Brass"}}, 5), testing::Each("not enough Gem"))
        << "a paid rename";
    for (int hero = 0; hero < 8; ++hero) {
        const auto choices = Burst(player, "PlayerData", "SetHero", {{"index", hero}}, 3);
        // A hero may be accepted here, but the exact count of gems at the end leaves no room for
        // one that cost any.
        EXPECT_THAT(choices, testing::Each(testing::AnyOf("none", "not enough Gem", "not valid"))) << hero;
    }
    // Values on and below zero, and both ends of int, where multiplying by a price would overflow.
    // A negative amount that went through could turn a payment into a gain.
    for (const int amount : {-1, 0, kMost, kLeast}) {
        EXPECT_EQ(player.ErrorOf("Shop", "PayGem", {{"type", "Gold"}, {"amount", amount}}), "not valid") << amount;
    }
    // Counts that a client names itself.
    for (const int amount : {-50, kLeast, kMost}) {
        // The replies are ignored here, since a refusal and a corrected amount are both
        // acceptable. What matters is the holdings at the end.
        player.Ask("Collect", "CollectRoomResources",
                   {{"room_kind", "ElixirMine"}, {"room_key", 1}, {"amount", amount}});
    }
    Burst(player, "Collect", "CollectKeys", {}, 10);
    for (const int steps : {kMost, kLeast, 0}) player.Ask("PlayerData", "ExchangeHealth", {{"req_count", steps}});
    // Gold, on upgrades of every card at once.
    for (const auto& [item, card] : start.cards) Burst(player, "UnlockChest", "UpgradeCard", {{"item_id", item}}, 8);
    const Holdings end = player.Fetch();
    // An exact sum and not a lower bound: the packs and the first key set are the only gem
    // payments that may have gone through, so whatever else was asked for must have cost no gems.
    EXPECT_EQ(end.gems, start.gems - keysPrice - bigPacks * kBigGoldPackGems - smallPacks * kSmallGoldPackGems);
    // The keys were spent on the server above and the clock has not moved since, so the burst of
    // CollectKeys must have brought none.
    EXPECT_EQ(end.keys, 0);
    for (const int count : {end.gold, end.gems, end.cups, end.keys, end.elixir})
        EXPECT_GE(count, 0) << testing::PrintToString(end);
    EXPECT_GE(end.elixir, start.elixir) << "collecting takes nothing";
}

/// A request that spends, made ready by steps of its own that book what they cost.
struct Spending {
    std::string extension, command;
    Params request;
    /// Gold or gems, and what one sale costs.
    int Holdings::*paidIn = &Holdings::gems;
    // The default of 0 is replaced by each entry in the test below, mostly from the tables that
    // the server sent, so that the expected price follows the server's data.
    int price = 0;
    /// Whether it can be sold only once, however often it is asked for.
    bool once = true;
    /// Whether a copy is the same request sent again after a lost reply, which is answered as the first was and
    /// pays nothing more.
    bool resent = false;
};

TEST_F(Quotas, NoAttackOrShopPaymentIsTakenTwiceFromABurst) {
    constexpr int kBot = 500;
    Player player(Port(), Veteran());
    Holdings mine = player.Fetch();
    // The skip, entrance and guide prices are read from the first league, so the comparisons hold
    // as long as the player is charged by that league.
    const Params& league = player.login.Array("leagues").at(0);
    const int skip = league.Int("skip_map"), entrance = league.Int("entrance");
    const float retryBase = player.login.Object("attackParameters").Float("retryBase");
    // Looking at a land costs gold by itself, so the step books the skip here. Otherwise the burst
    // that follows would seem to have cost too much.
    const auto view = [&] {
        mine.gold -= skip;
        return player.Act("NextCandidateLand", {{"candidate_user_id", kBot}}).Int("actionID");
    };
    // A retry needs an attack in which the hero has died. This books the skip through view and
    // then the entrance, which leaves the price of the retry for the burst.
    const auto dead = [&] {
        const int action = view();
        player.Act("StartAttack", {{"action_id", action}, {"candidate_land_id", kBot}});
        mine.gold -= entrance;
        player.Die();
        return action;
    };
    const auto shopItem = [&](const std::string& type) {
        const Params list = player.Do("Shop", "GetItems");
        for (const Params& item : list.Array("List"))
            if (item.String("type") == type) return item;
        // Does not end the test: the caller goes on with empty Params, and the failure names the
        // missing type.
        ADD_FAILURE() << "no " << type << " for sale";
        return Params{};
    };
    // Each entry is a function, since making it ready spends gold and opens an attack that a later
    // entry would replace. It has to run right before its own burst.
    const std::vector<std::pair<std::string, std::function<Spending()>>> spendings = {
        {"map skip",
         [&] {
             return Spending{"AttackAction", "NextCandidateLand", {{"candidate_user_id", kBot}}, &Holdings::gold, skip,
                             false};
         }},
        {"attack entrance",
         [&] {
             return Spending{"AttackAction",
                             "StartAttack",
                             {{"action_id", view()}, {"candidate_land_id", kBot}},
                             &Holdings::gold,
                             entrance};
         }},
        {"retry",
         [&] {
             return Spending{"AttackAction",
                             "RetryAttack",
                             {{"retryCount", 1}, {"action_id", dead()}, {"guide", false}},
                             &Holdings::gold,
                             rules::RetryGold(retryBase, 1, entrance)};
         }},
        {"ghost guide",
         [&] {
             return Spending{"AttackAction",
                             "RetryAttack",
                             {{"retryCount", 1}, {"action_id", dead()}, {"guide", true}},
                             &Holdings::gems,
                             league.Int("guide_price")};
         }},
        {"sticker pack",
         [&] {
             return Spending{"Chat",
                             "BuySticker",
                             {{"index", 1}},
                             &Holdings::gems,
                             player.login.Array("stickers").at(0).Int("price")};
         }},
        {"discount",
         [&] {
             const Params discount = player.Do("Shop", "GetOffers").Object("discount").Object("item");
             return Spending{"Shop",
                             "BuyDiscount",
                             {{"discount_id", discount.Int("id")}},
                             &Holdings::gems,
                             rules::DiscountedPrice(discount.Int("original_price"), discount.Int("discount"))};
         }},
        {"chest for gems",
         [&] {
             const Params chest = shopItem("Chest");
             return Spending{"Shop", "Buy", {{"shop_id", chest.Int("id")}}, &Holdings::gems, chest.Int("price"), false};
         }},
        {"land item",
         [&] {
             // The 52 here and the "52" in the Insert row are the same item id and have to be
             // changed together. The table decides whether its price is booked in gems or in gold.
             const Params& crate = player.TableRow("items", "id", 52);
             return Spending{
                 "DefenseData",
                 "Save",
                 {{"user_land_id", player.id}, {"actions", link::StringRows{{"Insert", "-1", "52", "2", "5"}}}},
                 crate.String("build_type") == "Gem" ? &Holdings::gems : &Holdings::gold,
                 crate.Int("build_price"),
                 false,
                 true};
         }},
    };
    for (const auto& [what, ready] : spendings) {
        SCOPED_TRACE(what);
        // Runs before the burst, and its own costs are already taken from mine when it returns.
        const Spending spending = ready();
        const std::vector<Params> replies =
            BurstReplies(player, spending.extension, spending.command, spending.request, 12);
        int sold = 0;
        for (const Params& reply : replies) {
            if (reply.String("error") != "none") continue;
            // The member access binds first, so this subtracts from the field of mine that paidIn
            // points to. With 12 accepted replies, a chest is booked 12 times, but a resent land
            // save once, as the later 11 repeat the first answer.
            if (++sold == 1 || !spending.resent) mine.*spending.paidIn -= spending.price;
            // What a chest holds comes in its reply.
            if (reply.Has("categoryCount")) mine.AddChest(reply);
        }
        if (spending.once) {
            EXPECT_EQ(sold, 1);
        } else {
            // How many are sold depends on what the player can pay, so the count is open. The
            // comparison below still requires exactly one price for each accepted reply.
            EXPECT_GE(sold, 1);
        }
        const Holdings now = player.Fetch();
        EXPECT_EQ(now.gold, mine.gold);
        EXPECT_EQ(now.gems, mine.gems);
        for (const int count : {now.gold, now.gems, now.cups, now.keys, now.elixir})
            EXPECT_GE(count, 0) << testing::PrintToString(now);
        // Starts the next entry from what the server holds, so one wrong booking does not show up
        // as a failure in the entries after it.
        mine = now;
    }
    // A won attack is told once, and the chest that it fills opens for one key.
    bool opened = false;
    // A win need not fill the chest, so up to eight are played until a reply carries chestObj.
    for (int attack = 0; attack < 8 && !opened; ++attack) {
        SCOPED_TRACE(attack);
        player.Attack(kBot);
        mine.gold -= skip + entrance;
        // A win that is told before its run could have ended is refused, so the clock first moves
        // by the length of the run. RunSeconds gives seconds for a number of samples, and the
        // product is rounded to whole milliseconds.
        Player::passTime(std::chrono::milliseconds(std::lround(rules::RunSeconds(Walk().samples.size()) * 1000)));
        const auto replies = BurstReplies(player, "AttackAction", "FinishAttack",
                                          {{"reached_bank", true}, {"attack_data", WinningRun()}}, 6);
        int told = 0;
        for (const Params& reply : replies) {
            if (reply.String("error") != "none") continue;
            ++told;
            mine.AddResult(reply);
            opened = opened || reply.Has("chestObj");
        }
        // Six copies of the same win are sent. A second accepted copy would also be booked by
        // AddResult, so this count has to catch it; the holdings alone might still agree.
        EXPECT_EQ(told, 1);
        const Holdings now = player.Fetch();
        EXPECT_EQ(now.gold, mine.gold);
        EXPECT_EQ(now.gems, mine.gems);
        EXPECT_EQ(now.keys, mine.keys);
        EXPECT_EQ(now.cups, mine.cups);
        EXPECT_EQ(now.cards, mine.cards);
        EXPECT_GE(now.keys, 0);
        mine = now;
    }
    EXPECT_TRUE(opened) << "no win filled the chest";
    // A league's bundle, which the road gives and the shop hands out once.
    const Credentials heir = Veteran();
    const ParamArray& road = player.login.Array("cup_road");
    // The projection compares the type of each row, so this finds the first row that gives a
    // league.
    const auto promotion =
        std::ranges::find(road, std::string("league"), [](const Params& row) { return row.String("type"); });
    // Must stop the test here, because promotion is dereferenced below.
    ASSERT_NE(promotion, road.end());
    // The distance is the index of the row and thus the number of rows before it: a league at
    // index 4 has four rows before it. CollectRoadReward names no row, so the account has to be
    // brought to this one beforehand.
    server->MakeVeteran(heir.username, static_cast<int>(promotion - road.begin()));
    server->SetCups(heir.username, promotion->Int("cups"));
    {
        Player bundled(Port(), heir);
        const int bundle = bundled.Act("CollectRoadReward").Int("bundle_id");
        // Fetched after the reward is collected, so that only what the bundle gives is left to
        // book. No price is subtracted, so a bundle that cost gold or gems would fail the
        // comparison.
        Holdings theirs = bundled.Fetch();
        int sold = 0;
        for (const Params& reply : BurstReplies(bundled, "Shop", "Buy", {{"shop_id", bundle}}, 8)) {
            if (reply.String("error") != "none") continue;
            ++sold;
            theirs.gold += reply.Int("Gold");
            theirs.gems += reply.Int("Gem");
        }
        EXPECT_EQ(sold, 1);
        const Holdings now = bundled.Fetch();
        EXPECT_EQ(now.gold, theirs.gold);
        EXPECT_EQ(now.gems, theirs.gems);
    }
    // The day's offers, each asked for at once many times.
    const Params shop = player.Do("Shop", "GetOffers");
    for (const Params& offer : shop.Array("offers")) {
        const auto errors = Burst(player, "Shop", "BuyOffer", {{"offer_id", offer.Int("id")}}, 8);
        // Counts the accepted requests alone; what the offers cost or give is not compared here.
        EXPECT_EQ(Accepted(errors), 1) << offer.String("type");
    }
}

// The quotas counted in memory are kept by address or by account, which strangers can bring in any number.
TEST(WindowsByKeyTest, KeepOnlyTheWindowsOfTheirSpanAndAtMostTheMost) {
    constexpr std::size_t kMost = 10'000;
    // Times are passed in by the caller, so a whole day runs through without waiting.
    WindowsByKey<std::string> windows(kHour, kMost);
    EXPECT_TRUE(windows.Take("spent", 0, 2, 2));
    // A new key every second for a day: an hour's worth of them is all that needs keeping.
    std::size_t largest = 0;
    for (Time second = 0; second < kDay / kSecond; ++second) {
        // Each key is used once and then abandoned, so its window can only go away by being
        // dropped while other keys are taken.
        windows.Take(fmt::format("address {}", second), second * kSecond, 2);
        largest = std::max(largest, windows.Size());
        if (second == 1800) {
            EXPECT_FALSE(windows.Allows("spent", second * kSecond, 2)) << "still within its hour";
        }
    }
    // Room for two hours of keys, one a second, and for "spent": 7201. That is below the cap of
    // 10,000, so it is the passing of time that has to keep the number down here.
    EXPECT_LE(largest, 2u * 3600 + 1);
    EXPECT_TRUE(windows.Allows("spent", kDay, 2)) << "a day later";
    // As many keys at once as there are in a day: the oldest windows make room.
    for (int address = 0; address < 100'000; ++address) windows.Take(fmt::format("flood {}", address), kDay, 2);
    EXPECT_LE(windows.Size(), kMost);
    // One of two was taken for this key, so two more would make three and are refused. Had its
    // window been dropped, both would be allowed.
    EXPECT_FALSE(windows.Allows("flood 99999", kDay, 2, 2)) << "the newest are kept";
}

TEST(WindowsByKeyTest, DropWindowsWhoseSpanHasPassed) {
    WindowsByKey<int> windows(kMinute);
    // A few hundred players chat within each minute, for a day.
    std::size_t largest = 0;
    for (Time minute = 0; minute < 24 * 60; ++minute) {
        // The numbers do not repeat: minute 0 takes 0 to 299, minute 1 takes 300 to 599, and the
        // day makes 1440 * 300 = 432,000 keys.
        for (int player = 0; player < 300; ++player)
            windows.Take(static_cast<int>(minute * 300 + player), minute * kMinute, 20);
        largest = std::max(largest, windows.Size());
    }
    // At most four minutes' worth, or 1200 windows. No cap is passed to this object, so the bound
    // rests on dropping the old windows.
    EXPECT_LE(largest, 4u * 300) << "of some 430,000 players who chatted";
}

}  // namespace
}  // namespace zorvers::server
