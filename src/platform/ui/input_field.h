#pragma once

#include "platform/ui/control.h"

namespace zorvers {

class Text;

/// One line of typed text. While it has the focus the game sees no keys.
class InputField : public Control {
public:
    Event<const std::string&> onValueChanged;
    /// When the focus leaves, for whatever reason.
    Event<const std::string&> onEndEdit;
    /// After onEndEdit, when Enter ended it.
    Event<const std::string&> onSubmit;

    Ref<Text> display;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    Ref<Object> caret;
    /// In code points; 0 for no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    /// Turns the typed text into what is drawn. The value itself stays as it was typed.
    std::function<std::string(const std::string&)> shape;

    InputField() { sinksWhenPressed = false; }

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    bool HasFocus() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { Unfocus(); }
    void OnUpdate() override;

private:
    void Show();
    void PlaceCaret();

    std::string text;
    std::int64_t focusedInFrame = 0;
};

}  // namespace zorvers
