/*
 * Declares the sheet that follows an attack. The run opens it through Fail or ReachedBank, and the
 * server's answer comes in separately through Finish, so the private state may be filled in either
 * order. The layout sets the public references and binds the buttons to the OnClick methods.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/records.h"
#include "platform/scene/object.h"

namespace zorvers {

class Button;
class ClipPlayer;
class LocalizeText;
class ParticleSystem;
class Text;

/// The result of an attack: its stars and gains, the retries, and the row of stars that earns a chest.
class DialogFinishAttack : public Component {
public:
    // The static entry points follow it unchecked, so the dialog must have been created before an
    // attack can end.
    static inline Ref<DialogFinishAttack> instance;
    /// The server's result has arrived.
    static inline bool recieved = false;

    Ref<Object> sheet, HeaderHolder, StarsHolder, GainedResourcesHolder;
    Ref<LocalizeText> AttackStateTxt, GoldTxt, CupTxt, ChestNameTxt;
    Ref<Text> SuccessRateTxt, ElixirTxt, KeysTxt;
    std::vector<Ref<ClipPlayer>> Stars, ChestStars;
    Ref<Object> ChestHolder, ChestStarsHolder, ChestInfoHolder, ChestModelHolder, NoKeysHolder;
    Ref<Object> KeysHolder, KeyBaseHolder, ButtonsHolder, LostConnectionHolder, FriendlyTxtGO;
    /// Each has a CanvasGroup.
    Ref<Button> CancleButton, BackButton, RetryButton, OpenChestButton, DoneButton;
    Ref<LocalizeText> CancleButtonText, RetryButtonText, GuideText;
    Ref<Object> RetryButtonTextRect, retryCaption, GuideHolder, GhostButtonGO;
    Ref<Text> GhostButtonReqText;
    Ref<ParticleSystem> confetti;

    static void Fail();
    static void ReachedBank();
    static void Finish(int cups, int gold, const std::string& chest,
                       const std::optional<chestContentClass>& chestContent, int stars, int currentStars,
                       bool reachedBank, int overallStars, bool friendlyAttack);
    // Leaves the cups where FillGains reads them, so it has to run before Fail for the sheet to
    // show them.
    static void OnAttackerDeathRecieved(int lostCups) { instance->cups = lostCups; }

    void _Show();
    void _Hide();
    void OnClickBackToCastle();
    void OnClickCancleButton();
    void OnClickDone();
    void OnClickOpenChest();
    void OnClickRetry();
    void OnGuidedRetryClicked();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;

    bool IsFriendly() const;
    void ClearSheet();
    void FillFriendly();
    void FillPrices();
    void FillGains();
    void ShowKeys() const;
    void ShowButtons();
    // Called after the usual buttons are faded in, and takes away those a lesson doesn't allow.
    void ApplyTutorialToButtons();
    void OfferGuide();
    Routine Count(Ref<Text> text, int target, std::string suffix);
    // Static and with its slots passed by value, so it serves both the result stars and the chest
    // row.
    static Routine LightStars(std::vector<Ref<ClipPlayer>> slots, int lit, int wanted, float pause, float speed);

    void TurnToChestRow();
    Routine FillChestRow();
    void MakeChest(ChestType type);

    void MessageBoxResultPayGem(bool paid);
    void BuyGuide();
    void Retry();

    // Never null once _Show has run: an empty record takes the place of a missing land.
    std::shared_ptr<attackData> selectedLand;
    // Copied from selectedLand in _Show; IsFriendly depends on it.
    ViewSource currentSource = ViewSource::None;
    // Set by ReachedBank and again by Finish; it decides whether the sheet ends with Done or with
    // cancel and retry.
    bool reachedBank = false;
    // existChestStars are those in the chest row before this run, and gainedStars come on top of
    // them.
    int gainedStars = 0, existChestStars = 0, cups = 0, golds = 0, requiredGold = 0, requiredGem = 0;
    // Not always a chest: "no_keys" tells that the row is full but no key is left.
    std::string chestType;
    /// Until the chest opening takes it over.
    std::optional<chestContentClass> chestContent;
    // Null until MakeChest, which is how OnClickOpenChest knows that there is nothing to open.
    Ref<Object> chestModelGO;
    std::deque<Ref<Object>> deadBodeis;
};

}  // namespace zorvers
