/*
 * Gives a test a storage folder of its own for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/profile.h"

namespace zorvers {

/// An open, empty profile that is deleted afterwards.
class TemporaryProfile {
public:
    TemporaryProfile() {
        std::string pattern = std::filesystem::temp_directory_path() / "zorvers-profile-XXXXXX";
        // mkdtemp writes the final name into the pattern, so the folder is taken from it only
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error{"no temporary folder"};
        folder = pattern;
        Reopen();
    }
    TemporaryProfile(const TemporaryProfile&) = delete;
    ~TemporaryProfile() {
        // Closed first, while its folder still exists.
        Profile::Close();
        std::filesystem::remove_all(folder);
    }

    void Reopen() const { Profile::Open(folder); }

    std::filesystem::path folder;
};

}  // namespace zorvers
