#pragma once

#include <functional>
#include <string>

#include "core/data/enums.h"
#include "core/ui/dialog_base.h"
#include "platform/base/math.h"

namespace zorvers {

class LocalizeText;
class Sprite;
class Text;

/// Sells missing gold for gems.
class DialogPayGem : public DialogBase {
public:
    static inline Ref<DialogPayGem> instance;

    Ref<LocalizeText> Title, Message;
    Ref<Image> Icon;
    Ref<Text> missingText, buttonText;
    Ref<Object> trDialog, trTitlebar, trMessages, trButtons;
    Insets Border;
    float Spacing = 0;

    /// `onFinished` learns whether the player paid; closing the prompt tells it nothing. Only gold is for sale: any
    /// other `type` is a lack of gems. `title` and `icon` may be empty.
    static void Show(const std::string& message, const std::string& title, const Sprite& icon,
                     std::function<void(bool)> onFinished, int amount, ShopItemType type);
    static bool IsShow() { return instance && instance->Initialized; }

    /// 0 pays.
    void Clicked(int result);
    void Hide();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void Fill(const std::string& message, const std::string& title, const Sprite& icon);
    void FitToMessage();
    bool CanPay() const;
    void Pay() const;

    bool Initialized = false, InHiding = false;
    int amount = 0, requierdGem = 0;
    ShopItemType type = ShopItemType::Gold;
    std::function<void(bool)> onFinish;
};

}  // namespace zorvers
