/*
 * Keeps the server's attack parameters and the selected land, and takes the game into viewing or
 * attacking that land. The data handlers store the land; the revenge one then loads the scene,
 * while the single level one builds the land at once if OtherDefense exists. AttackCandidate and
 * AttackSingleMode tell the service and load the scene in a run mode, and AttackStart builds the
 * land for the run. SelectedLandToAttack carries the data between these steps, so a land must be
 * stored before the methods that dereference it are called.
 */
#include "run/attack.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "land/editor/ui_manager_defense.h"
#include "land/other_defense.h"
#include "net/service.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "rules/formulas.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

const ResetAtLaunch statics{Attack::piggyCapacity,
                            Attack::TimeDamageInterval,
                            Attack::DeadzoneDamageMultiplier,
                            Attack::PathSamplingInterval,
                            Attack::PathSamplingDistance,
                            Attack::KeyProduction,
                            Attack::KeysCapacity,
                            Attack::KeyPrice,
                            Attack::StarsThresholds,
                            Attack::BankElixirPercent,
                            Attack::PlayerCurrentHealth};

void LoadLand(PlayerMode mode) {
    // The mode is set before the load, so that code run by the new scene finds the right one.
    Database::PlayerMode = mode;
    Loading::LoadScene("DefenseEditor");
}

}  // namespace

// GetMaximumTime and the other static members that go through `instance` need this to have run. If
// a second Attack is created, it takes over as the instance.
void Attack::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

// Only the retry base and the Elo range belong to the object; the other values go into statics,
// which can be read without an instance. The thresholds are copied, so the caller's vector may go
// away.
void Attack::Init(float retryBaseValue, int pathInterval, int pathDistance, int piggyGems, int eloRangeValue,
                  float deadzoneDamage, int timeDamageInterval, int keyProduction, int keysCapacity, int keyPrice,
                  const std::vector<float>& starThresholds, int bankElixirPercent) {
    retryBase = retryBaseValue;
    PathSamplingInterval = pathInterval;
    PathSamplingDistance = pathDistance;
    piggyCapacity = piggyGems;
    eloRange = eloRangeValue;
    DeadzoneDamageMultiplier = deadzoneDamage;
    TimeDamageInterval = timeDamageInterval;
    KeyProduction = keyProduction;
    KeysCapacity = keysCapacity;
    KeyPrice = keyPrice;
    StarsThresholds = starThresholds;
    BankElixirPercent = bankElixirPercent;
}

// This leaves the action id and the candidate stacks alone, so a search can go on after it. The
// land's data goes away once no other shared pointer holds it.
void Attack::Reset() {
    SelectedLandToAttack = nullptr;
    RetryCount = 0;
}

int Attack::SelectedLandID() const { return SelectedLandToAttack ? SelectedLandToAttack->Land.id : -1; }

int Attack::CalculateWinnerCups(int opponentCups) const {
    const int cups = UserData::GetPlayerCups();
    return rules::WinCups(cups, opponentCups, eloRange, Database::GetLeagueWinCup(cups));
}

int Attack::CalculateLooserCups(int opponentCups) const {
    const int cups = UserData::GetPlayerCups();
    return rules::LoseCups(cups, opponentCups, eloRange, Database::GetLeagueLoseCup(cups));
}

int Attack::GetBonusGold(int opponentLevel) {
    return rules::BonusGold(Database::GetLeagueBonusGoldByCups(UserData::GetPlayerCups()), UserData::Level(),
                            opponentLevel);
}

// RetryCount enters the price, so Reset, which sets it to 0, also puts the price back to that of a
// first retry.
int Attack::CalculateRetryGold() const {
    return rules::RetryGold(retryBase, RetryCount, Database::GetLeagueEntranceGold(UserData::GetPlayerCups()));
}

// This needs both an instance and a selected land, as neither is tested. The league's share
// follows the player's cups at the time of the call, so the result can change while the land stays
// the same.
int Attack::GetMaximumTime() {
    return instance->SelectedLandToAttack->Land.time + Database::GetLeagueAddedTime(UserData::GetPlayerCups());
}

