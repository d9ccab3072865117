#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "run/player_death.h"
#include "run/replay/frame.h"

// Recordings are made on other players' devices, so unpacking checks all of one and gives none if anything is amiss.
namespace zorvers {

/// An attack as its defender gets to watch it.
struct AttackRecord {
    /// Never empty, and the first one has a position.
    std::vector<Frame> frames;
    std::vector<userLandItemsClass> userLandItems;
    std::vector<Vec2> pathRewards;
    int eachPathRewardAmount = 0;
    otherUser defender, attacker;
    /// None for a hero that this version does not know.
    std::optional<Hero> attackerHero;
    int introAnimationIndex = 1;
    int attackerMaxHealth = 0, attackerCurrentHealth = 0;
    /// None if the attacker reached the bank.
    std::optional<PlayerDeath> playerDeath;

    static std::optional<AttackRecord> Unpack(std::string_view packed);
};

/// The run by which an owner proved the land.
struct ValidationRecord {
    /// As in an attack, but without hits.
    std::vector<Frame> frames;
    Hero hero = Hero::Boy;

    static std::optional<ValidationRecord> Unpack(std::string_view packed);
};

/// A text as a JSON string.
std::string Quoted(const std::string& text);

}  // namespace zorvers
