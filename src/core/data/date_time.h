#pragma once

#include <chrono>

namespace zorvers {

/// An instant on the server's clock. The game only ever shows differences, so no time zone is involved.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Whole seconds, cut toward zero; negative when `to` comes first.
inline int SecondsBetween(DateTime from, DateTime to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

}  // namespace zorvers
