/*
 * Turns game events into single lines of text and hands them to Outside::Note under
 * OutsideService::Analytics. Every line is formatted by Report, and nothing is stored here. Gold,
 * cups and the user id are read from UserData at the moment of the call, so player data has to be
 * up to date before an event is reported.
 */
#include "core/services/analytics.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "platform/services/outside.h"

namespace zorvers {
namespace {

template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
    Outside::Note(OutsideService::Analytics, fmt::format(format, std::forward<Args>(args)...));
}

// The state arrives as a plain int, so a value outside AdvertState is possible and is reported as
// "undefined".
std::string_view AdvertAction(int state) {
    switch (state) {
        case Analytics::kAdvertRequest: return "request";
        case Analytics::kAdvertShow: return "show";
        case Analytics::kAdvertRewardReceived: return "reward-received";
        case Analytics::kAdvertClicked: return "clicked";
        default: return "undefined";
    }
}

}  // namespace

void Analytics::OnStart() { Report("start"); }

void Analytics::DesingEvent(std::string_view id) { Report("design {}", id); }

void Analytics::DesingEvent(std::string_view id, float value) { Report("design {} value={}", id, value); }

void Analytics::SourceEvent(std::string_view currency, int amount, ResourceType reason, std::string_view itemId) {
    Report("source {} {} {} {}", currency, amount, NameOf(reason), itemId);
}

void Analytics::SinkEvent(std::string_view currency, int amount, ResourceType reason, std::string_view itemId) {
    Report("sink {} {} {} {}", currency, amount, NameOf(reason), itemId);
}

void Analytics::NamedEvent(std::string_view name) { Report("named {}", name); }

void Analytics::AdsEvent(int state, std::string_view agency, std::string_view placement) {
    Report("advert {} rewarded-video {} {}", AdvertAction(state), agency, placement);
}

// Sends two lines. Level 7 in league 3 gives "progression start Level_7" with the gold as its
// score, then the design event "LevelUP:Level7:League3" with the cups as its value.
void Analytics::LevelUp(int level) {
    const int cups = UserData::GetPlayerCups();
    Report("progression start Level_{} score={}", level, UserData::GetPlayerGold());
    DesingEvent(fmt::format("LevelUP:Level{}:League{}", level, Database::GetActiveLeague(cups)),
                static_cast<float>(cups));
}

// The steps "Start" and "Tutorial_Completed" send a second line: "Start" gives "progression
// complete T4_Start" and then "named tutorial_Start".
void Analytics::TutorialCompeleted(std::string_view step) {
    Report("progression complete T4_{}", step);
    if (step == "Start" || step == "Tutorial_Completed") NamedEvent(fmt::format("tutorial_{}", step));
}

// Equal leagues would be reported as "LeagueDown", so call this just for a real change.
void Analytics::LeagueChange(int newLeague, int oldLeague) {
    DesingEvent(fmt::format("{}:League{}", newLeague > oldLeague ? "LeagueUp" : "LeagueDown", newLeague));
}

void Analytics::ChangeLeagueDimension(int league) {
    Report("dimension 1 League{}", league);
    Report("property player_league {}", league);
}

void Analytics::ChangeLevelDimension(int level) {
    Report("dimension 2 Level{}", level);
    Report("property player_level {}", level);
}

void Analytics::ChangeABTestDimension(std::string_view group) { Report("dimension 3 {}", group); }

void Analytics::SetUserID() { Report("user {}", UserData::GetUserID()); }

}  // namespace zorvers
