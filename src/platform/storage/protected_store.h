#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvers {

/// Secrets, such as the account's password, sealed with a key of the profile's own. Changes are saved at once.
/// The key lies beside them, so it is the files' permissions that keep other users out; the seal keeps a secret out of
/// searches and of a file sent along with a bug report.
class ProtectedStore {
public:
    static std::string Get(std::string_view key, std::string_view fallback = "");
    static void Set(std::string_view key, std::string_view value);
    static void DeleteAll();

private:
    friend class Profile;

    /// Forgets every secret and reads those of `folder`, if one is given.
    static void Attach(const std::filesystem::path& folder);
};

}  // namespace zorvers
