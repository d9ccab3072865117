#pragma once

#include <array>

#include "rewards/quick_taps.h"
#include "rewards/reward_card.h"

namespace zorvers {

class Animator;
class ParticleSystem;

/// Plays the level-up of a card that has just been paid for, and applies it.
class DialogCardUpgrade : public Component {
public:
    /// The damage and the hit points.
    static constexpr int kValues = 2;

    static inline Ref<DialogCardUpgrade> instance;

    Ref<Image> BackgroundImg, CardFront, cardFrame;
    Ref<LocalizeText> TxtItemName, TxtLevel;
    CardMeter meter;
    Ref<Object> FullUpgradeText;
    /// Each has a CanvasGroup.
    std::array<Ref<Object>, kValues> ParametersGO;
    std::array<Ref<Text>, kValues> Parameters;
    Ref<ParticleSystem> ProgressParticle, CardUpgradedParticle;
    Ref<Animator> myAnimator;

    /// In the castle the experience flies from `cardPosition`.
    static void Show(const itemsClass& item, Ref<Object> cardPosition);

    void OnClicked();
    std::vector<NamedOperation> Operations() override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void _Show();
    void Reset();
    void StartUpgrading();
    void StartUpgradingInvoke();
    void ShowCardCount() const;
    void _SetParametrs(int index);
    Routine CountUp(int index);
    void ShowValue(int index, int value) const;
    void Celebrate() const;
    void _Upgraded();
    void OnClickAllSkip();
    void _Hide();
    void ReturnToCastle() const;
    void ReturnToEditor() const;
    bool ReachesLastLevel() const;

    itemsClass item;
    Ref<Object> cardPosition;
    /// The level before the upgrade.
    int itemUnlockLevel = 0;
    int playerCards = 0, requiredCards = 0, rewardXP = 0;
    std::array<int, kValues> currentValues{}, newValues{};
    bool startUpgrade = false;
    QuickTaps skipTouchCount;
};

}  // namespace zorvers
