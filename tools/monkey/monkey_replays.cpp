#include <fmt/format.h>

#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "monkey/monkey.h"
#include "platform/ui/canvas.h"
#include "playtest/targets.h"
#include "run/attack.h"
#include "run/player_manager.h"
#include "run/replay/replay_mode_ui.h"
#include "shop_social/notifications.h"
#include "support/autopilot.h"

// Another player's attack on this player's land, and its replay from the battle log, whose end panel must show each
// player's own cup change as the server booked it.
namespace zorvers {
namespace {

constexpr const char* kRaider = "raider";

/// The newest defense in the open battle log.
Ref<NotificationItem> NewestDefense() {
    Ref<NotificationItem> newest;
    if (!Notifications::instance) return newest;
    for (const Ref<Object>& row : Notifications::instance->Contents[0]->Children()) {
        const Ref<NotificationItem> item = row->Get<NotificationItem>();
        if (item && (!newest || item->Record().id > newest->Record().id)) newest = item;
    }
    return newest;
}

bool ReplayEnded() {
    const Ref<ReplayModeUI> panel = ReplayModeUI::instance;
    return panel && panel->EndReplayCanvas->Owner().ActiveInTree() && panel->EndReplayCanvas->alpha > 0.5f &&
           !panel->EndDefenderCupText->GetText().empty();
}

}  // namespace

bool Monkey::RaidFrom(const std::string& owner, int& cupChange) {
    game.Restart(kRaider);
    game.UntilScene("Castle", 40);
    Wait(2);
    const int cups = UserData::GetPlayerCups();
    if (!game.SearchFor(owner, 30)) {
        Say("the raider never came upon the land");
        return false;
    }
    game.Tap("ViewMode/Attack Button");
    game.UntilTheRunStarts();
    // Half the raiders stand and wait for the run's time to run out, so that the defense holds; the others run on
    // until the run ends.
    if (Below(2) == 0) {
        Say("the raider waits for the time to run out");
        for (float waited = 0; waited < 300 && PlayerManager::CurrentSituation == PlayerSituation::Alive; waited += 1)
            Wait(1);
    } else {
        Autopilot().Drive(game, 300);
    }
    for (int taps = 0; !Loading::IsFaded() && taps < 200; ++taps) {
        Vec2 place = Engine::ScreenSize() * Vec2{0.5f, 0.97f};
        for (const char* way :
             {"DoneButton", "CancleButton", "DialogFinishAttack/BackButton", "OpenChestButton", "MainButton"}) {
            if (const auto found = Look(way); !found.empty() && found[0].obstacle.empty()) place = found[0].position;
        }
        game.TapAt(place);
        Wait(0.4f);
    }
    game.UntilScene("Castle", 40);
    Wait(4);
    cupChange = UserData::GetPlayerCups() - cups;
    Say(fmt::format("the raid is over; the raider's cups moved by {}", cupChange));
    return true;
}

void Monkey::BeRaided() {
    if (!Quiet() || game.Profile() == kRaider) return Wait(1);
    const std::string owner = UserData::GetPlayerName(), profile = game.Profile();
    Say(fmt::format("another player attacks the land of {}", owner));
    int attackerChange = 0;
    bool raided = false;
    try {
        raided = RaidFrom(owner, attackerChange);
    } catch (const PlaytestError& error) {
        // A land that is shielded or under attack never comes up, and a run may end anywhere; only a logged error is
        // the game's fault.
        if (std::string_view{error.what()}.starts_with("the game logged")) Note(error.what());
        Say(fmt::format("the raid did not come off: {}", error.what()));
    }
    game.Restart(profile);
    if (!raided) return Wait(2);
    try {
        game.UntilScene("Castle", 40);
        Wait(2);
        // The battle log opens by itself on news of a defense.
        if (!Notifications::instance || !Notifications::instance->Owner().ActiveInTree())
            game.Tap("Notifications Button");
        game.Until(
            "the defenses", [] { return static_cast<bool>(NewestDefense()); }, 10);
        Wait(1);
        const Ref<NotificationItem> row = NewestDefense();
        const auto booked = notificationResultClass::FromJson(row->Record().meta);
        if (!booked) return Note(fmt::format("the battle log's newest defense has no result: {}", row->Record().meta));
        game.TapAt(Canvas::ScreenRect(*row->Owner().FindDeep("Replay")).Center());
        game.UntilScene("DefenseEditor");
        game.Until("the replay's end", ReplayEnded, 400);
        const ReplayModeUI& panel = *ReplayModeUI::instance;
        const std::string defender = panel.EndDefenderCupText->GetText(),
                          attacker = panel.EndAttackerCupText->GetText();
        Say(fmt::format("the replay ends with the defender {} and the attacker {}", defender, attacker));
        ++comparisons;
        if (defender != std::to_string(booked->cups) || attacker != std::to_string(attackerChange))
            Note(
                fmt::format("the replay's end shows the defender {} and the attacker {} cups; the battle log books the "
                            "defender {}, and the attacker's own counter moved by {}",
                            defender, attacker, booked->cups, attackerChange));
        game.Tap("ReplayCastle");
        game.UntilScene("Castle", 40);
    } catch (const PlaytestError& error) {
        Note(fmt::format("watching the replay of a defense: {}", error.what()));
    }
}

}  // namespace zorvers
