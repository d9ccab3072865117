/*
 * Turns the text of a motion file into clips and a state machine. Expand first replaces each `use`
 * by the lines it stands for, so the later steps see one flat list. ReadClips then has to run
 * before ReadMachine, because states keep pointers to clips. ReadMachine in turn lists parameters
 * and states before it reads what refers to them. Finished files stay in a list that is never
 * emptied, which keeps references and clip pointers good.
 */
#include "platform/animation/motion_file.h"

#include <list>

#include "platform/animation/state_behaviour.h"
#include "platform/base/strings.h"

namespace zorvers {
namespace {

constexpr float kUsualFade = 0.1f;
constexpr int kDeepestUse = 8;

std::string AssetPath(std::string_view path) { return "motion/" + std::string{path} + ".motion"; }

bool BelongsToState(const DataLine& line) { return line.keyword == "to" || line.keyword == "do"; }

// A state with a length, such as `state run 0.8`, is a clip of the same name too, and its channels
// are its children.
bool DefinesClip(const DataLine& line) {
    return line.keyword == "clip" || (line.keyword == "state" && line.args.size() > 1 && ParseFloat(line.args[1]));
}

/// Puts the lines of the files named by `use` in its place; after `useClips`, only their clips.
std::vector<DataLine> Expand(std::vector<DataLine> lines, int depth) {
    std::vector<DataLine> all;
    for (DataLine& line : lines) {
        if (line.keyword != "use" && line.keyword != "useClips") {
            all.push_back(std::move(line));
            continue;
        }
        // The first file is read at depth 0, so files may nest eight deep below it. A file at
        // depth 8 that uses another ends here instead of recursing without end.
        if (depth == kDeepestUse) line.Fail("files use each other in a circle");
        for (DataLine& used : Expand(DataFile::Load(AssetPath(line.Arg(0).Text())), depth + 1)) {
            if (line.keyword == "useClips") {
                if (!DefinesClip(used)) continue;
                // A state with a length comes in as a plain clip. Its transitions and behaviours
                // go, and so do its keys except `like`, because ReadClips allows a clip no other
                // key.
                used.keyword = "clip";
                std::erase_if(used.children, BelongsToState);
                std::erase_if(used.keys, [](const auto& key) { return key.first != "like"; });
            }
            all.push_back(std::move(used));
        }
    }
    return all;
}

template <class Items>
std::optional<int> IndexByName(const Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? std::nullopt : std::optional{static_cast<int>(found - items.begin())};
}

// A flag becomes 1 or 0, so that all parameters and conditions can be held as floats.
float ReadNumberOrFlag(const DataValue& value) { return ParseFloat(value.Text()) ? value.Float() : value.Bool(); }

}  // namespace

bool MotionFile::Condition::HoldsFor(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::Unequal: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        case Test::AtMost: return actual <= value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

const MotionFile& MotionFile::Load(std::string_view path) {
    static std::map<std::string, const MotionFile*, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return *found->second;
    // The path is remembered only after the file was read whole, so a failed load leaves no entry
    // and the next call tries again.
    const MotionFile& file = FromText(Assets::Read(AssetPath(path)), AssetPath(path));
    loaded.emplace(path, &file);
    return file;
}

const MotionFile& MotionFile::FromText(std::string_view text, std::string_view name) {
    static std::list<MotionFile> files;
    const std::vector<DataLine> lines = Expand(DataFile::Parse(text, name), 0);
    // The file is built in a list of its own. If reading throws, the half-read file goes with that
    // list. Splicing moves the list node and not the file, so `file` and the pointers into its
    // clips stay valid.
    std::list<MotionFile> fresh(1);
    MotionFile& file = fresh.front();
    file.name = name;
    file.ReadClips(lines);
    file.ReadMachine(lines);
    files.splice(files.end(), fresh);
    return file;
}

void MotionFile::ReadClips(const std::vector<DataLine>& lines) {
    std::map<std::string, std::vector<DataLine>> channelsByClip;
    for (const DataLine& line : lines) {
        if (!DefinesClip(line)) continue;
        if (line.keyword == "clip") line.AllowKeys({"like"});
        if (line.Arg(1).Float() <= 0) line.Arg(1).Fail("needs a length above 0");
        for (std::size_t i = 2; i < line.args.size(); ++i) line.Arg(i).Choice({"loop"});

        std::vector<DataLine> channels;
        // Only clips read so far can be named, and their channels are copied as they stand. If the
        // named clip is defined anew further down, this copy doesn't change.
        if (const auto like = line.Find("like")) {
            if (!channelsByClip.contains(like->Text())) like->Fail("names no clip above");
            channels = channelsByClip[like->Text()];
        }
        std::vector<DataLine> own = line.children;
        if (line.keyword == "state") std::erase_if(own, BelongsToState);
        // An own channel replaces the inherited ones with the same keyword and first word. With
        // `like=walk`, an own `pos arm` drops walk's `pos arm` but keeps its `rot arm`. Own
        // channels aren't compared with each other.
        for (const DataLine& channel : own) {
            std::erase_if(channels, [&](const DataLine& inherited) {
                return inherited.keyword == channel.keyword && inherited.args[0] == channel.Arg(0).Text();
            });
        }
        channels.insert(channels.end(), own.begin(), own.end());

        Clip clip{line.args[0], line.Arg(1).Float(), line.Flag("loop"), channels};
        channelsByClip[clip.name] = std::move(channels);
        // A later clip takes the place of an earlier one with its name, so a file can override a
        // clip that it uses. States point to clips only after this loop, so they get the last
        // version.
        if (const auto earlier = IndexByName(clips, clip.name))
            clips[*earlier] = std::move(clip);
        else
            clips.push_back(std::move(clip));
    }
}

void MotionFile::ReadMachine(const std::vector<DataLine>& lines) {
    // The first pass lists all parameters and states, so a transition may name a state further
    // down. It also completes `states` before the second pass takes references to its elements,
    // which growing the vector would break.
    for (const DataLine& line : lines) {
        const std::string& word = line.keyword;
        if (word == "trigger" || word == "bool" || word == "int" || word == "float") {
            ReadParameters(line);
        } else if (word == "state") {
            if (IndexByName(states, line.Arg(0).Text())) line.Arg(0).Fail("is a state already");
            states.push_back({line.args[0]});
        } else if (word != "clip" && word != "any" && word != "do") {
            line.Fail("is no keyword of a motion file");
        }
    }
    for (const DataLine& line : lines) {
        if (line.keyword == "state") ReadState(line, states[StateIndex(line.args[0])]);
        if (line.keyword == "any") fromAnyState.push_back(ReadTransition(line));
        if (line.keyword != "do") continue;
        // What is made here is dropped, and the line itself is kept. If the line can't be made
        // into a behaviour, that comes out while the file loads. A `do` outside a state goes to
        // every state, including those further down.
        StateBehaviour::Make(line);
        for (State& state : states) state.behaviours.push_back(line);
    }
}

void MotionFile::ReadParameters(const DataLine& line) {
    const auto add = [&](const std::string& parameter, float initial) {
        if (FindParameter(parameter)) line.Fail("'" + parameter + "' is a parameter already");
        parameters.push_back({parameter, line.keyword == "trigger", initial});
    };
    // A bare name starts at 0 and a key at its value: `float speed=1.5 height` gives speed 1.5 and
    // height 0. The keyword matters only for `trigger`; the other three kinds are stored alike.
    for (const std::string& parameter : line.args) add(parameter, 0);
    for (const auto& [parameter, text] : line.keys) add(parameter, ReadNumberOrFlag(line[parameter]));
}

void MotionFile::ReadState(const DataLine& line, State& state) {
    line.AllowKeys({"clip", "tag", "speed", "blend", "like"});
    const auto clipOn = [&](const std::string& clipName) {
        const Clip* clip = FindClip(clipName);
        if (!clip) line.Fail("there is no clip '" + clipName + "'");
        return clip;
    };
    state.tag = line.Get("tag", "");
    if (const auto speed = line.Find("speed")) {
        // A speed that is no number has to name a parameter, and `state.speed` then keeps its 1.
        if (ParseFloat(speed->Text()))
            state.speed = speed->Float();
        else
            state.speedParameter = ParameterOn(line, speed->Text());
    }
    if (const auto blend = line.Find("blend")) {
        state.blendParameter = ParameterOn(line, blend->Text());
        // The bound is at least 3, so arguments 1 and 2 are asked for even if the line is shorter:
        // a blend needs two parts or more.
        for (std::size_t i = 1; i < std::max<std::size_t>(line.args.size(), 3); ++i) {
            const std::vector<std::string> pieces = Split(line.Arg(i).Text(), ':');
            if (pieces.size() != 2 || !ParseFloat(pieces[0])) line.Arg(i).Fail("needs value:clip");
            state.parts.push_back({*ParseFloat(pieces[0]), clipOn(pieces[1])});
        }
        // Parts end up in rising order of threshold, however they were written. Equal thresholds
        // keep the order of the line.
        std::ranges::stable_sort(state.parts, {}, &State::Part::threshold);
    } else {
        // The number is thrown away here, as ReadClips has used it already. The call only insists
        // that the second word is one.
        if (line.args.size() > 1) line.Arg(1).Float();
        // Without `clip=`, a state plays the clip of its own name, which may be the one that its
        // own line defined.
        state.parts.push_back({0, clipOn(line.Get("clip", state.name.c_str()))});
    }
    for (const DataLine& child : line.children) {
        if (child.keyword == "to") {
            state.transitions.push_back(ReadTransition(child));
        } else if (child.keyword == "do") {
            StateBehaviour::Make(child);
            state.behaviours.push_back(child);
        } else if (!DefinesClip(line)) {
            child.Fail("a state with channels needs a length");
        }
    }
}

MotionFile::Transition MotionFile::ReadTransition(const DataLine& line) const {
    using Test = Condition::Test;
    const auto target = IndexByName(states, line.Arg(0).Text());
    if (!target) line.Arg(0).Fail("names no state");
    Transition transition{*target, {}, {}, line.Get("fade", kUsualFade)};
    for (const std::string& word : std::span{line.args}.subspan(1)) {
        // `speed>0.5` splits at the sign into the parameter `speed`, the test Greater and the
        // value 0.5.
        if (const std::size_t sign = word.find_first_of("<>"); sign != std::string::npos) {
            transition.conditions.push_back({ParameterOn(line, word.substr(0, sign)),
                                             word[sign] == '<' ? Test::Less : Test::Greater,
                                             DataValue{word.substr(sign + 1), line.place + ": in " + word}.Float()});
        } else {
            // A bare name holds when the parameter isn't 0, and `!name` when it is 0. `negated`
            // counts as 1 in substr, which drops the mark.
            const bool negated = word.starts_with('!');
            transition.conditions.push_back(
                {ParameterOn(line, word.substr(negated)), negated ? Test::Equal : Test::Unequal, 0});
        }
    }
    // A test with an equals sign reads as a key.
    for (const auto& [key, text] : line.keys) {
        if (key == "fade" || key == "at") continue;
        // `speed>=2` arrives as key `speed>` with value 2 and becomes AtLeast; the last character
        // is then cut off to leave `speed`. `lives=3` has no sign in its key, so the whole key is
        // the name.
        const Test test = key.ends_with('!')   ? Test::Unequal
                          : key.ends_with('<') ? Test::AtMost
                          : key.ends_with('>') ? Test::AtLeast
                                               : Test::Equal;
        transition.conditions.push_back(
            {ParameterOn(line, key.substr(0, key.size() - (test != Test::Equal))), test, ReadNumberOrFlag(line[key])});
    }
    // Without any condition the transition waits for one full round, unless `at` says otherwise.
    // With conditions and no `at`, `notBefore` stays empty and the conditions alone decide.
    if (line.Find("at") || transition.conditions.empty()) transition.notBefore = line.Get("at", 1.f);
    return transition;
}

int MotionFile::ParameterOn(const DataLine& line, std::string_view parameterName) const {
    const auto index = FindParameter(parameterName);
    if (!index) line.Fail("there is no parameter '" + std::string{parameterName} + "'");
    return *index;
}

const Clip* MotionFile::FindClip(std::string_view clipName) const {
    const auto index = IndexByName(clips, clipName);
    return index ? &clips[*index] : nullptr;
}

const Clip& MotionFile::ClipNamed(std::string_view clipName) const {
    if (const Clip* clip = FindClip(clipName)) return *clip;
    throw AssetError{name + " has no clip '" + std::string{clipName} + "'"};
}

int MotionFile::StateIndex(std::string_view stateName) const {
    if (const auto index = IndexByName(states, stateName)) return *index;
    throw AssetError{name + " has no state '" + std::string{stateName} + "'"};
}

std::optional<int> MotionFile::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName);
}

void MotionFile::CheckNodes(Object& root) const {
    for (const Clip& clip : clips) clip.CheckNodes(root);
}

}  // namespace zorvers
