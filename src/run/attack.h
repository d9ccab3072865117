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

/// The attack in progress, the search for an opponent, and the server's attack parameters.
class Attack : public Component {
public:
    static inline Ref<Attack> instance;
    static inline int piggyCapacity = 0;
    /// The share of a land's elixir that reaching its bank earns.
    static inline int BankElixirPercent = 0;
    static inline int KeysCapacity = 0;
    /// Gems for one key.
    static inline int KeyPrice = 0;
    static inline int KeyProduction = 0;
    /// The health that the next run starts with.
    static inline int PlayerCurrentHealth = 0;
    static inline int TimeDamageInterval = 1;
    /// The share of the maximum health that a fall costs.
    static inline float DeadzoneDamageMultiplier = 0;

    /// The land being viewed or attacked, or null.
    std::shared_ptr<attackData> SelectedLandToAttack;
    /// The server's id of the latest view or attack.
    int userLandActionID = -1;
    int SingleLevelCode = 0;
    /// Won in the last attack and not yet shown by the HUD.
    int GainedCups = 0;
    int GainedStars = 0;
    /// The ghost guide was bought for this land.
    bool ShowGhost = false;

    static int GetWinCups(int opponentCups);
    static int GetLoseCups(int opponentCups);
    static int GetBonusGold(int opponentLevel);
    static int GetRetryGold();
    static void SetSingleLevelCode(int level);

    void Init(float retryBaseValue, int pathInterval, int pathDistance, int piggyGems, int eloRangeValue,
              float deadzoneDamage, int timeDamageInterval, int keyProduction, int keysCapacity, int keyPrice,
              const std::vector<float>& starThresholds, int bankElixirPercent);

    void CheckCandidates();
    void GoToNextCandidate(bool silent);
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
    void AttackCandidate();
    void AttackStart();
    void EndView();
    void ClearAttackData();
    void AttackSingleMode();
    void RetryAttackCandidate(bool withGuide);
};

}  // namespace zorvers
