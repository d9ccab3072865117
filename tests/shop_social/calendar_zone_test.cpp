/*
 * Buys the shop's calendar in three time zones and checks that its countdown and first day follow
 * the player's local midnight. The zone is set through TZ for the test process, the expected
 * midnight is worked out from a fixed offset rather than from the time library's zones, and the
 * game's clock is then skipped just past it.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "core/data/database.h"
#include "core/ui/localize_text.h"
#include "shop_play.h"
#include "shop_social/shop_cards.h"

namespace zorvers {
namespace {

using namespace std::chrono;

struct Zone {
    const char* name;
    const char* tz;
    /// Ahead of UTC in the middle of January.
    minutes offset;
};

void PrintTo(const Zone& zone, std::ostream* out) { *out << zone.tz; }

class CalendarZoneTest : public testing::TestWithParam<Zone> {
protected:
    // The game is a member and so already built when this body runs; tzset makes the C library
    // take up the new TZ from here on.
    CalendarZoneTest() {
        setenv("TZ", GetParam().tz, 1);
        tzset();
    }
    ~CalendarZoneTest() override {
        unsetenv("TZ");
        tzset();
    }

    void OpenCalendar() {
        Shop::Show(ShopItemGroup::Calendar);
        game.Until("ActiveCalendar/Collect");
        game.Wait(1.5f);
    }

    /// Seconds from the server's clock to the player's next midnight, worked out from the zone's offset alone.
    int SecondsToLocalMidnight() const {
        const auto now = floor<seconds>(Database::instance->ServerClock);
        const seconds local = (now - floor<days>(now)) + GetParam().offset;
        // At 22:00 UTC the local time in Tehran comes to 25:30, which the remainder turns into
        // 1:30, leaving 81000 seconds. At midnight itself the result is a whole day, not zero.
        return static_cast<int>((days{1} - local % days{1}).count());
    }

    Playtest game{{.veteran = true}};
};

// A calendar's day turns at the player's own midnight, and its countdown runs to it; the server pays the new day.
TEST_P(CalendarZoneTest, TheCalendarsDayTurnsAtThePlayersOwnMidnight) {
    Shop::Show(ShopItemGroup::Calendar);
    game.Until("CalendarOffer1/Buy");
    game.Wait(1.5f);
    game.Tap("CalendarOffer1/Buy");
    shop_play::TapRewardsAway(game);
    OpenCalendar();
    const ShopCalendar& calendar = *shop_play::TheShop().CalendarItem;
    EXPECT_EQ(calendar.TxtDay->Key(), "init_pay");
    const int toMidnight = SecondsToLocalMidnight();
    EXPECT_NEAR(calendar.timeLeft, static_cast<float>(toMidnight), 5);
    game.Tap("Shop/Panel/Close");
    game.Wait(1);

    // The extra minute is more than the 5 seconds by which the countdown may differ, so the skip
    // surely lands in the new day.
    game.SkipTime(static_cast<float>(toMidnight + 60));
    OpenCalendar();
    ASSERT_TRUE(calendar.CanCollect()) << "the first day should have begun";
    EXPECT_EQ(calendar.currentDay, 0);
    const int gems = UserData::GetPlayerGem();
    game.Tap("ActiveCalendar/Collect");
    shop_play::TapRewardsAway(game);
    EXPECT_EQ(UserData::GetPlayerGem(), gems + calendar.activeCalendar.daily_gem);
    shop_play::ExpectTheSameAfterARestart(game);
}

// The suffix is taken from the name field, because googletest allows no slash in a test name and
// two of the tz values have one.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarZoneTest,
                         testing::Values(Zone{"Tehran", "Asia/Tehran", minutes{210}},
                                         Zone{"Auckland", "Pacific/Auckland", minutes{13 * 60}},
                                         Zone{"Utc", "UTC", minutes{0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvers
