#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvers {

/// A missing or malformed asset. The message names the file and what is wrong in it.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The files in the folders "assets" (written by hand) and "made" (derived by the build) beside the program.
class Assets {
public:
    /// None when there is no such file, or when the path would leave the asset folders.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    /// Throws AssetError when the file is missing.
    static std::string Read(std::string_view path);
    /// The sorted asset paths of the files at any depth under `folder` that end in `extension`.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace zorvers
