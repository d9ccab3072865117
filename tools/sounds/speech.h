#pragma once

#include <filesystem>

namespace zorvers {

/// Speaks every entry of a text table that has a "voice" line, in each language, into `folder`/Dialogs.
void MakeVoiceLines(const std::filesystem::path& table, const std::filesystem::path& folder);

}  // namespace zorvers
