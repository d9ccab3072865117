#pragma once

#include <filesystem>
#include <string_view>

namespace zorvers {

/// Replaces the file with one that only its owner can read. A crash or a power cut leaves the old content or the new,
/// never a mixture. A failure is logged and gives false.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view content);

/// Moves a damaged file to a free name beside it, so that the next save cannot destroy what might be rescued.
void SetAside(const std::filesystem::path& file);

}  // namespace zorvers
