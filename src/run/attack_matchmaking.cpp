/*
 * Picks the next opponent from a stack of users and a stack of bot lands, and asks the service for
 * its land. OnCandidateDefendersRecieved fills the stacks and GoToNextCandidate draws from them,
 * fetching further groups when the users run out. OnNextCandidateDataRecieved stores the delivered
 * land and advances the counter that decides when a bot is due. NoMoreMatches ends a search that
 * finds nobody.
 */
#include <utility>

#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "net/service.h"
#include "platform/base/random.h"
#include "run/attack.h"

namespace zorvers {

namespace {

constexpr int kLastCandidateGroup = 9;

std::vector<int> Shuffle(std::vector<int> ids) {
    const int count = static_cast<int>(ids.size());
    for (int index = 0; index < count; ++index) std::swap(ids[Random().Range(0, count)], ids[index]);
    return ids;
}

// The stack must not be empty, since back() on an empty vector is undefined; GetCandidateID checks
// before both calls.
int Top(std::vector<int>& stack, bool remove) {
    const int id = stack.back();
    if (remove) stack.pop_back();
    return id;
}

void MessageBoxResultBack(int) { Loading::LoadScene("Castle"); }

}  // namespace

void Attack::ClearAttackData() {
    userIDs.clear();
    botIDs.clear();
    usersFinished = false;
    botInterval = kNoBotInterval;
    candidateGroup = 0;
    ShowGhost = false;
}

void Attack::OnCandidateDefendersRecieved(const std::optional<std::vector<int>>& candidateIDs,
                                          const std::optional<std::vector<int>>& botLandIDs, int interval) {
    // Reset drops the current land, so the request that follows carries -1 as the selected land's
    // id.
    Reset();
    if (candidateIDs)
        std::ranges::copy(Shuffle(*candidateIDs), std::back_inserter(userIDs));
    else
        botTurn = usersFinished = true;
    if (botLandIDs) {
        // Bots are not shuffled and leave from the back: 7, 8 gives 8 first.
        std::ranges::copy(*botLandIDs, std::back_inserter(botIDs));
        if (interval > 0) botInterval = interval;
    }
    GoToNextCandidate(true);
}

int Attack::GetCandidateID(bool moveFurther) {
    if (botTurn && botIDs.empty()) {
        if (usersFinished) return kNoCandidate;
        botTurn = false;
    }
    // With an interval of 5 a bot is due after 0, 5 and 10 lands. If there is none, the counter
    // steps past the multiple and a user is taken instead.
    if (!botTurn && currentShowingMap % botInterval == 0) {
        botTurn = !botIDs.empty();
        if (!botTurn) ++currentShowingMap;
    }
    if (botTurn) return Top(botIDs, moveFurther);
    return userIDs.empty() ? kGroupExhausted : Top(userIDs, moveFurther);
}

void Attack::GoToNextCandidate(bool silent) {
    // This only peeks, but it may already set botTurn or move the counter. The later call that
    // removes the id therefore still takes the same one.
    int id = GetCandidateID(false);
    if (id == kGroupExhausted) {
        if (++candidateGroup <= kLastCandidateGroup) return Service::Instance->GetCandidateDefenders(candidateGroup);
        usersFinished = true;
        if (botIDs.empty()) return NoMoreMatches(silent);
        botTurn = true;
        id = GetCandidateID(false);
    }
    if (id == kNoCandidate) return NoMoreMatches(silent);
    // The id stays on its stack here, so the curtain's way to the next land does not lose a
    // candidate.
    if (!silent) return Loading::FindMatch();
    Service::Instance->GetNextCandidateDefender(userLandActionID, GetCandidateID(true), SelectedLandID());
}

void Attack::CheckCandidates() {
    const int id = GetCandidateID(true);
    // Unlike GoToNextCandidate, this asks for the current group without advancing, so a cleared
    // search begins with group 0.
    if (id == kGroupExhausted) return Service::Instance->GetCandidateDefenders(candidateGroup);
    if (id == kNoCandidate) return NoMoreMatches(true);
    Service::Instance->GetNextCandidateDefender(userLandActionID, id, SelectedLandID());
}

void Attack::NoMoreMatches(bool silent) {
    if (!silent) Service::Instance->AttackerEndView(userLandActionID, SelectedLandID());
    // The exchange zeroes the sum as it is paid back, so a second call returns nothing more.
    UserData::Gold.ChangeDelta(std::exchange(unansweredViewGold, 0));
    ClearAttackData();
    DialogMessage::Show("no_opponent", "ok", "sorry", {}, MessageBoxResultBack);
    Loading::MatchFound();
    Analytics::DesingEvent("Attack:MatchMake:NotFound");
}

void Attack::OnNextCandidateDataRecieved(int actionID, const otherUser& user, const landsClass& land,
                                         const std::vector<userLandItemsClass>& items,
                                         const std::vector<itemUnlockClass>& unlocks, int bankElixir, int pathElixir,
                                         float barrelPercent) {
    // Clearing the bot's turn here, and not when the id is taken, keeps the choice stable until a
    // land arrives.
    botTurn = false;
    unansweredViewGold = 0;
    userLandActionID = actionID;
    ++currentShowingMap;
    SelectedLandToAttack = std::make_shared<attackData>(user, land, items, unlocks, ViewSource::MatchMake, bankElixir,
                                                        pathElixir, barrelPercent, false, std::vector<int>{});
    Loading::LoadScene("DefenseEditor");
    Analytics::DesingEvent("Attack:MatchMake:Difference",
                           static_cast<float>(std::abs(UserData::GetPlayerCups() - user.cups)));
}

}  // namespace zorvers
