// Every sprite, model, motion, clip, sound, effect and text that the code or the tables name must be in the assets.
// The names are gathered from the source: string literals passed to the loaders and to the kit's builders.

#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "core/data/enum_names.h"
#include "core/data/enums.h"
#include "core/services/dialog_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/assets.h"
#include "platform/particles/particle_effect.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;

// The order is bound to kKindNames, which is indexed by the enum's value; a new kind needs its
// word at the same place there, and a case in Present.
enum class Kind { Sprite, Model, Picture, Motion, Timeline, Sound, Clip, Effect, Text };

constexpr std::string_view kKindNames[] = {"sprite", "model", "sprite or model", "motion", "timeline",
                                           "sound",  "clip",  "effect",          "text"};

/// A name and where it was found.
struct Wanted {
    // Decides in Present where the name is looked up, and which word stands before it in the
    // failure.
    Kind kind;
    std::string name;
    // For code this is file, line and call; for tables and timelines it is the file, at times with
    // the field. It serves the failure message only.
    std::string where;
};

/// Which argument of which call names what. Indices count from 0.
struct Loader {
    // Goes into a regular expression as it stands, so a call with characters special to one, such
    // as a dot or a bracket, would need escaping.
    std::string_view call;
    int argument;
    Kind kind;
};

// A call that names several things has a row for each: StatRow gives a sprite in argument 1 and a
// text in argument 2. When a builder's parameters move, its indices here must move too, or the
// wrong argument is checked or silently passed over.
constexpr Loader kLoaders[] = {
    {"Sprite::Load", 0, Kind::Sprite},
    {"Sprite::Find", 0, Kind::Sprite},
    {"Picture", 1, Kind::Sprite},
    {"Amount", 1, Kind::Sprite},
    {"StatRow", 1, Kind::Sprite},
    {"StatRow", 2, Kind::Text},
    {"Pill", 2, Kind::Sprite},
    {"IconButton", 2, Kind::Sprite},
    {"IconButton", 5, Kind::Text},
    {"PriceButton", 2, Kind::Text},
    {"PriceButton", 3, Kind::Sprite},
    {"AddModel", 1, Kind::Model},
    {"LoadModelInto", 1, Kind::Model},
    {"ModelExists", 0, Kind::Model},
    {"MotionFile::Load", 0, Kind::Motion},
    {"Add<Animator>", 0, Kind::Motion},
    {"Add<ClipPlayer>", 0, Kind::Motion},
    {"Timeline::Load", 0, Kind::Timeline},
    {"PlaySoundSingle", 0, Kind::Sound},
    {"PlaySoundSingleVolume", 0, Kind::Sound},
    {"PlaySound", 0, Kind::Sound},
    {"AudioClip::Sound", 0, Kind::Sound},
    {"AudioClip::Load", 0, Kind::Clip},
    {"SpawnParticles", 0, Kind::Effect},
    {"AddParticles", 1, Kind::Effect},
    {"Label", 1, Kind::Text},
    {"Paragraph", 1, Kind::Text},
    {"Ribbon", 1, Kind::Text},
    {"TextButton", 2, Kind::Text},
    {"Tab", 2, Kind::Text},
    {"Dialog", 2, Kind::Text},
    {"SetTranslateText", 0, Kind::Text},
    {"GetLocalizedValue", 0, Kind::Text},
};

fs::path ProjectRoot() {
    // Goes by the assets entry beside the running program. When that is a link into the project,
    // canonical follows it, and the parent of the real folder is the project's root. It throws if
    // there is no such entry.
    return fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "assets").parent_path();
}

// A file that cannot be opened gives an empty string, not an error. Table then fails in the JSON
// parser, while the code and timeline readers simply find no names in it.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in{file};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The top-level arguments of the call whose "(" is at `open`, as written.
std::vector<std::string> Arguments(std::string_view code, std::size_t open) {
    // Starts with one empty argument, so a call with nothing in its brackets yields one empty
    // string, not an empty list.
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        // Quoted text is copied whole, so commas and brackets inside it neither split nor nest.
        // For (parent, "a, (b", Style{1, 2}) the result has three arguments, the second with its
        // quotes and leading space.
        if (c == '"' || c == '\'') {
            const std::size_t start = i;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal.
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == '\\') ++i;
            arguments.back() += code.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            // A closing bracket met at depth 0 belongs to the call itself and ends the list; any
            // other only steps out one level.
            if (depth-- == 0) return arguments;
        }
        if (c == ',' && depth == 0) {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    // Reached only when the code ends before the call is closed; what was collected so far is
    // returned.
    return arguments;
}

