#include "rewards/dialog_show_reward.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogShowReward::Show(PlayerData, int, RewardSource) {}
void DialogShowReward::Show(const itemsClass&, RewardSource) {}
void DialogShowReward::Show(const itemsClass&, int) {}
void DialogShowReward::Show(Hero, Ref<Object>, RewardSource) {}
void DialogShowReward::Show(int, int, const itemsClass*) {}

}  // namespace zorvers
