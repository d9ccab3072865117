#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// How another player's land is built: for viewing, or (`None`) for the run.
enum class AttackType { None, Normal, Revenge, Single };

/// The attack in progress, the search for an opponent, and the server's attack parameters. It outlives the scenes.
class Attack : public Component {
public:
    /// What GetCandidateID gives when this group has no user left, and when nobody is left at all.
    static constexpr int kGroupExhausted = -1, kNoCandidate = -100;

    static inline Ref<Attack> instance;
    static inline int piggyCapacity = 0;
    /// Seconds between two hits once the time is over.
    static inline int TimeDamageInterval = 1;
    /// The share of the maximum health that a fall costs.
    static inline float DeadzoneDamageMultiplier = 0;
    /// Seconds and world units between two barrels of a validated path.
    static inline int PathSamplingInterval = 1, PathSamplingDistance = 0;
    static inline int KeyProduction = 0, KeysCapacity = 0;
    /// Gems for one key.
    static inline int KeyPrice = 0;
    static inline std::vector<float> StarsThresholds;
    /// The share of a land's elixir that reaching its bank earns.
    static inline int BankElixirPercent = 0;
    /// The health that the next run starts with.
    static inline int PlayerCurrentHealth = 0;

    /// The land being viewed or attacked, or null.
    std::shared_ptr<attackData> SelectedLandToAttack;
    /// The server's id of the latest view or attack.
    int userLandActionID = -1;
    /// The ghost guide was bought for this land.
    bool ShowGhost = false;
    /// The failed tries on this land.
    int RetryCount = 0;
    int SingleLevelCode = 0;
    /// Earned on a land and not yet shown in the castle, which sets them back to 0.
    int GainedCups = 0, GainedStars = 0, CollectedDeads = 0, PiggyGem = 0;
    int currentProgressStars = 0, currentProgressDeads = 0;

    static int GetWinCups(int opponentCups) { return instance->CalculateWinnerCups(opponentCups); }
    static int GetLoseCups(int opponentCups) { return instance->CalculateLooserCups(opponentCups); }
    static int GetBonusGold(int opponentLevel);
    static int GetRetryGold() { return instance->CalculateRetryGold(); }
    /// The seconds that a run on the selected land may take.
    static int GetMaximumTime();
    static void SetSingleLevelCode(int level) { instance->SingleLevelCode = level; }

    void Init(float retryBaseValue, int pathInterval, int pathDistance, int piggyGems, int eloRangeValue,
              float deadzoneDamage, int timeDamageInterval, int keyProduction, int keysCapacity, int keyPrice,
              const std::vector<float>& starThresholds, int bankElixirPercent);
    /// Forgets the search.
    void ClearAttackData();
    /// Forgets the land.
    void Reset();

    void CheckCandidates();
    /// Not `silent`: by way of the matchmaking curtain.
    void GoToNextCandidate(bool silent);
    /// The gold that a screen has taken for the next land. The server takes it only for a land that it delivers, so a
    /// search that ends with none gives it back.
    void PaidForNextLand(int gold) { unansweredViewGold = gold; }
    /// A user's id or a bot land's; `moveFurther` takes it off its stack.
    int GetCandidateID(bool moveFurther);
    void OnCandidateDefendersRecieved(const std::optional<std::vector<int>>& candidateIDs,
                                      const std::optional<std::vector<int>>& botLandIDs, int interval);
    void OnNextCandidateDataRecieved(int actionID, const otherUser& user, const landsClass& land,
                                     const std::vector<userLandItemsClass>& items,
                                     const std::vector<itemUnlockClass>& unlocks, int bankElixir, int pathElixir,
                                     float barrelPercent);
    void OnRevengeeDataRecieved(int actionID, const otherUser& user, const landsClass& land,
                                const std::vector<userLandItemsClass>& items,
                                const std::vector<itemUnlockClass>& unlocks, ViewSource source, int bankElixir,
                                int pathElixir, float barrelPercent);
    void OnSingleLevelDataRecieved(const otherUser& user, const landsClass& land,
                                   const std::vector<userLandItemsClass>& items,
                                   const std::vector<itemUnlockClass>& unlocks, int bankElixir, int pathElixir,
                                   float barrelPercent);

    void ViewCandidate();
    void ShowRevengeeLand();
    void EndView();
    void AttackCandidate();
    void AttackSingleMode();
    void AttackStart();
    void RetryAttackCandidate(bool withGuide);

private:
    static constexpr int kNoBotInterval = 10000;

    void OnCreate() override;
    int CalculateWinnerCups(int opponentCups) const;
    int CalculateLooserCups(int opponentCups) const;
    int CalculateRetryGold() const;
    /// -1 without a land.
    int SelectedLandID() const;
    void NoMoreMatches(bool silent);

    float retryBase = 1;
    int eloRange = 1;
    /// Stacks, taken from the back.
    std::vector<int> userIDs, botIDs;
    int botInterval = kNoBotInterval;
    bool botTurn = false, usersFinished = false;
    /// The lands shown since the launch.
    int currentShowingMap = 0;
    int candidateGroup = 0;
    int unansweredViewGold = 0;
};

}  // namespace zorvers
