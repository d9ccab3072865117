#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/enum_names.h"
#include "platform/services/outside.h"
#include "platform/storage/preferences.h"
#include "playtest/playtest.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

/// Puts the player back into the tutorial at a stage and step, as a store left by an earlier run would, and starts the
/// game again on it.
inline void ResumeAt(Playtest& game, TutorialStates stage, int step) {
    Preferences::SetString("CurrentTutorialState", NameOf(stage));
    Preferences::SetInt("TutorialStep", step);
    Preferences::Flush();
    game.Restart();
}

/// The milestones of the tutorial that have been reported since launch, in order.
inline std::vector<std::string> Milestones() {
    std::vector<std::string> found;
    for (const std::string& request : Outside::Requests(OutsideService::Analytics)) {
        constexpr std::string_view kPrefix = "progression complete T4_";
        if (request.starts_with(kPrefix)) found.push_back(request.substr(kPrefix.size()));
    }
    return found;
}

inline bool Reported(std::string_view request) {
    return std::ranges::count(Outside::Requests(OutsideService::Analytics), request) > 0;
}

}  // namespace zorvers
