#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "core/data/date_time.h"

namespace zorvers {
namespace {

using namespace std::chrono;

/// The device's zone as the system gives it to the process; put back to the machine's own afterwards.
class DeviceZone : public testing::Test {
protected:
    ~DeviceZone() override {
        unsetenv("TZ");
        tzset();
    }
    /// The zone that the game found at its start.
    static void StartIn(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    /// The device moves to another zone while the game runs; nothing tells the game.
    static void MoveTo(const char* zone) { setenv("TZ", zone, 1); }
};

// A player who crosses into another zone, or whose device changes its zone, while the game runs, has the new zone's
// days and midnights from the next conversion on: in the middle of January, 11:30 UTC is the 15th in Los Angeles and
// in Tehran, and already the 16th in Auckland.
TEST_F(DeviceZone, AChangeOfZoneIsSeenAtTheNextConversion) {
    const DateTime instant = sys_days{2026y / January / 15} + 11h + 30min;
    struct Case {
        const char *from, *to;
        sys_days date;
        /// The next midnight in `to`, in UTC.
        DateTime midnight;
    };
    for (const Case& change : {
             Case{"Asia/Tehran", "Pacific/Auckland", sys_days{2026y / January / 16},
                  sys_days{2026y / January / 16} + 11h},
             Case{"Pacific/Auckland", "America/Los_Angeles", sys_days{2026y / January / 15},
                  sys_days{2026y / January / 16} + 8h},
             Case{"America/Los_Angeles", "Asia/Tehran", sys_days{2026y / January / 15},
                  sys_days{2026y / January / 15} + 20h + 30min},
         }) {
        SCOPED_TRACE(std::string{change.from} + " to " + change.to);
        StartIn(change.from);
        (void)LocalDate(instant);
        MoveTo(change.to);
        EXPECT_EQ(LocalDate(instant), change.date);
        EXPECT_EQ(NextLocalMidnight(instant), change.midnight);
    }
}

}  // namespace
}  // namespace zorvers
