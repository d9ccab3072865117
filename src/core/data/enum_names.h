#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorvers {

namespace enum_names {

inline constexpr int kLowest = -1;
inline constexpr int kCount = 32;

/// The compiler spells a member as "Type::Member" and any other number as "(Type)7".
template <auto value>
constexpr std::string_view Spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view last = text.substr(text.find_last_of(":)") + 1);
    return last[0] == '-' || (last[0] >= '0' && last[0] <= '9') ? std::string_view{} : last;
}

template <class E, int... offsets>
constexpr std::array<std::string_view, kCount> Spellings(std::integer_sequence<int, offsets...>) {
    return {Spelling<static_cast<E>(kLowest + offsets)>()...};
}

template <class E>
inline constexpr auto kNames = Spellings<E>(std::make_integer_sequence<int, kCount>{});

}  // namespace enum_names

/// A member's name, as it travels on the wire and in paths; empty for a number that is no member.
/// This and its inverse work for every `enum class` whose members lie from -1 to 30.
template <class E>
std::string NameOf(E member) {
    const int offset = static_cast<int>(member) - enum_names::kLowest;
    return std::string{offset >= 0 && offset < enum_names::kCount ? enum_names::kNames<E>[offset] : ""};
}

/// The member with exactly that name.
template <class E>
std::optional<E> EnumNamed(std::string_view name) {
    for (int offset = 0; offset < enum_names::kCount && !name.empty(); ++offset) {
        if (enum_names::kNames<E>[offset] == name) return static_cast<E>(enum_names::kLowest + offset);
    }
    return std::nullopt;
}

template <class E>
E EnumNamed(std::string_view name, E fallback) {
    return EnumNamed<E>(name).value_or(fallback);
}

}  // namespace zorvers
