#pragma once

#include <chrono>

namespace zorvers {

/// An instant on the server's clock. Differences between two need no time zone; days and midnights are the
/// player's own, in the device's time zone.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date, on the device's calendar, on which the instant falls.
std::chrono::sys_days LocalDate(DateTime time);
/// The first instant of the device's next day.
DateTime NextLocalMidnight(DateTime time);

/// Whole seconds, cut toward zero; negative when `to` comes first.
inline int SecondsBetween(DateTime from, DateTime to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

}  // namespace zorvers
