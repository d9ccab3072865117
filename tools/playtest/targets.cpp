/*
 * Finds what a player could see and touch by asking the game's own UI and scene, not by reading
 * pixels. The UI queries start from VisibleGraphics, which drops what is too faint, clipped away
 * or off the screen, and they aim at the centre of the part that still shows. A hit test at that
 * point then tells whether a touch would arrive, and the answer travels in Sighting::obstacle.
 * Matches are inserted at the front, which turns the order of CollectUi round so that the topmost
 * comes first. Screen positions count y from the bottom, while targets and descriptions count it
 * from the top, so both directions are converted here.
 */
#include "playtest/targets.h"

#include <pugixml.hpp>
#include <unordered_set>

#include "core/data/enum_names.h"
#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"
#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_stack.h"

namespace zorvers {
namespace {

constexpr float kFaintest = 0.05f;

Rect ScreenArea() { return {{0, 0}, Engine::ScreenSize()}; }

// Cuts the graphic's rectangle down to the screen and to its clip, if it has one; without a clip
// the screen area stands in and changes nothing. A graphic from x = -40 to 60 leaves 0 to 60, so
// its centre is 30 rather than 10.
Rect VisibleRect(const UiItem& item) {
    return Canvas::ScreenRect(item.graphic->Owner())
        .Intersection(ScreenArea())
        .Intersection(item.clip.value_or(ScreenArea()));
}

std::vector<UiItem> VisibleGraphics() {
    std::vector<UiItem> items = CollectUi();
    // The null test has to come first, since VisibleRect follows item.graphic.
    std::erase_if(items, [](const UiItem& item) {
        return !item.graphic || item.shade.a < kFaintest || VisibleRect(item).Empty();
    });
    return items;
}

std::string Shown(Text& text) {
    std::u32string codes;
    // Reads the laid-out letters, not the source text. A line break becomes a space, so a target
    // written on one line also matches a text that is broken over two.
    for (const TextLayout::Letter& letter : text.Laid().letters) codes += letter.code == U'\n' ? U' ' : letter.code;
    return std::string{Trim(EncodeUtf8(codes))};
}

/// What the text tables of the three languages hold.
struct TableWords {
    /// The keys whose text in some language is the key itself, such as a name that every language writes alike, or a
    /// language's own name on its button.
    std::unordered_set<std::string> ownTexts;
    /// Every word of every text, as written.
    std::unordered_set<std::string> words;
};

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

/// The runs of Latin letters and digits.
void AddWords(std::string_view text, std::unordered_set<std::string>& words) {
    // Bytes outside the ASCII letters and digits, such as those of Arabic letters in UTF-8, only
    // separate words. "a, b2" gives "a" from 0 to 1, nothing at the space, then "b2" from 3 to 5;
    // start becomes 6 and the loop ends.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && IsLetterOrDigit(text[end])) ++end;
        if (end > start) words.emplace(text.substr(start, end - start));
        start = end + 1;
    }
}

const TableWords& Tables() {
    // Built on the first call and kept for the whole process, so the files are read and parsed
    // just once.
    static const TableWords tables = [] {
        TableWords found;
        for (const Language language : {Language::English, Language::Local, Language::Arabic}) {
            const std::string xml = Assets::Read("Languages/" + std::string{NameOf(language)} + ".xml");
            pugi::xml_document document;
            // A language whose file does not parse adds nothing, and the others still count.
            if (!document.load_buffer(xml.data(), xml.size())) continue;
            for (const pugi::xpath_node& item : document.select_nodes("/Data//Item")) {
                // Both views point into the document, which is gone after this pass of the loop,
                // so the sets store copies.
                const std::string_view key = item.node().attribute("Key").value();
                const std::string_view value = item.node().attribute("Value").value();
                if (key == value) found.ownTexts.emplace(key);
                AddWords(value, found.words);
            }
        }
        return found;
    }();
    return tables;
}

bool StandsForItself(const std::string& key) { return Tables().ownTexts.contains(key); }

/// A single lower-case identifier that no text of the tables uses as a word: "reward_skip", "guideActive" or
/// "unspecified". Numbers, codes such as "x10" or "Land711528", and names, which start in upper case, are not.
bool LooksLikeAKey(std::string_view shown) {
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (shown.empty() || !isLower(shown.front())) return false;
    if (!std::ranges::all_of(shown, [&](char c) { return isLower(c) || isUpper(c) || isDigit(c) || c == '_'; }))
        return false;
    // One letter is not enough: "x10" passes the character test above but stops here.
    if (std::ranges::count_if(shown, [&](char c) { return isLower(c) || isUpper(c); }) < 2) return false;
    // An underscore or an inner capital settles it, as in "reward_skip" or "guideActive". A plain
    // word such as "unspecified" counts as a key only if no table text contains it, and case
    // matters: "Gold" in a text does not excuse "gold".
    const bool joined = shown.find('_') != std::string_view::npos || std::ranges::any_of(shown, isUpper);
    return joined || !Tables().words.contains(std::string{shown});
}

/// "2,000": the game parts a number's thousands with a space, as in "2 000".
bool GroupsWithCommas(std::string_view shown) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t comma = shown.find(','); comma != std::string_view::npos; comma = shown.find(',', comma + 1)) {
        // Four characters are enough to see three digits and whether a fourth follows. "2,000"
        // leaves "000" and matches, and so does "2,000,000" at its first comma with "000,".
        // "1,2345" leaves "2345" and does not. A comma at the very end leaves an empty view, which
        // is too short.
        const std::string_view after = shown.substr(comma + 1, 4);
        if (comma > 0 && isDigit(shown[comma - 1]) && after.size() >= 3 &&
            std::ranges::all_of(after.substr(0, 3), isDigit) && (after.size() == 3 || !isDigit(after[3])))
            return true;
    }
    return false;
}

