/*
 * Passes each line to an optional sink and keeps a bounded list of errors until TakeErrors empties
 * it. One mutex guards both and stays locked while the sink runs, so a sink must not log or call
 * SetSink itself.
 */
#include "platform/base/log.h"

#include <mutex>
#include <utility>

namespace zorvers {
namespace {

constexpr std::size_t kErrorsKept = 100;

std::mutex mutex;
std::function<void(LogLevel, const std::string&)> currentSink;
std::vector<std::string> errors;

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    const std::lock_guard lock{mutex};
    if (currentSink) currentSink(level, line);
    if (level != LogLevel::Error) return;
    // A fault in a per-frame callback would otherwise bury the terminal.
    if (!errors.empty() && errors.back() == line) return;
    fmt::print(stderr, "error: {}\n", line);
    // The 101st error pushes out the oldest.
    if (errors.size() == kErrorsKept) errors.erase(errors.begin());
    errors.push_back(line);
}

void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) {
    const std::lock_guard lock{mutex};
    currentSink = std::move(sink);
}

std::vector<std::string> Log::TakeErrors() {
    const std::lock_guard lock{mutex};
    return std::exchange(errors, {});
}

}  // namespace zorvers
