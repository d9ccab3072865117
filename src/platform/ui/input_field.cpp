/*
 * Keeps one line of typed text, filters what enters it and mirrors it to the drawn text, the
 * placeholder and the caret. All fields share one focus, and only its holder acts on the frame's
 * keystrokes. Typing, erasing and outside calls go through SetText, so the same filter and limit
 * apply to them. However the focus is lost, Unfocus hides the caret and reports the end of the
 * edit.
 */
#include "platform/ui/input_field.h"

#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace zorvers {
namespace {

EntityId focused;

}  // namespace

void InputField::SetText(const std::string& value) {
    std::u32string codes = DecodeUtf8(value);
    std::erase_if(codes, [&](char32_t code) { return code < U' ' || (digitsOnly && (code < U'0' || code > U'9')); });
    // Counted after the filter: with digitsOnly and a limit of 3, "a12b34" becomes "1234" and then
    // "123".
    if (characterLimit > 0 && std::ssize(codes) > characterLimit) codes.resize(characterLimit);
    const std::string accepted = EncodeUtf8(codes);
    // Stored before the event, so a handler that sets the same value again ends here.
    if (std::exchange(text, accepted) == accepted) return;
    Show();
    onValueChanged(accepted);
}

bool InputField::HasFocus() const { return focused == Id(); }

void InputField::Focus() {
    // Noted even if the field already has the focus, or OnUpdate would take this press for one
    // elsewhere and unfocus.
    focusedInFrame = Time::FrameCount();
    if (HasFocus() || !IsRunning()) return;
    // Must come before the focus moves, since Unfocus does nothing for a field without it, and
    // also before text entry is switched on, which Unfocus switches off.
    if (auto* other = static_cast<InputField*>(Lookup(focused))) other->Unfocus();
    focused = Id();
    Input::SetEnteringText(true);
    Show();
}

void InputField::Unfocus() {
    if (!HasFocus()) return;
    focused = {};
    Input::SetEnteringText(false);
    if (caret) caret->SetActive(false);
    onEndEdit(std::string{text});
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::OnUpdate() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        if (!HasFocus()) break;
        if (!stroke.key) {
            SetText(text + stroke.text);
        } else if (stroke.key == Key::Backspace && !text.empty()) {
            // Erases a whole code point, since cutting one byte could leave broken UTF-8.
            const std::u32string codes = DecodeUtf8(text);
            SetText(EncodeUtf8(codes.substr(0, codes.size() - 1)));
        } else if (stroke.key == Key::Escape) {
            Unfocus();
        } else if (stroke.key == Key::Enter || stroke.key == Key::KeypadEnter) {
            Unfocus();
            onSubmit(std::string{text});
        }
    }
    if (Input::PointerDown() && focusedInFrame != Time::FrameCount()) Unfocus();
    if (HasFocus()) PlaceCaret();
}

void InputField::Show() {
    if (display) display->SetText(shape ? shape(text) : text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (caret && !HasFocus()) caret->SetActive(false);
}

void InputField::PlaceCaret() {
    if (!caret || !display) return;
    const Rect ink = display->InkArea();
    // A text that had to be reordered grows to the left.
    const float end = display->GetText() == text ? ink.max.x : ink.min.x;
    caret->SetPosition(display->Owner().ToWorld({end, ink.Center().y, 0}));
    caret->SetActive(Repeat(Time::RealNow(), 1) < 0.6f);
}

}  // namespace zorvers
