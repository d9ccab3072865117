/*
 * Declares the card of a trap as a single instance, reached through static functions that forward
 * to it. Show, Hide and SetXpProgress use the instance untested, so it must have been created;
 * ActiveInHierarchy may be asked at any time. The layout code fills in the public references,
 * while the private fields hold the trap on show and what its next upgrade takes.
 */
#pragma once

#include "core/data/convertor.h"
#include "core/data/records.h"
#include "core/ui/holders.h"
#include "rewards/reward_card.h"

namespace zorvers {

class Button;

/// The card of one trap, with its upgrade.
class DialogUnlock : public Component {
public:
    static inline Ref<DialogUnlock> instance;

    Ref<Object> panel;
    Ref<LocalizeText> txtTrapName, TxtTrapLevel, txtInfo, txtRarity, txtKind, txtType, ItemCards;
    Ref<Text> CurrentGem, CurrentGold, BuildPrice, UpgradePrice, txtXP, txtLevel, txtMainXP;
    /// Far from the scene, where a camera of its own films the trap for `modelRenderer`.
    Ref<Object> studio, studioCamera, TrapModelHolder;
    Ref<Image> modelRenderer, imgRarity;
    CardMeter meter;
    // `goUpgrade` holds the button together with `XpGroup`. The first is hidden for a trap that is
    // not owned, the second until an upgrade can be had.
    Ref<Object> goUpgrade, XpGroup, CloseBtn, GemPlus, GoldPlus, Xp;
    Ref<Button> BtnUpgrade;
    ItemParameter DamageParameter, SpeedParameter, RangeParameter, HitPointParameter, AttackTypeParameter;

    static void Show(const itemsClass& item, bool isUnlocked) { Show(item, isUnlocked, {}); }
    /// The experience of an upgrade flies from `cardPosition`.
    static void Show(const itemsClass& item, bool isUnlocked, Ref<Object> cardPosition);
    static void Hide() { instance->_Hide(); }
    static bool ActiveInHierarchy() { return instance && instance->Owner().ActiveInTree(); }
    static void SetXpProgress(int xp, int level, int maxProgress);

    void _Hide();
    void OnButtonUpgrade();
    void OnGoldPlus();
    void OnGemPlus();
    void OnLevelClick();
    void MessageBoxResultPayGem(bool success);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void _Show();
    void Reset();
    void ShowFunds();
    void ShowProgress(const itemUnlockClass& owned);
    void ShowValues(int level);
    void GenerateLevelVisual(int variant);
    bool PayForUpgrade(int price);
    void Close();
    void GuideTutorialTap();
    void InLearningStatus();

    // These limits last only until the first SetXpProgress, which Reset calls at each opening.
    Convertor XpConvertor{IncType::VALUEwithMAX, 0, 1000, 0};
    // A copy, so the caller's record need not outlive the card.
    itemsClass item;
    Ref<Object> cardPosition;
    bool isUnlocked = false, upgradeAvailable = false;
    // Both are for the next level. At the last level the cost is 0 and `requiredCards` is not
    // updated.
    int upgradeCost = 0, requiredCards = 0;
};

}  // namespace zorvers
