#pragma once

#include "core/data/convertor.h"
#include "core/ui/dialog_base.h"
#include "platform/render/sprite.h"
#include "rules/formulas.h"

namespace zorvers {

class Animator;
class Button;
class LocalizeText;

/// The dialog before an attack, where elixir buys health. Exchanges count at once and are sent together on leaving.
class ElixirToHealth : public DialogBase {
public:
    enum ButtonSet { kOnline = 1, kSharedCode, kSingleLevel, kRevenge };

    static inline Ref<ElixirToHealth> Instance;

    Ref<Object> HealthHolder, HealthIconTransform, Elixir, ConnectingIndicator;
    Ref<Button> OnlineAttackButtonGO, CodeAttackButtonGO, SingleAttackButtonGO, RevengeButtonGO, PlusButton;
    /// The online button's caption.
    Ref<LocalizeText> OnlineAttackLabel;
    Ref<LocalizeText> ElixirChangeCount, InfoText;
    /// What one exchange takes and gives.
    Ref<Text> txtCost, txtStep;
    Ref<Image> ExchangeButtonImg;
    Sprite ExchangeButtonNormalSprite, ExchangeButtonDisableSprite;
    Ref<Animator> InfoHolderAnimator;
    Ref<Slider> sliderHealth, bottleSlider, sliderElixir;
    Ref<Text> txtHealth, txtElixir;

    /// Takes a ButtonSet.
    static void Show(int buttonSet);
    void ShowOnRevenge(int notificationID, int landID);
    void ShowOnFriendlyAttack(int landCode);
    void Hide();
    void ConnectionIndicatorState(bool shown);

    void SetHealthProgress(int health, int maxHealth);
    void SetMaxHealthProgress(int maxHealth, int level);
    void SetElixirProgress(int elixir, int maxElixir);
    void ExchangeHealthOnRecived(int elixir, int health);

    /// Says why not, if the health is less than one exchange buys.
    bool CanAttack() const;
    /// Whoever starts an attack calls this first, or the server would start it with the old health.
    void SendPendingExchange();

    void OnClickExchangeHealth();
    void OnClickOnlineAttack();
    void OnClickCodeAttack();
    void OnClickSingleAttack();
    void OnClickRevenge();
    void OnClickShowInfo();

    /// For the tutorial.
    void SingleAttackButtonEnable(bool usable);
    void SetOnlineAttack();

    /// Steps of health bought here that the server has not yet been told of; it hears of them when the dialog closes
    /// or an attack starts.
    int UnsentExchanges() const { return requestHealthCount; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void Reset();
    void SetExchangeHealthPattern(int level);
    void ShowHealth(int health);
    void UpdateData(int elixir, int health);
    rules::HealthRefill NextRefill() const;
    void SetInfoShown(bool shown);
    void RemoveOwnCanvas();

    Convertor healthConvertor{IncType::VALUEwithMAX, 0, 1000, 0}, bottleConvertor{IncType::VALUE, 0, 1000, 0},
        elixirConvertor{IncType::VALUE, 0, 1000, 0};
    int playerHealth = 0, healthMax = 0, healthIncreaseStep = 0, elixirCost = 0;
    int exchangePercent = 0, exchangeFactor = 0;
    /// Exchanges made here and not yet sent.
    int requestHealthCount = 0;
    int notifID = 0, revengeeLandID = 0, code = 0;
    bool revenge = false, friendly = false, showInfo = false;
};

void BuildElixirToHealth();

}  // namespace zorvers
