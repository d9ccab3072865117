#pragma once

#include <array>
#include <string>
#include <vector>

#include "rewards/chest_award_item.h"
#include "rewards/quick_taps.h"
#include "rewards/reward_card.h"

namespace zorvers {

class Animator;
class Button;
class ParticleSystem;

/// The opening of one chest, reward by reward. Nothing is credited until it closes.
class DialogOpenChest : public RewardCard {
public:
    static inline Ref<DialogOpenChest> instance;

    Ref<Object> ChestHolder, ParticlesHolder, AwardTransform;
    /// Holds the hint that a tap closes it, which is true only in the castle.
    Ref<Object> castleOnly;
    Ref<Image> BlackBG;
    /// The count of rewards left, before and after the one on show.
    Ref<Text> CatagoryLeftCurrentText, CatagoryLeftLastText;
    Ref<Button> MainButton, SkipAllButton;
    Ref<LocalizeText> MainButtonText;
    /// By ItemRarity and by ChestType.
    std::vector<Ref<ParticleSystem>> RarityParticles, ChestsParticles;
    Ref<ParticleSystem> CardInfoParticle, CardJumpParticle, CardShowParticle;
    Ref<Animator> myAnimator;

    /// Opens it in the castle; the contents follow through Init. A name that is no chest reloads the castle.
    static void Show(const std::string& chestType);
    /// Opens it after an attack, taking over the result's chest.
    static void Show(const std::string& chestType, Object& model, Vec3 localPosition, Vec3 localScale,
                     Ref<Animator> animator);
    /// Contents that find no open chest are credited unseen.
    static void Init(int categories, int gold, int gem, const std::vector<itemUnlockClass>& cards);
    static Ref<Object> OpenChestGO() { return instance->Owner(); }
    /// Moves the tile of the tutorial's trap onto the curtain. None when the chest held no such card.
    static Ref<Object> RewardCardInTutorial();

    void OnClickChangeReward();
    void OnClickAllSkip();
    void OnCkickBackToCastle();

    std::vector<NamedOperation> Operations() override;
    /// Ahead of the castle, which it keeps covered.
    int UpdateOrder() const override { return -20; }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    void _Show();
    void Reset();
    void SetChest(Object& model, Ref<Animator> animator);
    void init(int categories);
    void CatagoryLeft();
    void Advance();
    void Finish();
    void Hide();
    void _Hide();
    void SaveAwards();
    void DelayBeforeShowWitchTutorial();

    void SetReward();
    void SetCardReward(const ChestReward& reward);
    void ProgressSetValue();
    void RaritySFX();
    void CardParticle(int state);
    Routine ChestOpeningTrigger();
    void PlayParticle(int state);
    void GainedRewards();
    void ShowMainButton();

    std::string chestType, noneRarityClipName;
    Ref<Object> cloneChestChild;
    Ref<Animator> chestAnimator;
    bool insideTheCastle = true;
    int gold = 0, gem = 0;
    std::vector<itemUnlockClass> cards;
    std::vector<ChestReward> Rewards;
    int categoryLeft = 0, storeCatagotry = 0;
    /// The rewards revealed so far, the one on show included.
    int counter = 0;
    int rewardDeltaValue = 0, particleIndex = 0;
    /// From Init until the contents are credited.
    bool filled = false;
    bool finished = false, rewardShown = false, particlePlayed = false, skipped = false, skippableHide = false;
    Vec3 particleLastPosition, particleLastScale;
    QuickTaps skipTouchCount;
};

}  // namespace zorvers