/// The text of a plain string literal, or none when the argument is anything else.
std::optional<std::string> Literal(const std::string& argument) {
    // The whole argument must be one literal, with spaces around it at most. "coin" passes;
    // "level{}" does not, since its braces are filled in at run time, nor does "a" + b or a
    // literal with a backslash. Such names go unchecked from the code.
    static const std::regex plain{R"re(^\s*"([^"\\{}]*)"\s*$)re"};
    std::smatch match;
    if (!std::regex_match(argument, match, plain)) return std::nullopt;
    return match[1].str();
}

void GatherFromCode(const fs::path& file, const std::string& where, std::vector<Wanted>& wanted) {
    // Compiled once for all files, in the order of kLoaders, so that calls[l] belongs to
    // kLoaders[l].
    static const std::vector<std::regex> calls = [] {
        std::vector<std::regex> made;
        for (const Loader& loader : kLoaders)
            made.emplace_back(fmt::format(R"((^|[^A-Za-z0-9_]){}\s*\()", loader.call), std::regex::optimize);
        return made;
    }();
    const std::string code = ReadWhole(file);
    for (std::size_t l = 0; l < std::size(kLoaders); ++l) {
        const Loader& loader = kLoaders[l];
        // A plain search is much cheaper than the expression and spares most files from it.
        if (code.find(loader.call) == std::string::npos) continue;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), calls[l]); it != std::sregex_iterator(); ++it) {
            // The match ends with the opening bracket, so its last character is where Arguments
            // has to start.
            const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
            const auto arguments = Arguments(code, open);
            // Skips a call written with fewer arguments, as when a default is left out.
            if (static_cast<int>(arguments.size()) <= loader.argument) continue;
            const auto name = Literal(arguments[static_cast<std::size_t>(loader.argument)]);
            // A label may start with a figure that the code replaces; such a text has no letter to translate.
            if (!name || std::ranges::none_of(*name, [](char c) { return std::isalpha(c); })) continue;
            const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(open), '\n') + 1;
            wanted.push_back({loader.kind, *name, fmt::format("{}:{} {}", where, line, loader.call)});
        }
    }
}

nlohmann::json Table(const fs::path& root, std::string_view name) {
    return nlohmann::json::parse(ReadWhole(root / "assets/tables" / name));
}

/// The names that the tables' rows lead the code to, by the patterns with which the code builds them.
void GatherFromTables(const fs::path& root, std::vector<Wanted>& wanted) {
    // Kept in a variable of its own: looping straight over Table(...)["items"] would leave the
    // loop with a reference into a temporary that may already be destroyed.
    const nlohmann::json itemTable = Table(root, "items.json");
    for (const auto& item : itemTable["items"]) {
        // A body on a land is drawn by its own model, and is never a card in the inventory.
        if (item["kind"] == "DeadBody") continue;
        const auto name = item["name"].get<std::string>();
        wanted.push_back({Kind::Text, name, "items.json name"});
        wanted.push_back({Kind::Sprite, "Icons/Item/" + name, "items.json name"});
    }
    // A set, since several rows may share a type and one check of its model is enough.
    std::set<std::string> chests;
    const nlohmann::json chestTable = Table(root, "chests.json");
    for (const auto& chest : chestTable["chests"]) chests.insert(chest["type"].get<std::string>());
    for (const std::string& chest : chests) wanted.push_back({Kind::Model, "Chests/" + chest, "chests.json type"});
    const nlohmann::json leagueTable = Table(root, "leagues.json");
    const nlohmann::json& leagues = leagueTable["leagues"];
    // Leagues are numbered from 1 by their count, not by a field: three rows ask for league_1 to
    // league_3 and the icons 1 to 3.
    for (std::size_t league = 1; league <= leagues.size(); ++league) {
        wanted.push_back({Kind::Text, fmt::format("league_{}", league), "leagues.json"});
        wanted.push_back({Kind::Sprite, fmt::format("Icons/League/{}", league), "leagues.json"});
        wanted.push_back({Kind::Sprite, fmt::format("Icons/Environment/{}", league), "leagues.json"});
    }
    const nlohmann::json rarityTable = Table(root, "cards.json");
    for (const auto& rarity : rarityTable["rarities"]) {
        const auto type = rarity["type"].get<std::string>();
        wanted.push_back({Kind::Text, type, "cards.json rarities"});
        wanted.push_back({Kind::Sprite, "Icons/" + type, "cards.json rarities"});
    }
    for (const auto& entry : fs::directory_iterator(root / "assets/lands/single")) {
        static const std::regex numbered{R"((\d+)\.land)"};
        std::smatch match;
        const std::string file = entry.path().filename().string();
        // The name must be a number and ".land" in full; other files in the folder are passed
        // over. "12.land" asks for the texts level12 and level12_story.
        if (!std::regex_match(file, match, numbered)) continue;
        const int level = std::stoi(match[1].str());
        wanted.push_back({Kind::Text, fmt::format("level{}", level), "lands/single/" + file});
        wanted.push_back({Kind::Text, fmt::format("level{}_story", level), "lands/single/" + file});
    }
}

