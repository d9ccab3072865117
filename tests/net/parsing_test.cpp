/*
 * Checks functions that turn outside text or server values into something the game can use: email
 * addresses and codes, the route file and the order of bots. Bad input has to come back as false,
 * a complaint or an empty result.
 */
#include <gmock/gmock.h>

#include "net/email_address.h"
#include "net/email_code.h"
#include "net/replies/replies.h"
#include "net/route_file.h"

namespace zorvers {
namespace {

TEST(EmailAddress, AcceptsWellFormedAddressesOnly) {
    for (const char* good : {"a@b.c", "first.last+tag@mail-1.example.org.", "{|}~@1.de", "a@b..c.d", "a@b.c.9x",
                             "نام@دامنه.ایران", R"("two words@\"x"@b.c)", "\"\"@b.c", "\"a\r\n b\"@b.c"})
        EXPECT_TRUE(IsEmailAddress(good)) << good;
    for (const char* bad :
         {"",        "a",       "a@b",    "@b.c",         ".a@b.c",      "a.@b.c",         "a..b@b.c",
          "a b@b.c", "a@b@c.d", "a@-b.c", "a@b-.c",       "a@b..c",      "a@b.9x",         "a@b.c9",
          "a@b.c..", "a@b.c\n", "😀@b.c",  R"("a"b"@b.c)", R"("a\"@b.c)", "\"a\r\nb\"@b.c", "\"\r\n \r\n \"@b.c"})
        EXPECT_FALSE(IsEmailAddress(bad)) << bad;
}

TEST(EmailAddress, RefusesInputThatWouldStallABacktrackingMatcher) {
    // Every "a." is valid and only the final "!" is not, so a matcher that tries each split again
    // would practically never finish.
    std::string address = "a@";
    for (int i = 0; i < 50000; ++i) address += "a.";
    EXPECT_FALSE(IsEmailAddress(address + "!"));
}

TEST(EmailCode, IsAWholeNumberOfSixDigitsOrMore) {
    // The leading zero is dropped and does not make the number octal.
    EXPECT_EQ(EmailCode{"012345"}.number, 12345);
    EXPECT_EQ(EmailCode{"1234567"}.number, 1234567);
    // Too few digits and wrong characters get different complaints. 2147483648 is one more than a
    // 32-bit int holds.
    for (const auto& [typed, complaint] : {std::pair{"", "empty_code"},
                                           {"12345", "code6"},
                                           {"12345x", "invalid_code"},
                                           {"-123456", "invalid_code"},
                                           {"2147483648", "invalid_code"}}) {
        EXPECT_EQ(EmailCode{typed}.number, std::nullopt) << typed;
        EXPECT_EQ(EmailCode{typed}.complaint, complaint) << typed;
    }
}

TEST(RouteFile, GivesTheHostAndThePortOfThisVersion) {
    const auto read = [](std::string_view xml, std::string_view key) {
        const auto route = ReadRouteFile(xml, key, {"built-in"});
        return route ? route->host + ":" + std::to_string(route->port) : "unreadable";
    };
    const char* file = R"(<Data><Item Key="ip" Value="old"/><Item Key="2" Value="2000"/>
                          <More><Item Key="beta" Value="3000"/></More><Item Key="ip" Value="new"/></Data>)";
    // Of two "ip" items the later one counts, and nested items are found too. A key that is not
    // there gives port 9939, and a file without "ip" gives the built-in host.
    EXPECT_EQ(read(file, "2"), "new:2000");
    EXPECT_EQ(read(file, "beta"), "new:3000");
    EXPECT_EQ(read(file, "3"), "new:9939");
    EXPECT_EQ(read("<Data/>", "2"), "built-in:9939");
    // A port must be a number of at most 65535, and its key may appear only once.
    for (const char* bad : {"", "Not found", "<html/>", R"(<Data><Item Key="2" Value="x"/></Data>)",
                            R"(<Data><Item Key="2" Value="70000"/></Data>)",
                            R"(<Data><Item Key="2" Value="1"/><Item Key="2" Value="2"/></Data>)"})
        EXPECT_EQ(read(bad, "2"), "unreadable") << bad;
}

TEST(BotOrder, NearestComesLastAndTiesFollowTheExchanges) {
    const auto order = [](const std::vector<int>& cups) {
        link::ParamArray bots;
        // The id equals the cups, so the result can be read as cup counts.
        for (int count : cups) bots.push_back({{"id", count}, {"Cup", count}});
        return replies::FarthestBotsFirst(bots, 1000);
    };
    EXPECT_THAT(order({980, 1010, 1300}), testing::ElementsAre(1300, 980, 1010));
    // 995 and 1005 are both 5 away from 1000 and come out in reverse of the order given, which a
    // stable sort would not do.
    EXPECT_THAT(order({995, 1005, 1009}), testing::ElementsAre(1009, 1005, 995));
}

}  // namespace
}  // namespace zorvers