// Matches from the inside out: the last name must be the object's own, and the others must appear
// above it in order, with any number of objects between. So Outer/Name also finds Outer/Row/Name.
// The list must hold at least one name.
bool HasPath(const Object& object, const std::vector<std::string>& names) {
    if (object.name != names.back()) return false;
    auto wanted = names.rbegin() + 1;
    for (Ref<Object> above = object.Parent(); above && wanted != names.rend(); above = above->Parent()) {
        if (above->name == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

Sighting SightInUi(Object& object, Vec2 position) {
    const Ref<Object> hit = Pointer::HitAt(position);
    if (!hit) return {object, position, "takes no touch"};
    // Either may contain the other: a touch on a button can land on the label inside it, and a
    // touch on a label can be taken by the button around it.
    if (!hit->IsInside(object) && !object.IsInside(*hit)) return {object, position, "is covered by " + hit->Path()};
    const Ref<Control> control = hit->GetInParent<Control>();
    return {object, position, control && !control->IsInteractable() ? "is switched off" : ""};
}

std::vector<Sighting> LookForText(std::string_view words) {
    std::vector<Sighting> exact, partial;
    for (const UiItem& item : VisibleGraphics()) {
        auto* text = dynamic_cast<Text*>(item.graphic);
        if (!text) continue;
        const auto* localized = dynamic_cast<LocalizeText*>(text);
        const std::string shown = Shown(*text);
        // Matching the key as well lets a script name a text in a way that holds in every
        // language.
        const bool same = shown == words || (localized && localized->Key() == words);
        if (!same && shown.find(words) == std::string::npos) continue;
        auto& found = same ? exact : partial;
        found.insert(found.begin(), SightInUi(text->Owner(), VisibleRect(item).Center()));
    }
    // Partial matches count only when there is no exact one: with "Buy" and "Buy all" on the
    // screen, the words Buy find just the first.
    return exact.empty() ? partial : exact;
}

void LookInWorld(Object& object, const std::vector<std::string>& names, const Camera& camera,
                 std::vector<Sighting>& found) {
    // Stops at an inactive object or a canvas and leaves out everything below it. What a canvas
    // shows is found through VisibleGraphics instead.
    if (!object.Active() || object.Get<Canvas>()) return;
    if (HasPath(object, names)) {
        const Ref<Collider> collider = object.GetInChildren<Collider>();
        // Aims at the middle of a collider if there is one, because the object's own position may
        // lie outside the shape that takes the touch.
        const Vec3 seen = camera.WorldToScreen(collider ? collider->WorldBounds().Center() : object.Position());
        const Ref<Object> hit = Pointer::HitAt(seen);
        // The depth test leaves out points behind the camera, which could otherwise project onto
        // the screen too.
        if (seen.z > 0 && ScreenArea().Contains(seen))
            found.push_back({object, seen, hit ? "is covered by " + hit->Path() : ""});
    }
    for (const Ref<Object>& child : object.Children()) LookInWorld(*child, names, camera, found);
}

std::vector<Sighting> LookForObject(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    std::vector<Sighting> found;
    for (const UiItem& item : VisibleGraphics()) {
        // A group counts as visible when anything in it is.
        for (Ref<Object> object = item.graphic->Owner(); object; object = object->Parent()) {
            // Several graphics can lead up to the same group, which is listed once, with the
            // position from the first of them in the collected order. The walk goes on upwards
            // after a match or a miss, since an outer object may match as well.
            if (!HasPath(*object, names) || std::ranges::find(found, object, &Sighting::object) != found.end())
                continue;
            found.insert(found.begin(), SightInUi(*object, VisibleRect(item).Center()));
        }
    }
    // World objects are appended, so they come after every UI match. Without a main camera only
    // the UI is searched.
    if (const Ref<Camera> camera = Camera::Main()) {
        for (const Ref<Object>& root : Object::Roots()) LookInWorld(*root, names, *camera, found);
    }
    return found;
}

// Gives the first fault it meets, or an empty string for none. Overflow and missing glyphs are
// tested before the exit for written text, so words that a player wrote are held to those two but
// not to the rules on commas and keys.
std::string FaultOf(Text& text) {
    const TextLayout& layout = text.Laid();
    if (!layout.fits) return "OVERFLOWS";
    const Font& font = text.font ? *text.font : Font::Default();
    if (!std::ranges::all_of(layout.letters, [&](const auto& letter) { return font.Has(letter.code); }))
        return "LACKS A GLYPH";
    const auto* localized = dynamic_cast<LocalizeText*>(&text);
    // A player may write any word, a key of the tables too.
    if (localized && localized->ShowsWrittenText()) return "";
    const std::string shown{text.GetText()};
    if (GroupsWithCommas(shown)) return "GROUPS DIGITS WITH A COMMA";
    // Names and chat come without markup, and may be written in any way.
    const bool raw = (localized && localized->Key() == shown && shown.find('_') != std::string_view::npos) ||
                     (text.markup && LooksLikeAKey(shown));
    // A key of the tables that shows as it stands, while they hold another text for it, was never looked up. A text
    // that is no key comes back unchanged; one that is its own translation somewhere is meant as it stands.
    const bool unlooked =
        !shown.empty() && LocalizationManager::GetLocalizedValue(shown) != shown && !StandsForItself(shown);
    return raw || unlooked ? "IS A RAW KEY" : "";
}

}  // namespace

std::vector<Sighting> Look(std::string_view target) {
    // The length test keeps a lone quote, which both starts and ends with one, from making size()
    // - 2 wrap around.
    if (target.size() > 1 && target.starts_with('"') && target.ends_with('"'))
        return LookForText(target.substr(1, target.size() - 2));
    // Both parts must be numbers, so "Gold Plus" is still looked up as an object. On a screen 720
    // high, "640 100" becomes x 640, y 620. The sighting has no object and no obstacle, and Reach
    // accepts it at once.
    if (const auto words = Split(target, ' '); words.size() == 2 && ParseFloat(words[0]) && ParseFloat(words[1]))
        return {{{}, {*ParseFloat(words[0]), Engine::ScreenSize().y - *ParseFloat(words[1])}, ""}};
    return LookForObject(target);
}

std::vector<Sighting> Controls() {
    std::vector<Sighting> found;
    for (const UiItem& item : VisibleGraphics()) {
        Object& object = item.graphic->Owner();
        const PointerHandler* handler = object.Peek<PointerHandler>();
        if (handler && handler->TakesPresses())
            found.insert(found.begin(), SightInUi(object, VisibleRect(item).Center()));
    }
    return found;
}

std::string DescribeUi() {
    std::string lines;
    for (const UiItem& item : VisibleGraphics()) {
        Object& object = item.graphic->Owner();
        const Rect area = VisibleRect(item);
        std::string what;
        if (auto* text = dynamic_cast<Text*>(item.graphic); text && !text->GetText().empty())
            what = fmt::format("\"{}\" {}", Shown(*text), FaultOf(*text));
        else if (object.Get<Control>() && object.Peek<PointerHandler>()->TakesPresses())
            what = "control " + SightInUi(object, area.Center()).obstacle;
        else
            continue;
        // The top edge is area.max.y, as y grows upwards: on a screen 720 high, a top at 700
        // prints as 20. A point read from this line can be used as an "x y" target.
        lines += fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}] {}\n", object.Path(), area.min.x,
                             Engine::ScreenSize().y - area.max.y, area.Width(), area.Height(), Trim(what));
    }
    return lines;
}

std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    for (const UiItem& item : VisibleGraphics()) {
        auto* text = dynamic_cast<Text*>(item.graphic);
        if (text && !FaultOf(*text).empty())
            faults.push_back(fmt::format("{} \"{}\" {}", text->Owner().Path(), Shown(*text), FaultOf(*text)));
    }
    return faults;
}

std::vector<DrawnText> TextsBelow(float pixels) {
    std::vector<DrawnText> small;
    for (const UiItem& item : VisibleGraphics()) {
        auto* text = dynamic_cast<Text*>(item.graphic);
        if (!text || Trim(text->GetText()).empty()) continue;
        Object& object = text->Owner();
        // Through every scale above it, such as a card that a road or a list shrinks.
        const float height = object.Ui().Height();
        if (height <= 0) continue;
        // Compares the whole rectangle on the screen with its unscaled height, not the clipped
        // part, so a half-hidden text does not seem smaller. Size 30 in a box 50 high that is
        // drawn 25 high gives 15.
        const float drawn = text->Laid().size * Canvas::ScreenRect(object).Height() / height;
        if (drawn < pixels) small.push_back({object, Shown(*text), drawn});
    }
    std::ranges::sort(small, {}, &DrawnText::pixels);
    return small;
}

}  // namespace zorvers
