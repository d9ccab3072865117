/*
 * Pins the text in which an account is stored. A fixed account is written and compared with a
 * fixed string, which is then read back; the other tests push single numbers and names through the
 * same writer and reader, with nlohmann::json as the measure of both form and refusal. Keys stand
 * in alphabetical order at each level, as that library writes its objects, so a change of order or
 * number format fails here even if the text would still read back.
 */
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "server/account.h"

namespace zorvers::server {
namespace {

/// Every field away from its default, with strings that need escaping and numbers of many lengths.
Account RichAccount() {
    Account a;
    a.id = 1201;
    a.landCode = 444921;
    a.name = "Kai \"the\" \\ Ünïcødé 🏰";
    a.language = "Fran\tçais\n";
    // The length is given because the text holds a zero byte, at which a C string would end: ten
    // characters, the zero, then three letters make 14. Control characters below 0x20 are escaped
    // in the stored form, while 0x7f and the slash stand as they are.
    a.pushToken = std::string("tok\x01\x1f\x7f\b\f\r/\0end", 14);
    a.hero = 2;
    a.rating = 5;
    a.giftedVersions = {"1.0", "1.1"};
    a.gold = 50172;
    a.gems = -3;
    a.elixir = 602;
    a.keys = 5;
    a.health = 13;
    a.xp = 2147483647;
    a.cups = 398;
    a.highestCups = 415;
    a.roadIndex = 7;
    a.chestStars = 4;
    a.piggyGems = 9;
    // Maps are written as arrays of pairs, since a JSON object cannot have numbers as keys: card
    // 101 with level 1 and count 10 becomes a pair of 101 and an object holding the two values.
    a.cards = {{101, {1, 10}}, {205, {3, 0}}};
    a.heroes = {1, 2};
    a.stickers = {4};
    a.mineElixir = 89.69553333333332;
    // Written as 1e-07, because the library gives an exponent at least two digits.
    a.forgedKeys = 1e-7;
    a.producedAt = 1798584232448;
    a.boostStart = 17;
    a.boostEnd = -1798584232448;
    // The values go by position, so reordering fields of one type would still compile. The first
    // item has id 1, item 1, x 0, y 4, elixir 3 and filledAt 99.
    a.land = {.items = {{1, 1, 0, 4, 3, 99}, {2, 51, 9, 5, 0, 0}},
              .hasDraft = true,
              .draft = {{3, 52, 41, 11, 7, 8}},
              .bodies = {{4, 10, 2, 300, "Zoë"}},
              .lastItemId = 24,
              .barrelElixir = 12};
    a.shieldEnd = 1;
    a.tutorialBodies = 2;
    a.firstNamingOpen = false;
    a.singleLevel = 6;
    // Entry 4 is left empty to show that default values are written out too: no barrels, percent 0
    // and reachedBank false.
    a.singles = {{3, {true, 66, {0, 2}}}, {4, {}}};
    a.attacksWon = 4;
    a.attacksLost = 2;
    a.deathsByTrap = {{101, 1}};
    a.lastSerial = 7;
    a.starQuest = {5, 1798584232000, 2};
    a.bodyQuest = {6, 3, 1};
    a.offers = {{3, "Gold", 100, 0, false, true}, {4, "Card", 5, 104, true, false}};
    a.offersEnd = 1798843442394;
    a.discount = {7, "Hero", 2, 150, "Gold Chest", 1798843442394, true};
    a.calendar = {8, 31, 20, 5, {1, 0, 1}, 1798584232448};
    a.bundle = 3;
    a.bundleEnd = 12345;
    a.nextCinema = 678;
    a.created = 1798584232448;
    a.replayBytes = {1798584232448, 131072};
    a.chatStrikes = 1;
    a.reportedBy = {1300, 1301};
    a.chatBanEnd = 99;
    return a;
}

/// The account above as the server wrote it when it built a JSON tree for each account.
const std::string kWrittenByTree =
    R"json({"attacksLost":2,"attacksWon":4,"bodyQuest":{"id":6,"progress":1,"start":3},"boostEnd":-1798584232448,)json"
    R"json("boostStart":17,"bundle":3,"bundleEnd":12345,"calendar":{"created":1798584232448,"dailyGems":5,)json"
    R"json("days":[1,0,1],"firstGems":20,"id":8,"shopItem":31},"cards":[[101,{"count":10,"level":1}],)json"
    R"json([205,{"count":0,"level":3}]],"chatBanEnd":99,"chatStrikes":1,"chestStars":4,"created":1798584232448,)json"
    R"json("cups":398,"deathsByTrap":[[101,1]],"discount":{"chest":"Gold Chest","end":1798843442394,"fullPrice":150,)json"
    R"json("id":7,"purchased":true,"subject":2,"type":"Hero"},"elixir":602,"firstNamingOpen":false,"forgedKeys":1e-07,)json"
    R"json("gems":-3,"giftedVersions":["1.0","1.1"],"gold":50172,"health":13,"hero":2,"heroes":[1,2],)json"
    R"json("highestCups":415,"id":1201,"keys":5,"land":{"barrelElixir":12,"bodies":[{"gold":300,"id":4,)json"
    R"json("name":"Zoë","x":10,"y":2}],"draft":[{"elixir":7,"filledAt":8,"id":3,"item":52,"x":41,"y":11}],)json"
    R"json("hasDraft":true,"items":[{"elixir":3,"filledAt":99,"id":1,"item":1,"x":0,"y":4},{"elixir":0,)json"
    R"json("filledAt":0,"id":2,"item":51,"x":9,"y":5}],"lastItemId":24},"landCode":444921,"language":"Fran\tçais\n",)json"
    R"json("lastSerial":7,"mineElixir":89.69553333333332,"name":"Kai \"the\" \\ Ünïcødé 🏰","nextCinema":678,)json"
    R"json("offers":[{"collected":true,"count":100,"forGems":false,"id":3,"item":0,"type":"Gold"},{"collected":false,)json"
    R"json("count":5,"forGems":true,"id":4,"item":104,"type":"Card"}],"offersEnd":1798843442394,"piggyGems":9,)json"
    R"json("producedAt":1798584232448,"pushToken":"tok\u0001\u001f)json"
    "\x7f"
    R"json(\b\f\r/\u0000end","rating":5,"replayBytes":{"start":1798584232448,"used":131072},"reportedBy":[1300,)json"
    R"json(1301],"roadIndex":7,"shieldEnd":1,"singleLevel":6,"singles":[[3,{"barrels":[0,2],"percent":66,)json"
    R"json("reachedBank":true}],[4,{"barrels":[],"percent":0,"reachedBank":false}]],"starQuest":{"id":5,)json"
    R"json("progress":2,"start":1798584232000},"stickers":[4],"tutorialBodies":2,"xp":2147483647})json";

