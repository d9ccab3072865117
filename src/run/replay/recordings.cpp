/*
 * Turns packed recordings into checked records, and texts into JSON strings. Both Unpack methods
 * go through Checked, which decrypts and parses the text and hands the result to a reader. The
 * readers fetch their numbers through Number, which throws on a wrong type or range. Checked turns
 * such an exception into a log line and an empty result, so a caller never sees a half-filled
 * record.
 */
#include "run/replay/recordings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/services/utility.h"
#include "platform/base/log.h"
#include "rules/formulas.h"
#include "rules/placement.h"

namespace zorvers {

namespace {

using Json = nlohmann::json;

/// Far beyond every land, force and health, yet harmless to the physics and the counters.
constexpr double kFarthest = 1000, kLargest = 1e6;
// A double holds both int limits exactly, so a range check against them is exact too.
constexpr double kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
// One thing for each cell of the grid; the limit serves land items and path rewards alike.
constexpr std::size_t kMostThings = rules::kGridColumns * rules::kGridRows;
// The layout read here needs five levels at its deepest: record, land, group, list and place.
constexpr int kDeepestNesting = 8;

void Require(bool condition, const char* what) {
    if (!condition) throw PackingError(fmt::format("bad \"{}\"", what));
}

// Both bounds are allowed. A missing key makes at() throw a Json exception, which Checked also
// catches, and the type is tested first so that get() never meets a text.
double Number(const Json& object, const char* key, double low, double high) {
    const Json& value = object.at(key);
    Require(value.is_number() && value.get<double>() >= low && value.get<double>() <= high, key);
    return value.get<double>();
}

/// Drops a fraction.
int Whole(const Json& object, const char* key, double low, double high) {
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. With a lower bound of 1, 0.9 is refused but 1.9 gives 1.
    return static_cast<int>(Number(object, key, low, high));
}

float Coordinate(const Json& object, const char* key) {
    return static_cast<float>(Number(object, key, -kFarthest, kFarthest));
}

// The reference points into `object`, so it is valid only as long as that JSON lives.
const Json& List(const Json& object, const char* key) {
    Require(object.at(key).is_array(), key);
    return object.at(key);
}

Frame ReadFrame(const Json& json) {
    Require(json.is_object(), "replay");
    // An absent key means "as before" and yields kUnchanged, whereas a key that is present must
    // lie within the limit on either side of zero.
    const auto changed = [&](const char* key, double limit) {
        return static_cast<float>(json.contains(key) ? Number(json, key, -limit, limit) : Frame::kUnchanged);
    };
    Frame frame{.horizontalAxis = changed("h", 1),
                .verticalAxis = changed("v", 1),
                .direction = static_cast<int>(changed("di", 1)),
                .posX = changed("x", kFarthest),
                .posY = changed("y", kFarthest),
                .posZ = changed("z", kFarthest)};
    // The tag is a hash, so the whole int range is open to it.
    if (json.contains("a")) frame.animatorStateTag = Whole(json, "a", kIntMin, kIntMax);
    if (json.contains("d")) {
        frame.damagerId = Whole(json, "d", -3, 255);
        // Once "d" is there, "da" is required; without it the whole recording is refused.
        frame.damagerAmount = Whole(json, "da", 0, kLargest);
    }
    return frame;
}

std::vector<Frame> ReadFrames(const Json& json) {
    std::vector<Frame> frames;
    for (const Json& frame : List(json, "replay")) frames.push_back(ReadFrame(frame));
    // Must come before the loop below, which reads frames[0].
    Require(!frames.empty(), "replay");
    // Later frames may leave out what has not changed, but the first has nothing before it to fall
    // back on.
    for (const float coordinate : {frames[0].posX, frames[0].posY, frames[0].posZ})
        Require(coordinate != Frame::kUnchanged, "replay");
    return frames;
}

std::vector<userLandItemsClass> ReadLand(const Json& json) {
    std::vector<userLandItemsClass> items;
    for (const Json& group : List(json, "land")) {
        const int id = Whole(group, "i", 0, 255), level = group.contains("l") ? Whole(group, "l", 1, 255) : 1;
        for (const Json& place : List(group, "list")) {
            // For "b" its mere presence counts, whatever its value.
            items.emplace_back(id, level, Whole(place, "x", 0, rules::kGridColumns),
                               Whole(place, "y", 0, rules::kGridRows), place.contains("b") ? 1 : 0);
        }
    }
    // Counts the items of all groups together, so splitting them over many groups does not raise
    // the limit.
    Require(items.size() <= kMostThings, "land");
    return items;
}

otherUser ReadPlayer(const Json& json) {
    return {Whole(json, "l", 0, kLargest), json.at("n").get<std::string>(), Whole(json, "c", 0, rules::kMaxCups)};
}

// A number outside the known heroes, such as -1, gives none instead of an error, and the caller
// decides: ReadAttack keeps the gap, ReadValidation refuses the recording. A missing key still
// throws.
std::optional<Hero> ReadHero(const Json& json, const char* key) {
    const int number = Whole(json, key, kIntMin, kIntMax);
    if (number < 0 || number >= static_cast<int>(Hero::Count)) return std::nullopt;
    return static_cast<Hero>(number);
}

PlayerDeath ReadDeath(const Json& json) {
    const int type = Whole(json, "dt", -3, 255);
    // Only type 0 carries a force; for the others the force keys are neither needed nor read.
    if (type != 0) return {type};
    return {type,
            static_cast<float>(Whole(json, "fa", -kLargest, kLargest)),
            static_cast<float>(Whole(json, "fr", 0, kFarthest)),
            {Coordinate(json, "fpx"), Coordinate(json, "fpy"), Coordinate(json, "fpz")}};
}

AttackRecord ReadAttack(const Json& json) {
    AttackRecord record;
    record.frames = ReadFrames(json);
    record.userLandItems = ReadLand(json);
    // Without "path" the record keeps no rewards and an amount of 0.
    if (json.contains("path")) {
        record.eachPathRewardAmount = Whole(json.at("path"), "barrel", 0, kLargest);
        for (const Json& point : List(json.at("path"), "items"))
            record.pathRewards.emplace_back(Coordinate(point, "x"), Coordinate(point, "y"));
        Require(record.pathRewards.size() <= kMostThings, "path");
    }
    record.defender = ReadPlayer(json.at("defender"));
    const Json& attacker = json.at("attacker");
    record.attacker = ReadPlayer(attacker);
    record.attackerHero = ReadHero(attacker, "he");
    record.introAnimationIndex = Whole(attacker, "ai", kIntMin, kIntMax);
    record.attackerMaxHealth = Whole(attacker, "h", 1, kLargest);
    // Without "ch" the attacker counts as unhurt and gets the full "h". Current health may be 0,
    // though the maximum must be at least 1.
    record.attackerCurrentHealth = Whole(attacker, attacker.contains("ch") ? "ch" : "h", 0, kLargest);
    if (json.contains("death")) record.playerDeath = ReadDeath(json.at("death"));
    return record;
}

ValidationRecord ReadValidation(const Json& json) {
    const std::optional<Hero> hero = ReadHero(json, "hero");
    Require(hero.has_value(), "hero");
    ValidationRecord record{ReadFrames(json), *hero};
    // A hit played by the ghost would cost the attacker's own health.
    for (Frame& frame : record.frames) frame.damagerId = Frame::kUnchanged;
    return record;
}

template <class Record>
std::optional<Record> Checked(std::string_view packed, Record (*read)(const Json&)) {
    // The parser calls this as it goes, so throwing here ends the parse before a deeply nested
    // text has been built up. Returning true keeps the value.
    const auto shallow = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= kDeepestNesting, "nesting");
        return true;
    };
    try {
        // Decrypting, parsing and reading share one try block, so a Json exception from any of
        // them ends as an empty result.
        return read(Json::parse(Utility::Decrypt(packed), shallow));
    } catch (const PackingError& error) {
        Log::Info("Unusable recording: {}", error.what());
    } catch (const Json::exception& error) {
        Log::Info("Unusable recording: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<AttackRecord> AttackRecord::Unpack(std::string_view packed) { return Checked(packed, ReadAttack); }

std::optional<ValidationRecord> ValidationRecord::Unpack(std::string_view packed) {
    return Checked(packed, ReadValidation);
}

// Adds the quotation marks and escapes, and stays on one line. Bytes that are not valid UTF-8 are
// replaced, where the default handler would throw.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace zorvers