/// What the timelines play and show: sounds, subtitles, and the lines that their speakers say.
void GatherFromTimelines(const fs::path& root, std::vector<Wanted>& wanted) {
    static const std::regex sound{R"re(\b(NormalPlaySound|TutorialSoundEffect|SpecialPlayer) (\w+))re"};
    static const std::regex speech{R"re(\bTutorialSpeaker (\w+)(?: speaker=(\w+))?)re"};
    static const std::regex subtitle{R"re(\bSubtitle key=(\w+))re"};
    for (const auto& entry : fs::recursive_directory_iterator(root / "assets/timelines")) {
        if (entry.path().extension() != ".timeline") continue;
        const std::string where = entry.path().lexically_relative(root / "assets").string();
        std::istringstream lines{ReadWhole(entry.path())};
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            // Each search overwrites match, so its result is used before the next one. A search
            // finds the first hit only, so a line yields at most one sound, one subtitle and one
            // speech.
            if (std::regex_search(line, match, sound)) wanted.push_back({Kind::Sound, match[2], where});
            if (std::regex_search(line, match, subtitle)) wanted.push_back({Kind::Text, match[1], where});
            // Comes last because it leaves the line; placed earlier, it would lose sounds and
            // subtitles on lines without speech.
            if (!std::regex_search(line, match, speech)) continue;
            // The speaker is optional: "TutorialSpeaker hello" asks for
            // Dialogs/English/Tutorial/Witch/hello and its two sisters, while "TutorialSpeaker
            // hello speaker=Boy" looks under Boy.
            const std::string speaker = match[2].matched ? match[2].str() : "Witch";
            for (const char* language : {"English", "Local", "Arabic"})
                wanted.push_back(
                    {Kind::Clip, fmt::format("Dialogs/{}/Tutorial/{}/{}", language, speaker, match[1].str()), where});
        }
    }
}

/// Every key of the text files; the build checks that each has all three languages.
std::set<std::string> TextKeys(const fs::path& root) {
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(root / "assets/texts")) {
        std::istringstream lines{ReadWhole(entry.path())};
        // A key starts in the first column and runs to the first space, or to the line's end if
        // there is none. Indented lines and those starting with # hold no key.
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] != ' ' && line[0] != '#') keys.insert(line.substr(0, line.find(' ')));
    }
    return keys;
}

bool Present(const Wanted& wanted, const std::set<std::string>& texts) {
    const std::string& name = wanted.name;
    switch (wanted.kind) {
        case Kind::Sprite: return static_cast<bool>(Sprite::Find(name));
        // Only the part before a colon names the model; without a colon find gives npos and substr
        // keeps the whole name.
        case Kind::Model: return ModelExists(name.substr(0, name.find(':')));
        case Kind::Picture: return Sprite::Find(name) || ModelExists(name);
        case Kind::Motion: return Assets::Find(fmt::format("motion/{}.motion", name)).has_value();
        case Kind::Timeline: return Assets::Find(fmt::format("timelines/{}.timeline", name)).has_value();
        // Sounds are named without their folder, while a Clip carries its full path.
        case Kind::Sound: return static_cast<bool>(AudioClip::Load("Sounds/" + name));
        case Kind::Clip: return static_cast<bool>(AudioClip::Load(name));
        case Kind::Effect: return ParticleEffect::Find(name) != nullptr;
        case Kind::Text: return texts.contains(name);
    }
    return false;
}

