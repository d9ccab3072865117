#pragma once

#include <string_view>

namespace zorvers {

/// Whether a player may take this name: a word of letters, then any run of blanks and digits (Western or Persian),
/// then at most one more word of letters. A letter is one of any script, with the marks that sit on it, so that
/// "अनिल" and a decomposed "Nguyễn" are names; a joiner, a symbol or a malformed byte is not.
bool IsWellFormedName(std::string_view name);

}  // namespace zorvers
