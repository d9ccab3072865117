#include "core/data/durations.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/services/localization_manager.h"

namespace zorvers {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

/// The form that a count gives the word after it. English and Persian need fewer than Arabic, and say the same in
/// the forms that they do not tell apart.
std::string_view FormOf(int count) {
    const int lastTwo = count % 100;
    if (count == 1) return "one";
    if (count == 2) return "two";
    if (lastTwo >= 3 && lastTwo <= 10) return "few";
    if (lastTwo >= 11 && lastTwo <= 99) return "many";
    return "other";
}

}  // namespace

std::string Counted(std::string_view unit, int count) {
    const std::string text = LocalizationManager::GetLocalizedValue(fmt::format("{}_{}", unit, FormOf(count)));
    return fmt::format(fmt::runtime(text), count);
}

std::string TimeAgo(int seconds) {
    // A clock a little ahead of the server's would make it happen in the future.
    seconds = std::max(seconds, 1);
    const std::string count = seconds < kMinute ? Counted("second", seconds)
                              : seconds < kHour ? Counted("minute", seconds / kMinute)
                              : seconds < kDay  ? Counted("hour", seconds / kHour)
                                                : Counted("day", seconds / kDay);
    return fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue("ago")), count);
}

}  // namespace zorvers
