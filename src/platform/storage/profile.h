#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvers {

/// The folder that stands for one player's device: preferences, secrets, device id and log.
class Profile {
public:
    /// Where the named profile lives under the XDG data folder. Throws unless the name is a plain file name.
    static std::filesystem::path FolderFor(std::string_view name);

    /// Closes the open profile, makes the folder if need be and reads everything from it. Throws when it is unusable.
    static void Open(const std::filesystem::path& requested);
    /// Saves what changed and forgets everything.
    static void Close();

    /// Empty while no profile is open.
    static const std::filesystem::path& Folder();
    /// Sixteen hexadecimal digits, drawn when the profile is first opened.
    static const std::string& DeviceId();
};

}  // namespace zorvers