void Attack::OnRevengeeDataRecieved(int actionID, const otherUser& user, const landsClass& land,
                                    const std::vector<userLandItemsClass>& items,
                                    const std::vector<itemUnlockClass>& unlocks, ViewSource source, int bankElixir,
                                    int pathElixir, float barrelPercent) {
    // Reset has to come before the new land is stored, or it would drop that land again.
    Reset();
    userLandActionID = actionID;
    // The last two arguments are the stored progress, as the single level handler shows; a revenge
    // land starts with none.
    SelectedLandToAttack = std::make_shared<attackData>(user, land, items, unlocks, source, bankElixir, pathElixir,
                                                        barrelPercent, false, std::vector<int>{});
    LoadLand(PlayerMode::RevengeView);
}

void Attack::OnSingleLevelDataRecieved(const otherUser& user, const landsClass& land,
                                       const std::vector<userLandItemsClass>& items,
                                       const std::vector<itemUnlockClass>& unlocks, int bankElixir, int pathElixir,
                                       float barrelPercent) {
    Reset();
    const userSingleLevelClass* stored = UserData::GetSingleLevelStatus(SingleLevelCode);
    // The record is copied, so a level without stored progress falls back to a default one instead
    // of a null pointer.
    const userSingleLevelClass result = stored ? *stored : userSingleLevelClass{};
    SelectedLandToAttack =
        std::make_shared<attackData>(user, land, items, unlocks, ViewSource::Single, bankElixir, pathElixir,
                                     barrelPercent, result.IsCompeleted, result.CollectedBarrels);
    // Without an OtherDefense the land stays selected, but nothing is built and the curtain is not
    // faded here.
    if (!OtherDefense::instance) return;
    OtherDefense::instance->Load(*SelectedLandToAttack, AttackType::Single);
    if (TutorialManager::instance) {
        TutorialManager::instance->InitTutorial();
        // This stage opens the curtain itself.
        if (TutorialManager::CurrentTutorialState == TutorialStates::FirstAttack) return;
    }
    Loading::FadeOut();
}

void Attack::ViewCandidate() {
    OtherDefense::instance->Load(*SelectedLandToAttack, AttackType::Normal);
    Loading::MatchFound();
}

void Attack::ShowRevengeeLand() {
    OtherDefense::instance->Load(*SelectedLandToAttack, AttackType::Revenge);
    Loading::FadeOut();
}

void Attack::EndView() {
    // A land opened from the leaderboard is not reported to the service. With no land at all the
    // call still goes out, with -1 as the land's id.
    if (SelectedLandToAttack && SelectedLandToAttack->viewSource == ViewSource::Leaderboard) return;
    Service::Instance->AttackerEndView(userLandActionID, SelectedLandID());
}

void Attack::AttackCandidate() {
    Service::Instance->AttackCandidateDefender(userLandActionID, SelectedLandID());
    LoadLand(PlayerMode::Attack);
    Loading::RaycasterBlockerState(true);
}

void Attack::AttackSingleMode() {
    Loading::RaycasterBlockerState(true);
    Service::Instance->AttackSinlePlayLevel(SelectedLandID());
    LoadLand(PlayerMode::SinglePlayAttack);
}

void Attack::AttackStart() {
    OtherDefense::instance->Load(*SelectedLandToAttack, AttackType::None);
    UIManagerDefense::instance->CalculateAttackPercent(false);
    // This empties the candidate stacks and ShowGhost but keeps the selected land and RetryCount,
    // which the run and its retries still need.
    ClearAttackData();
    Loading::FadeOut();
}

void Attack::RetryAttackCandidate(bool withGuide) {
    // The count is sent as it stands; this method does not raise it.
    Service::Instance->RetryAttackCandidateDefender(RetryCount, userLandActionID, withGuide);
}

}  // namespace zorvers
