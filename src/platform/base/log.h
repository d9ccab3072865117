#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvers {

enum class LogLevel { Info, Error };

/// The debug log. Errors also go to standard error, and fail any test that does not take them.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, const std::string& line);

    /// Where every line goes, such as the profile's log file. Empty for nowhere.
    static void SetSink(std::function<void(LogLevel, const std::string&)> sink);
    /// The latest errors since the last call.
    static std::vector<std::string> TakeErrors();
};

}  // namespace zorvers
