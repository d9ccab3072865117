#pragma once

#include <optional>
#include <string_view>

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;
class LocalizeText;

/// The panel over an opponent's land before the attack: what is at stake, a countdown, and attack, next, report and
/// back.
class ViewDefenseUI : public Component {
public:
    static constexpr int countDownTime = 30;

    Ref<Image> otherPlayerLeague;
    Ref<LocalizeText> otherPlayerLeagueName, otherPlayerName, otherPlayerLevel;
    Ref<LocalizeText> LandRate, LandTime;
    Ref<LocalizeText> BonusGold, TxtElixir, MaxCup, LoseCup;
    Ref<Image> BonusGoldIcon, ElixirIcon, MaxCupIcon;
    Ref<LocalizeText> attackButtonText, attackButtonGold;
    /// Only matchmaking has a next land.
    Ref<LocalizeText> nextButtonGold;
    Ref<Object> ReportButton, NextButton, BackToCastleButton, AttackButton;
    Ref<Object> LoseCupHolder;
    Ref<LocalizeText> Timer;

    void Init(const attackData& land, ViewSource source);
    void OnAttackButton();
    void OnNextDefenseButton();
    void OnReportButton();
    void OnBackToCastleButton();
    /// Makes the attack free, and the only choice.
    void SetTutorial();

private:
    void OnUpdate() override;
    void ShowStakes(const attackData& land);
    void SetAttackButtonVisual();
    static bool GoldCheck(int price);
    /// Offers the gold that is missing for gems, and presses the button again once it is bought.
    void OfferMissingGold(int price, void (ViewDefenseUI::*button)());
    void StartAttack();
    void TutorialOnAttackButton();
    void MessageBoxResultReport(int button);

    int userLandID = 0, ownerLevel = 0;
    int requiredGoldAttack = 0, requiredGoldNextDefense = 0;
    bool warningState = false, countingDown = false;
    double timeLeft = -1;
    ViewSource viewSource = ViewSource::None;
    /// Reached by share code or from the leaderboard: nothing is at stake.
    bool friendlyMatch = false;
    bool reported = false, freeAttack = false;
};

/// The column of cards in the top left corner that every view of a land has.
struct LandCards {
    Object& column;
    Image& league;
    LocalizeText &title, &leagueName, &level;
    /// Rows for the land's figures, and for what a win brings.
    Object &facts, &stakes;
};
LandCards BuildLandCards(Object& canvas);
void AddStake(Object& row, std::string_view sprite, Ref<LocalizeText>& text, Ref<Image>& icon);
/// Without an amount, `blank` beside a grey icon.
void ShowStake(LocalizeText& text, Image& icon, std::optional<int> amount, const char* blank = "_");

/// Fills `canvas` with a panel; with a next button for matchmaking.
ViewDefenseUI& BuildViewDefenseUI(Object& canvas, bool matchmaking);

}  // namespace zorvers