class AssetNamesTest : public EngineTest {
protected:
    fs::path root = ProjectRoot();
};

TEST_F(AssetNamesTest, EveryNameInTheCodeAndTheTablesIsInTheAssets) {
    std::vector<Wanted> wanted;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        GatherFromCode(entry.path(), entry.path().lexically_relative(root).string(), wanted);
    }
    GatherFromTables(root, wanted);
    GatherFromTimelines(root, wanted);
    // Guards against a hollow pass: if the patterns or paths no longer matched, there would be
    // nothing to miss and the test would succeed.
    ASSERT_GT(wanted.size(), 300u) << "the gathering of names has stopped finding the loaders' calls";

    const std::set<std::string> texts = TextKeys(root);
    // Keyed by kind and name, so a name used in many places fails once, with the first place
    // found. A sprite and a text of the same name stay apart.
    std::map<std::string, std::string> missing;
    for (const Wanted& name : wanted)
        if (!Present(name, texts))
            missing.try_emplace(fmt::format("{} {}", kKindNames[static_cast<int>(name.kind)], name.name), name.where);
    for (const auto& [name, where] : missing) ADD_FAILURE() << "missing " << name << " (named at " << where << ")";
}

TEST_F(AssetNamesTest, EveryHeroSpeaksInEverySituationAndEveryLanguage) {
    using enum DialogSpeaker;
    for (const char* language : {"English", "Local", "Arabic"}) {
        for (const DialogSpeaker speaker : {Boy, Girl, Goblin, Grandma})
            for (int situation = 0; situation < static_cast<int>(DialogSituation::Count); ++situation) {
                // One folder for each language, speaker and situation. It needs at least one clip,
                // and since EXPECT does not stop the test, one run lists all the empty folders.
                const auto folder = fmt::format("Dialogs/{}/{}/{}", language, NameOf(speaker),
                                                NameOf(static_cast<DialogSituation>(situation)));
                EXPECT_FALSE(AudioClip::LoadAll(folder).empty()) << folder << " has no line";
            }
        // The witch laughs at a replay in which the attacker died.
        EXPECT_FALSE(AudioClip::LoadAll(fmt::format("Dialogs/{}/Witch/Laugh", language)).empty()) << language;
    }
}

TEST_F(AssetNamesTest, EveryTuneLastsHalfAMinuteAndLoopsWithoutAClick) {
    for (const char* tune : {"Music/Castle", "Music/Editor", "Music/Attack", "Music/Tutorial"}) {
        const AudioClip clip = AudioClip::Load(tune);
        ASSERT_TRUE(clip) << tune;
        EXPECT_GE(clip.Length(), 30.f) << tune;
        // Where the loop joins, the wave may step no further than it does at 99 in 100 of its own samples.
        const auto samples = clip.ReadSamples();
        const auto channels = static_cast<std::size_t>(clip.Channels());
        // Makes sure there are steps to rank; with none, the position taken below would point past
        // the end.
        ASSERT_GT(samples.size(), 4 * channels);
        std::vector<int> steps;
        // The channels are interleaved, so the sample before in the same channel lies a full frame
        // back: in stereo, sample 2 is compared with sample 0.
        for (std::size_t i = channels; i < samples.size(); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - channels]));
        // With 1000 steps this is index 990. nth_element puts there the value that a full sort
        // would, without sorting the rest.
        const auto high = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::ranges::nth_element(steps, high);
        for (std::size_t c = 0; c < channels; ++c) {
            // Compares a channel's first sample with its last, the two that meet when the tune
            // starts over. In stereo with 1000 samples, channel 1 compares sample 1 with sample
            // 999.
            const int join = std::abs(samples[c] - samples[samples.size() - channels + c]);
            // The floor of 64 keeps a very quiet tune, whose own steps are tiny, from failing over
            // a small difference at the join.
            EXPECT_LE(join, std::max(*high, 64)) << tune << " jumps where it loops";
        }
    }
}

}  // namespace
}  // namespace zorvers
