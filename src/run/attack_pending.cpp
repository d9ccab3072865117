/*
 * Gives a set of Attack's members empty bodies, so that calling them changes no state, sends no
 * request and loads no scene. Those that return an amount give 0. Many of them also have working
 * bodies in attack.cpp and attack_matchmaking.cpp, and a program may hold only one definition of a
 * function that is not inline.
 */
#include "platform/scene/engine.h"
#include "run/attack.h"

namespace zorvers {

namespace {
// StarsThresholds and the two path sampling values are not listed; the empty Init does not set
// them either.
const ResetAtLaunch statics{Attack::piggyCapacity,      Attack::BankElixirPercent,       Attack::KeysCapacity,
                            Attack::KeyPrice,           Attack::KeyProduction,           Attack::PlayerCurrentHealth,
                            Attack::TimeDamageInterval, Attack::DeadzoneDamageMultiplier};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
int Attack::GetRetryGold() { return {}; }
void Attack::SetSingleLevelCode(int) {}
// The arguments are dropped, so a call leaves every parameter as it was: TimeDamageInterval, for
// one, keeps its initial 1.
void Attack::Init(float, int, int, int, int, float, int, int, int, int, const std::vector<float>&, int) {}
void Attack::CheckCandidates() {}
void Attack::GoToNextCandidate(bool) {}
void Attack::OnCandidateDefendersRecieved(const std::optional<std::vector<int>>&,
                                          const std::optional<std::vector<int>>&, int) {}
// The land is not stored, so SelectedLandToAttack stays as it was.
void Attack::OnNextCandidateDataRecieved(int, const otherUser&, const landsClass&,
                                         const std::vector<userLandItemsClass>&, const std::vector<itemUnlockClass>&,
                                         int, int, float) {}
void Attack::OnRevengeeDataRecieved(int, const otherUser&, const landsClass&, const std::vector<userLandItemsClass>&,
                                    const std::vector<itemUnlockClass>&, ViewSource, int, int, float) {}
void Attack::OnSingleLevelDataRecieved(const otherUser&, const landsClass&, const std::vector<userLandItemsClass>&,
                                       const std::vector<itemUnlockClass>&, int, int, float) {}
void Attack::AttackSingleMode() {}
void Attack::RetryAttackCandidate(bool) {}
void Attack::ViewCandidate() {}
void Attack::ShowRevengeeLand() {}
void Attack::AttackCandidate() {}
void Attack::AttackStart() {}
void Attack::EndView() {}
void Attack::ClearAttackData() {}
// Empty braces value-initialise the int, which gives 0.
int Attack::GetWinCups(int) { return {}; }
int Attack::GetLoseCups(int) { return {}; }
int Attack::GetBonusGold(int) { return {}; }

}  // namespace zorvers
