#pragma once

#include <string>
#include <string_view>

#include "platform/ui/text.h"

namespace zorvers {

/// The text that every screen uses. It translates keys, and shapes and wraps the right-to-left languages.
class LocalizeText : public Text {
public:
    LocalizeText();

    /// Shows the text of a key, or the key itself when there is none.
    void SetTranslateText(std::string_view key);
    /// Shows a text that is already in the player's language.
    void SetTheText(std::string_view value);
    /// For what may hold any script in any language, such as names and chat. Switches markup off.
    void SetKeepValueText(std::string_view value);

    /// The key that it shows, if it shows one.
    const std::string& Key() const { return lastKey; }
    /// Translates the last key again. Texts that outlive their scene need this after a change of language.
    void Retranslate();

    /// `shapedText` with the wrapped lines of each paragraph in reading order.
    std::string Adjust(std::string_view shapedText) const;

protected:
    void OnRewrap() override;

private:
    void Show(std::string_view value, bool shape);
    void ShowWrapped();
    /// One paragraph in visual order, broken into lines that each fit, the first holding its logical start.
    std::u32string Wrapped(std::u32string paragraph) const;
    bool FitsOneLine(std::u32string_view line) const;
    /// False once somebody has called SetText directly.
    bool ShowsOwnText() const { return GetText() == shown; }

    std::string lastKey, shaped, shown;
};

}  // namespace zorvers
