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

std::string LocalizeText::Adjust(std::string_view shapedText) const {
    const std::u32string codes = DecodeUtf8(shapedText);
    if (std::ranges::none_of(codes, Fa::isLocal)) return std::string{shapedText};

    std::u32string result;
    for (std::size_t start = 0; start <= codes.size();) {
        const std::size_t end = std::min(codes.find(U'\n', start), codes.size());
        result += Wrapped(codes.substr(start, end - start));
        start = end + 1;
    }
    return EncodeUtf8(result);
}

// A reversed paragraph holds its logical start at its right end. The layout would break it from the left, leaving the
// short line at the top, so each line is instead the longest tail that fits, cut at a space.
std::u32string LocalizeText::Wrapped(std::u32string paragraph) const {
    paragraph.erase(0, std::min(paragraph.find_first_not_of(U' '), paragraph.size()));
    std::u32string lines;
    while (true) {
        paragraph.erase(std::min(paragraph.find_last_not_of(U' ') + 1, paragraph.size()));
        std::size_t cut = paragraph.rfind(U' ');
        if (cut == std::u32string::npos || FitsOneLine(paragraph)) return lines + paragraph + U'\n';
        while (cut > 0) {
            const std::size_t wider = paragraph.rfind(U' ', cut - 1);
            if (wider == std::u32string::npos || !FitsOneLine(std::u32string_view{paragraph}.substr(wider + 1))) break;
            cut = wider;
        }
        lines += paragraph.substr(cut + 1) + U'\n';
        paragraph.erase(cut);
    }
}

bool LocalizeText::FitsOneLine(std::u32string_view line) const { return LineStarts(EncodeUtf8(line)).size() <= 1; }

}  // namespace zorvers
