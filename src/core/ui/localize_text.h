#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ui/fa.h"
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
    /// For what a player wrote, in any script and any language, such as names and chat: shown as it is, never
    /// translated. Switches markup off.
    void SetKeepValueText(std::string_view value);

    /// Whether it shows what a player wrote, which may be any word at all.
    bool ShowsWrittenText() const { return writer == Fa::Writer::Player && ShowsOwnText(); }
    /// The key that it shows, if it shows one.
    const std::string& Key() const { return lastKey; }
    /// Translates the last key again. Texts that outlive their scene need this after a change of language.
    void Retranslate();

    /// `value` shaped, broken into lines that fit the rectangle in reading order, and each line in drawing order.
    std::string Adjust(std::string_view value, Fa::Writer writer) const;

protected:
    void OnRewrap() override;

private:
    void Show(std::string_view value, std::optional<Fa::Writer> shaping);
    void ShowWrapped();
    /// One paragraph broken into lines that each fit, as full as they can be from its start, in drawing order.
    std::u32string Wrapped(const Fa::Paragraph& paragraph) const;
    bool FitsOneLine(std::u32string_view line) const;
    /// False once somebody has called SetText directly.
    bool ShowsOwnText() const { return GetText() == shown; }

    std::string lastKey, source, shown;
    /// How `source` is shaped; none while it is shown as it is.
    std::optional<Fa::Writer> writer;
};

}  // namespace zorvers
