/*
 * Applies the server's answers about attacks to the player's counters, to analytics and to the
 * screens that are present. A finished attack takes the longest path: the reply is read into an
 * Outcome, one of three settlements books it, and the result dialog then receives the same
 * Outcome. The settlements may change that Outcome, so they have to run before the dialog is
 * filled. Screens, dialogs and the tutorial are tested for null before use, because an answer can
 * arrive when they are not there. The handlers are private to this unit and are reached through
 * the table at its end.
 */
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "net/replies/replies.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "rewards/dialog_finish_attack.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "run/replay/replay_manager.h"
#include "shop_social/notifications.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers::replies {

namespace {

constexpr std::string_view kAttackFailed = "Error in Attack Cause: ";

void OnExchangeHealth(Service& service, const Params& reply) {
    service.error = TextOrEmpty(reply, "error");
    // The player is told of a request that the server could not carry out, and taken back to the castle.
    if (NothingWasDone(reply)) return;
    // An empty text counts as success here just as "none" does, so it takes a named error to send
    // the player back to the castle.
    if (!service.error.empty() && service.error != "none") {
        Loading::LoadScene("Castle");
        return Log::Error("{}", service.error);
    }
    const int elixir = reply.Int("elixir"), health = reply.Int("health");
    if (ElixirToHealth::Instance) ElixirToHealth::Instance->ExchangeHealthOnRecived(elixir, health);
    Log::Info("Health synced: {} elixir, {} health", elixir, health);
    // The event reports the cost of the exchange, which is a separate field from the elixir figure
    // handed to the screen above. The league is worked out from the player's cups at this moment.
    Analytics::SinkEvent("Elixir", reply.Int("elixir_cost"), ResourceType::Attack,
                         fmt::format("League{}", Database::GetActiveLeague(UserData::GetPlayerCups())));
}

void OnStartAttack(Service& service, const Params& reply) {
    if (!Accepted(service, reply, kAttackFailed)) return;
    const int actionID = reply.Int("actionID");
    if (Attack::instance) Attack::instance->userLandActionID = actionID;
    Log::Info("Start the attack!");
}

void OnRetryAttack(Service& service, const Params& reply) {
    if (Accepted(service, reply, "Error in Retry attack Cause: ")) Log::Info("Try again!");
}

void OnAttackerHit(Service&, const Params& reply) {
    Log::Info("Item hit count increased");
    // The field is optional, so its presence is tested before its value is read.
    if (reply.Has("dead") && reply.Bool("dead")) Log::Info("Server attacker dead");
}

void OnCollectEntrance(Service& service, const Params& reply) {
    if (Accepted(service, reply, kAttackFailed)) Log::Info("Entrance golds collected");
}

void OnAttackSingleLevel(Service& service, const Params& reply) {
    if (Accepted(service, reply, "Error in Attack single level Cause: ")) Log::Info("Start the attack!");
}

void OnAttackerDeath(Service& service, const Params& reply) {
    if (!Accepted(service, reply, kAttackFailed)) return;
    Log::Info("Death saved!");
    // The number goes to the dialog alone; this handler does not change the cup counter.
    const int lostCups = reply.Int("attacker_cups");
    if (DialogFinishAttack::instance) DialogFinishAttack::OnAttackerDeathRecieved(lostCups);
}

void OnReplayData(Service& service, const Params& reply) {
    // This error is caught ahead of Accepted, so that a missing replay gets its own notice, and
    // the input blocker and the connection indicator are cleared.
    if (ReadError(service, reply) == "no_data") {
        Notice("no_replay", "sorry", "Cross");
        Loading::RaycasterBlockerState(false);
        if (Notifications::instance) Notifications::HideConnectionIndicator();
        return;
    }
    if (!Accepted(service, reply, "Error in getting replay data: ")) return;
    const int attackerCups = reply.Int("attacker_cup"), defenderCups = reply.Int("defender_cup");
    // The replay is passed on in the form it arrived in; no unpacking happens here.
    const std::string& packed = reply.String("data");
    if (ReplayManager::instance) ReplayManager::instance->OnReplayDataRecieved(attackerCups, defenderCups, packed);
}

/// What the result dialog shows.
struct Outcome {
    // OnFinishAttack fills these four by position, and all are int, so a change of their order
    // would compile and silently mix up cups, elixir and stars. Gold stays 0 unless a settlement
    // reads a bonus.
    int cups = 0, elixir = 0, gainedStars = 0, currentStars = 0;
    int gold = 0;
};

// Keeps a counter and its analytics event in step. Zero and negative amounts do nothing at all, so
// a loss cannot be booked through here; SettleLoss does that itself.
void Gain(Convertor& counter, std::string_view currency, int amount, std::string_view itemID) {
    if (amount <= 0) return;
    counter.ChangeDelta(amount);
    Analytics::SourceEvent(currency, amount, ResourceType::Attack, itemID);
}

/// False when the current stage is not one that waits for this win.
bool AdvanceAttackLesson(TutorialManager& tutorial) {
    // The stage decides both the next stage and the name of the step reported. A win in a stage
    // not listed leaves the tutorial untouched, and the caller then keeps the stars the server
    // sent.
    switch (TutorialManager::CurrentTutorialState) {
        case TutorialStates::FirstAttack:
            tutorial.SetNextStateAndNextStep(TutorialStates::DefenseDesign, 1, "Single1_Success");
            tutorial.CancelCalls("JoystickHint");
            return true;
        case TutorialStates::SecondAttack:
            Preferences::Delete("single2_tut");
            tutorial.SetNextStateAndNextStep(TutorialStates::DefenseSuccess, 1, "Single2_Success");
            tutorial.CancelCalls("JoystickHint");
            return true;
        case TutorialStates::RetryThirdAttack:
            tutorial.SetNextStateAndNextStep(TutorialStates::RoadMap, 1, "Single3_Success");
            return true;
        default: return false;
    }
}

// The level result is stored for a repeated level too, but cups and gold are booked on the first
// pass alone. On a repeat outcome.gold stays 0, while outcome.cups still holds the server's figure
// and goes on to the dialog.
void SettleSingleLevel(const Params& reply, bool reachedBank, Outcome& outcome) {
    UserData::instance->SaveSingleLevelResult(reply.Int("single_level"),
                                              userSingleLevelClass{reply.String("single_check_point")});
    if (reply.Bool("already_passed")) {
        Log::Info("Player already passed this level!");
    } else {
        outcome.gold = reply.Int("bonus");
        Gain(UserData::Cups, "Cup", outcome.cups, "Single");
        Gain(UserData::Gold, "Gold", outcome.gold, "Single");
        // The order of the tests matters: AdvanceAttackLesson moves the tutorial as a side effect,
        // so it must come last, after the bank is known to be reached.
        if (reachedBank && TutorialManager::instance && AdvanceAttackLesson(*TutorialManager::instance)) {
            // A win that advances the tutorial shows fixed stars, whatever the reply said.
            outcome.currentStars = 2;
            outcome.gainedStars = 3;
        }
    }
    // Sent for first and repeated passes alike, and without a test for zero. It is an event alone;
    // the elixir counter is not changed here.
    Analytics::SourceEvent("Elixir", outcome.elixir, ResourceType::Attack, "Single");
}

/// The defender is offline, so it falls to the attacker's game to report the loss.
void ReportDefendersLoss(const Params& reply, int elixir) {
    const std::string league = fmt::format("League{}", reply.Int("defenderLeague"));
    if (const int bait = reply.Int("bait"); bait > 0) Analytics::SinkEvent("Gold", bait, ResourceType::Defense, league);
    // The defender's cups come signed. With -12 the event reports 12 cups lost and the defeat
    // counts as normal; with 0 or more it counts as friendly, and the three elixir events are left
    // out.
    if (const int cups = reply.Int("defender_cup"); cups < 0) {
        Analytics::SinkEvent("Cup", -cups, ResourceType::Defense, league);
        Analytics::DesingEvent("Defense:Fail:Normal:" + league);
        // Sends one event for each place elixir was kept, with the amount as its value, for
        // example "Defense:Fail:Elixirs:Mine:Level4" for a defender of level 4.
        for (const auto& [place, key] : {std::pair{"Storage", "defender_elixir_bank"},
                                         {"Mine", "defender_elixir_room"},
                                         {"Traps", "defender_elixir_traps"}})
            Analytics::DesingEvent(fmt::format("Defense:Fail:Elixirs:{}:Level{}", place, reply.Int("defenderLevel")),
                                   reply.Int(key));
    } else {
        Analytics::DesingEvent("Defense:Fail:Friendly:" + league);
    }
    if (elixir > 0) Analytics::SinkEvent("Elixir", elixir, ResourceType::Defense, league);
}

// Books a win against another player. Cups and bonus gold change the counters, while elixir is
// merely reported.
void SettleWin(const Params& reply, Outcome& outcome) {
    ReportDefendersLoss(reply, outcome.elixir);
    const int health = reply.Int("health"), league = reply.Int("defenderLeague"), level = reply.Int("defenderLevel");
    outcome.gold = reply.Int("bonus");

    Gain(UserData::Cups, "Cup", outcome.cups, "Multi");
    // Judged by the attacker's own cups, whereas ReportDefendersLoss goes by the defender's, so
    // each side is labelled from its own figure.
    const char* kind = outcome.cups > 0 ? "Normal" : "Friendly";
    Analytics::DesingEvent(fmt::format("Attack:Multiplayer:Success:{}:DefenderLevel{}", kind, level), health);
    Analytics::DesingEvent(fmt::format("Attack:Multiplayer:SuccessStars:{}:DefenderLeague{}", kind, league),
                           outcome.gainedStars);
    Analytics::DesingEvent(fmt::format("Attack:Multiplayer:SuccessStars:{}:DefenderLevel{}", kind, level),
                           outcome.gainedStars);
    // The bonus depends on its own amount, so a friendly win can still pay gold.
    Gain(UserData::Gold, "Gold", outcome.gold, "Bonus");
    if (outcome.elixir > 0) Analytics::SourceEvent("Elixir", outcome.elixir, ResourceType::Attack, "Multi");
}

// Expects the signed change of cups. With -8 the counter drops by 8 and the event reports a
// positive 8; zero or more is a friendly defeat and costs nothing.
void SettleLoss(int cups) {
    if (cups >= 0) return Analytics::DesingEvent("Attack:Multiplayer:Fail:Friendly");
    UserData::Cups.ChangeDelta(cups);
    Analytics::SinkEvent("Cup", -cups, ResourceType::Attack, "FailAttack");
    Analytics::DesingEvent("Attack:Multiplayer:Fail:Normal");
}

void OnFinishAttack(Service& service, const Params& reply) {
    if (!Accepted(service, reply, kAttackFailed)) return;
    const bool reachedBank = reply.Bool("reached_bank");
    const int overallStars = reply.Int("overall_stars");
    const std::string& type = reply.String("attack_type");
    Outcome outcome{reply.Int("attacker_cup"), reply.Int("elixir"), reply.Int("gained_stars"),
                    reply.Int("current_stars")};

    std::string chest = NameOf(ChestType::None);
    std::optional<chestContentClass> content;
    // The field holds either a chest or one of three reasons why there is none. A reason is still
    // passed to the dialog as text, but content stays empty and "chestObj" is not read.
    if (reply.Has("chest")) {
        chest = reply.String("chest");
        if (chest != "no_keys" && chest != "low_stars" && chest != "friendly")
            content = Service::InitializeChestDialog(reply.Object("chestObj"));
    }

    // The type is tested first, so a failed single level also goes through SettleSingleLevel and
    // not through SettleLoss.
    if (type == "single")
        SettleSingleLevel(reply, reachedBank, outcome);
    else if (reachedBank)
        SettleWin(reply, outcome);
    else
        SettleLoss(outcome.cups);

    // Without the dialog nobody would open the chest, so its content is handed to GiveUnopened
    // instead of being dropped.
    if (DialogFinishAttack::instance)
        DialogFinishAttack::Finish(outcome.cups, outcome.gold, chest, content, outcome.gainedStars,
                                   outcome.currentStars, reachedBank, overallStars, type == "friendly");
    else if (content)
        GiveUnopened(*content);
    Log::Info("Attack Finished!");
}

}  // namespace

// Ties each reply name to its handler. The handlers have internal linkage, so a new one cannot be
// reached from outside until it is listed here.
Table AttackReplies() {
    return {
        {"ExchangeHealth", OnExchangeHealth},   {"StartAttack", OnStartAttack},
        {"RetryAttack", OnRetryAttack},         {"AttackerHit", OnAttackerHit},
        {"CollectEntrance", OnCollectEntrance}, {"AttackSingleLevel", OnAttackSingleLevel},
        {"FinishAttack", OnFinishAttack},       {"AttackerDeath", OnAttackerDeath},
        {"ReplayData", OnReplayData},
    };
}

}  // namespace zorvers::replies