TEST(StoredAccount, IsWrittenByteForByteAsBeforeAndReadsBack) {
    EXPECT_EQ(Serialise(RichAccount()), kWrittenByTree);
    EXPECT_TRUE(DeserialiseAccount(kWrittenByTree) == RichAccount());
    EXPECT_TRUE(DeserialiseAccount(Serialise(Account{})) == Account{});
}

// The library reads the text back and writes it again in its own form, which must be the text itself.
TEST(StoredAccount, NumbersAndTextAreWrittenInTheLibrarysOwnForm) {
    // These sit on both sides of the library's changes of form: 1e-4 is written as 0.0001 but
    // 2.5e-5 as 2.5e-05, and 15 digits before the point stay plain while 16 get an exponent. The
    // largest finite double and the smallest positive one are here too.
    for (const double number : {0.0, -0.0, 1.0, 0.1, 1.0 / 3, 2.5e-5, 1e-4, 123456789012345.0, 1234567890123456.0, 1e21,
                                1.7976931348623157e308, 5e-324, -42.125}) {
        Account account;
        account.mineElixir = number;
        const std::string text = Serialise(account);
        EXPECT_EQ(nlohmann::json::parse(text).dump(), text) << number;
        EXPECT_EQ(DeserialiseAccount(text).mineElixir, number);
    }
    // The last name holds U+D7FF, U+E000 and U+10FFFF, the neighbours of the surrogates and the
    // highest code point, which a strict UTF-8 check must still let through.
    for (const std::string name :
         {"", "a\"b\\c/", "\x01\x1f\x7f", "\b\f\n\r\t", "\xc3\xbc \xe2\x82\xac \xf0\x9f\x8f\xb0",
          "\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf"}) {
        Account account;
        account.name = name;
        const std::string text = Serialise(account);
        EXPECT_EQ(nlohmann::json::parse(text).dump(), text) << name;
        EXPECT_EQ(DeserialiseAccount(text).name, name);
    }
}

TEST(StoredAccount, TextThatIsNotUtf8IsRefusedAsTheLibraryRefusesIt) {
    // An overlong form, a surrogate, past U+10FFFF, cut short, a lone continuation byte.
    for (const std::string name : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ok\xe2\x82", "\x80"}) {
        Account account;
        account.name = name;
        EXPECT_THROW(Serialise(account), std::exception) << testing::PrintToString(name);
        // The library accepts such bytes in a value and throws when it writes them out, so the
        // call to dump is what matters here.
        EXPECT_THROW(static_cast<void>(nlohmann::json(name).dump()), nlohmann::json::type_error);
    }
}

}  // namespace
}  // namespace zorvers::server
