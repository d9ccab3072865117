/*
 * Turns lines of text into calls on a Playtest. Run cuts each line at its first space into a
 * command name and the rest, finds the name in kCommands and passes the rest on unparsed; the
 * handlers split it further with Cut. The pieces are views into the line that Run holds, so they
 * last only for the handler's call. A PlaytestError ends the script where it is thrown, with the
 * earlier lines already played.
 */
#include <map>

#include "platform/base/strings.h"
#include "playtest/playtest.h"

namespace zorvers {
namespace {

using Rest = std::string_view;

float Number(Rest text) {
    if (const auto number = ParseFloat(text)) return *number;
    throw PlaytestError{fmt::format("'{}' is not a number", text)};
}

Key KeyFrom(Rest name) {
    if (const auto key = KeyNamed(name)) return *key;
    throw PlaytestError{fmt::format("there is no key named '{}'", name)};
}

/// What stands before and after the first `separator`.
std::pair<Rest, Rest> Cut(Rest text, Rest separator) {
    const std::size_t at = text.find(separator);
    // Without the separator the text comes back as it is, and the empty second part tells the
    // caller that nothing was given.
    if (at == Rest::npos) return {text, {}};
    return {Trim(text.substr(0, at)), Trim(text.substr(at + separator.size()))};
}

// A bare name is a press: "Space" has no blank to cut at, so the whole rest is looked up as the
// key.
void KeyCommand(Playtest& game, Rest rest) {
    const auto [action, name] = Cut(rest, " ");
    if (action == "hold")
        game.HoldKey(KeyFrom(name));
    else if (action == "release")
        game.ReleaseKey(KeyFrom(name));
    else
        game.PressKey(KeyFrom(action == "press" ? name : rest));
}

void UntilCommand(Playtest& game, Rest rest) {
    // The limit comes off first: "scene Castle within 40" leaves "scene Castle", which is cut into
    // the kind and the name. Any other first word belongs to the target, which is passed on whole.
    const auto [what, limit] = Cut(rest, " within ");
    const float patience = limit.empty() ? Playtest::kPatience : Number(limit);
    const auto [kind, name] = Cut(what, " ");
    if (kind == "scene")
        game.UntilScene(name, patience);
    else if (kind == "gone")
        game.UntilGone(name, patience);
    else
        game.Until(what, patience);
}

void MoveCommand(Playtest& game, Rest target) {
    game.Until(target);
    game.TouchMoveTo(Look(target).front().position);
}

const std::map<Rest, void (*)(Playtest&, Rest)> kCommands{
    {"tap", [](Playtest& game, Rest target) { game.Tap(target); }},
    {"until", UntilCommand},
    {"drag", [](Playtest& game, Rest rest) { game.Drag(Cut(rest, " to ").first, Cut(rest, " to ").second); }},
    {"down", [](Playtest& game, Rest target) { game.TouchDown(target); }},
    {"move", MoveCommand},
    {"up", [](Playtest& game, Rest) { game.TouchUp(); }},
    {"wheel", [](Playtest& game, Rest rest) { game.Wheel(Cut(rest, " ").second, Number(Cut(rest, " ").first)); }},
    {"key", KeyCommand},
    {"type", [](Playtest& game, Rest text) { game.Type(std::string{text}); }},
    {"wait", [](Playtest& game, Rest seconds) { game.Wait(Number(seconds)); }},
    {"skip", [](Playtest& game, Rest seconds) { game.SkipTime(Number(seconds)); }},
    {"shot", [](Playtest& game, Rest file) { game.Shot(file); }},
    {"tree", [](Playtest&, Rest) { fmt::print("{}", DescribeUi()); }},
    {"restart", [](Playtest& game, Rest profile) { game.Restart(std::string{profile}); }},
};

}  // namespace

void Playtest::Run(std::string_view script) {
    for (const std::string& raw : Split(script, '\n')) {
        const Rest line = Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        const auto [name, rest] = Cut(line, " ");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw PlaytestError{fmt::format("there is no command '{}'", name)};
        command->second(*this, rest);
    }
}

}  // namespace zorvers
