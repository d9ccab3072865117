#pragma once

#include <optional>
#include <string_view>

namespace zorvers {

/// The one owner of the game's time scale `Time::scale`. Whatever wants the game slower, faster or held still asks
/// for a scale under its own name and withdraws it when it is done; nothing else writes the scale. A request of 0 is
/// a pause and wins over every other; otherwise the scale is the product of the speeds asked for, 1 when nobody asks.
/// So a replay at 4X stays at 4X when something closes that never asked for a speed, and a run held still stays
/// still until the one that holds it lets go.
namespace time_scale {

/// Asking again under the same name replaces that name's request.
void Ask(std::string_view name, float scale);
void Withdraw(std::string_view name);
/// What `name` asks for, if anything.
std::optional<float> Asked(std::string_view name);

}  // namespace time_scale

}  // namespace zorvers
