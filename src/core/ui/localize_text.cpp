#include "core/ui/localize_text.h"

#include "core/services/localization_manager.h"
#include "core/ui/fa.h"
#include "platform/base/strings.h"

namespace zorvers {

LocalizeText::LocalizeText() { font = &LocalizationManager::GetCurrentFont(); }

void LocalizeText::SetTranslateText(std::string_view key) {
    std::string ownKey{key};
    SetTheText(LocalizationManager::GetLocalizedValue(ownKey));
    lastKey = std::move(ownKey);
}

void LocalizeText::SetTheText(std::string_view value) { Show(value, LocalizationManager::RightToLeft); }

void LocalizeText::SetKeepValueText(std::string_view value) {
    markup = false;
    Show(LocalizationManager::GetLocalizedValue(value), true);
}

void LocalizeText::Retranslate() {
    if (!lastKey.empty() && ShowsOwnText()) SetTranslateText(lastKey);
}

void LocalizeText::Show(std::string_view value, bool shape) {
    lastKey.clear();
    shaped = shape ? Fa::faConvert(value) : "";
    if (shape) return ShowWrapped();
    shown = value;
    SetText(shown);
}

void LocalizeText::ShowWrapped() {
    shown = Trim(Adjust(shaped));
    SetText(shown);
}

void LocalizeText::OnRewrap() {
    if (!shaped.empty() && ShowsOwnText()) ShowWrapped();
}

// A reversed paragraph starts with its logical end, so the layout's last line is the one to read first.
std::string LocalizeText::Adjust(std::string_view shapedText) const {
    const std::u32string codes = DecodeUtf8(shapedText);
    if (std::ranges::none_of(codes, Fa::isLocal)) return std::string{shapedText};

    const std::vector<int> starts = LineStarts(shapedText);
    std::u32string result, paragraph;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : codes.size();
        const std::u32string line = codes.substr(starts[i], end - starts[i]);
        const bool newParagraph = line.ends_with(U'\n');
        paragraph.insert(0, newParagraph ? line : line + U'\n');
        if (newParagraph) result += std::exchange(paragraph, {});
    }
    return EncodeUtf8(result + paragraph);
}

}  // namespace zorvers
