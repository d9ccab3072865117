#pragma once

#include <span>
#include <string_view>

namespace zorvers {

class Playtest;

/// A screen or dialog, and the taps from a fresh start that bring it up. Lines are in the playtest tool's language.
struct Screen {
    std::string_view name;
    /// A veteran starts in the castle; a new player at the beginning of the tutorial.
    bool veteran;
    std::string_view script;
    /// Plays on after the script where taps alone cannot say when to stop, such as steering the hero to the goal.
    void (*playOn)(Playtest&) = nullptr;
};

std::span<const Screen> AllScreens();

}  // namespace zorvers
