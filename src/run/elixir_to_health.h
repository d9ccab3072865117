#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

class Button;

/// The dialog before an attack, where elixir buys health.
class ElixirToHealth : public DialogBase {
public:
    static inline Ref<ElixirToHealth> Instance;

    Ref<Button> SingleAttackButtonGO;
    Ref<Button> PlusButton;
    Ref<Object> HealthHolder;

    /// `buttonSet` is 1 for an online attack, 2 for a shared code, 3 for a single level and 4 for a revenge.
    static void Show(int buttonSet);

    void ShowOnRevenge(int notifID, int revengeeLandID);
    void ShowOnFriendlyAttack(int code);
    void Hide();
    void ConnectionIndicatorState(bool shown);
    void SingleAttackButtonEnable(bool usable);
    void SetHealthProgress(int health, int maxHealth);
    void SetMaxHealthProgress(int maxHealth, int level);
    void ExchangeHealthOnRecived(int elixir, int health);
    void OnClickExchangeHealth();
    void OnClickSingleAttack();
};

}  // namespace zorvers
