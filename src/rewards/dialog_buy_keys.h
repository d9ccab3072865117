#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

class Text;

/// Offers a full set of keys for gems, or an attack without one.
class DialogBuyKeys : public DialogBase {
public:
    static inline Ref<DialogBuyKeys> instance;

    Ref<Text> AmountResource, ButtonText;
    Ref<Object> ConnectionIndicator;

    static void Show(bool multiplayerAttack);
    /// The server has sold the keys.
    static void Bought() { instance->OnButtonAttackAnyway(); }
    static void SingleBought();

    void _Show();
    void OnButtonBuy();
    void OnButtonAttackAnyway();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    bool priceAvailable = false, multiplayerAttack = true;
    int price = 0;
    float askedAt = 0;
};

}  // namespace zorvers
