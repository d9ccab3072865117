#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvers {

/// Small values that survive a restart. A key holds one value; read as another type it gives the fallback.
/// While no profile is open the values live in memory only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    /// Empties the protected store as well: the two together are the stored account.
    static void DeleteAll();

    /// Writes the file if anything changed. The engine does this at the end of each frame.
    static void Flush();

private:
    friend class Profile;

    /// Forgets every value and reads `file`, if one is given.
    static void Attach(const std::filesystem::path& file);
};

}  // namespace zorvers
