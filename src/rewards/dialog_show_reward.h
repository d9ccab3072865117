#pragma once

#include <optional>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "rewards/reward_card.h"

namespace zorvers {

class Animator;
class Director;
class ParticleSystem;

/// Where a reveal was started, and so where it returns to.
enum class RewardSource { RoadMap, Shop, PlayerRoom, Cinema, Bundle };
enum class RewardType { ItemUpgrade, ItemUnlock, Hero, Gold, Gem, Elixir };

/// The reveal of one reward that came outside a chest. It only shows: the caller credits cards before opening it, and
/// gold, gems and elixir afterwards.
class DialogShowReward : public RewardCard {
public:
    static inline Ref<DialogShowReward> instance;

    Ref<Image> BlackBG;
    /// On the objects that hold the card's view and the model's.
    Ref<Director> CardHolder, ItemHolder;
    Ref<Object> ItemBase;
    Ref<Animator> itemBaseAnimator;
    Ref<LocalizeText> TxtRoadmapItemName, TxtRoadmapItemRarity;
    /// For common and for rare cards. Each has a second system on its first child.
    Ref<ParticleSystem> EpicCardParticle, RareCardParticle;

    static void Show(PlayerData resource, int amount, RewardSource source);
    /// A newly unlocked trap.
    static void Show(const itemsClass& item, RewardSource source);
    /// More cards of a trap.
    static void Show(const itemsClass& item, int amount);
    /// It shows a copy of `model`.
    static void Show(Hero hero, Ref<Object> model, RewardSource source);
    /// A league bundle; `item` may be null.
    static void Show(int gem, int gold, const itemsClass* item) { instance->InitBundle(gem, gold, item); }

    /// The steps of the timelines.
    static void ProgressSetValue() { instance->_ProgressSetValue(); }
    static void PlayParticleByRarityType(bool state) { instance->_PlayParticleByRarityType(state); }
    static void UnlockItemActions() { instance->_UnlockItemActions(); }
    static void BundleAction();
    /// Closes the reveal if its last reward has been tapped away.
    static bool Finished();

    void OnClicked();
    /// Ahead of the castle, which it keeps covered.
    int UpdateOrder() const override { return -20; }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    void InitBundle(int gem, int gold, const itemsClass* gift);
    void _Show(RewardType type, RewardSource from, BundleType chain = BundleType::None);
    void ShowReward();
    void ShowCards();
    void ShowModel(Object& model, std::string_view name, Vec3 position, float yaw, float scale);
    void _ProgressSetValue();
    Routine ParameterChanger(const Convertor* counter);
    Ref<ParticleSystem> CardParticle() const;
    void _PlayParticleByRarityType(bool state) const;
    void _UnlockItemActions();
    /// False when the bundle has nothing more.
    bool NextOfBundle();
    void _Hide();
    void ReturnToSource() const;

    RewardSource source = RewardSource::Shop;
    RewardType rewardType = RewardType::Gold;
    int rewardAmount = 0;
    std::optional<itemsClass> item;
    Hero hero = Hero::Boy;
    Ref<Object> heroModel;
    BundleType bundle = BundleType::None;
    int bundleGold = 0, bundleIndex = 0;
    /// A bundle's gold is credited long before its turn comes.
    int goldAtOpening = 0;
    bool finished = false, startUnlockItemRotation = false, upgradeReached = false;
};

}  // namespace zorvers
