#include "core/data/date_time.h"

#include <ctime>

namespace zorvers {
namespace {

std::tm LocalTime(DateTime time) {
    // The zone is read again at every conversion: a player may cross into another, or the device change its own,
    // while the game runs, and the conversion alone would keep the zone that it found first.
    tzset();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

std::chrono::sys_days LocalDate(DateTime time) {
    const std::tm local = LocalTime(time);
    return std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

DateTime NextLocalMidnight(DateTime time) {
    std::tm local = LocalTime(time);
    ++local.tm_mday;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // A change of summer time at midnight is found by the system.
    local.tm_isdst = -1;
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

}  // namespace zorvers
