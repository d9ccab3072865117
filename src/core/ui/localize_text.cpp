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

void LocalizeText::SetTheText(std::string_view value) {
    Show(value, LocalizationManager::RightToLeft ? std::optional{Fa::Writer::Game} : std::nullopt);
}

void LocalizeText::SetKeepValueText(std::string_view value) {
    markup = false;
    Show(value, Fa::Writer::Player);
}

void LocalizeText::Retranslate() {
    if (!lastKey.empty() && ShowsOwnText()) SetTranslateText(lastKey);
}

void LocalizeText::Show(std::string_view value, std::optional<Fa::Writer> shaping) {
    lastKey.clear();
    source = value;
    writer = shaping;
    if (writer) return ShowWrapped();
    shown = value;
    SetText(shown);
}

void LocalizeText::ShowWrapped() {
    shown = Trim(Adjust(source, *writer));
    SetText(shown);
}

void LocalizeText::OnRewrap() {
    if (writer && ShowsOwnText()) ShowWrapped();
}

std::string LocalizeText::Adjust(std::string_view value, Fa::Writer writer) const {
    const std::u32string codes = DecodeUtf8(value);
    std::u32string result;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        const std::u32string_view line = rest.substr(0, end);
        // Without a right-to-left letter the layout wraps it as it wraps any other text.
        if (std::ranges::none_of(line, Fa::isLocal))
            result += line;
        else
            result += Wrapped(Fa::Shape(line, writer, LocalizationManager::RightToLeft));
        rest.remove_prefix(end);
        if (!rest.empty()) rest.remove_prefix(rest.starts_with(U"\r\n") ? 2 : 1);
        result += U'\n';
    }
    return EncodeUtf8(result);
}

// Lines are chosen in reading order, each as long as fits, and only then put in drawing order one by one, so that
// a paragraph reads on from the end of one line to the start of the next whatever the directions inside it.
std::u32string LocalizeText::Wrapped(const Fa::Paragraph& paragraph) const {
    const std::size_t size = paragraph.codes.size();
    const auto skipSpaces = [&](std::size_t at) {
        while (at < size && paragraph.codes[at] == U' ') ++at;
        return at;
    };
    std::u32string lines;
    for (std::size_t begin = skipSpaces(0); begin < size;) {
        std::size_t end = size;
        if (!FitsOneLine(paragraph.Line(begin, size))) {
            std::optional<std::size_t> fits;
            for (std::size_t at = begin + 1; at < size; ++at) {
                if (!paragraph.breaks[at] || paragraph.codes[at - 1] == U' ') continue;
                if (!FitsOneLine(paragraph.Line(begin, at))) {
                    // A word too long for any line stands alone, and the layout shrinks or breaks it.
                    if (!fits) fits = at;
                    break;
                }
                fits = at;
            }
            end = fits.value_or(size);
        }
        lines += paragraph.Line(begin, end);
        lines += U'\n';
        begin = skipSpaces(end);
    }
    if (!lines.empty()) lines.pop_back();
    return lines;
}

bool LocalizeText::FitsOneLine(std::u32string_view line) const { return LineStarts(EncodeUtf8(line)).size() <= 1; }

}  // namespace zorvers
