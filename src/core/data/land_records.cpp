/*
 * Turns the texts and numbers of a land into records, and keeps count of the elixir that an attack
 * earns on it. A path travels as two lists of number texts, which are checked when they are read
 * and become points again in Points. attackData gathers the owner, the land, its items and the
 * owner's cards, and builds the elixir record from plain numbers. That record starts from what an
 * earlier run reached, and CollectBarrel then moves it on.
 */
#include "core/data/land_records.h"

#include "core/data/record_reading.h"
#include "platform/base/strings.h"
#include "rules/formulas.h"
#include "run/attack.h"

namespace zorvers {
namespace {

// A small negative rounds to a signed zero: -0.004 becomes "-0.00" and is written as "0.00", while
// -0.006 stays "-0.01".
std::string WithTwoDecimals(float value) {
    const std::string text = fmt::format("{:.2f}", value);
    return text == "-0.00" ? "0.00" : text;
}

float Coordinate(const std::string& text) {
    const auto value = ParseFloat(text);
    if (!value || !std::isfinite(*value)) throw link::ParamError("the path holds '" + text + "', which is no number");
    return *value;
}

int BankPercent(bool reachedBank) { return reachedBank ? Attack::BankElixirPercent : 0; }

}  // namespace

validationPathClass::validationPathClass(const std::vector<Vec2>& points) {
    for (const Vec2& point : points) {
        xPos.push_back(WithTwoDecimals(point.x));
        yPos.push_back(WithTwoDecimals(point.y));
    }
}

std::optional<validationPathClass> validationPathClass::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    validationPathClass path;
    ReadEmbedded(text, [&](const nlohmann::json& json) {
        path.xPos = json.value("xPos", path.xPos);
        path.yPos = json.value("yPos", path.yPos);
    });
    // Called for its checks alone: lists of unequal length or a text that is no finite number
    // throw here, not later when the path is used. A missing list reads as empty, so "{}" gives a
    // path without points.
    path.Points();
    return path;
}

std::string validationPathClass::ToJson() const { return nlohmann::json{{"xPos", xPos}, {"yPos", yPos}}.dump(); }

std::vector<Vec2> validationPathClass::Points() const {
    if (xPos.size() != yPos.size()) throw link::ParamError("the path's coordinates do not pair up");
    std::vector<Vec2> points;
    points.reserve(xPos.size());
    for (std::size_t i = 0; i < xPos.size(); ++i) points.emplace_back(Coordinate(xPos[i]), Coordinate(yPos[i]));
    return points;
}

// A share code of -1 means none and shows as "-", while 42 shows as "Land42". A malformed pathJson
// throws out of this constructor, and an empty one leaves the path unset.
landsClass::landsClass(int id, std::string status, int time, int attacks, int defeats, std::string_view pathJson,
                       std::string validationData, int barrelElixir, int shareCode)
    : id(id),
      status(std::move(status)),
      time(time),
      successCount(attacks),
      failCount(defeats),
      code(shareCode == -1 ? "-" : fmt::format("Land{}", shareCode)),
      path(validationPathClass::FromJson(pathJson)),
      validationData(std::move(validationData)),
      barrelElixir(barrelElixir) {}

std::optional<deadbodyClass> deadbodyClass::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ReadEmbedded(text, [](const nlohmann::json& json) {
        return deadbodyClass{json.value("collectable", 0), json.value("name", "")};
    });
}

// Members are initialised in the order of their declaration, so Whole and AttackPercent must use
// the parameters: Bank, Path and ReachedBank are not set yet at that point. The barrels of an
// earlier run are kept as a list but do not raise collectedBarrelsCount, which starts at 0.
userLandElixirClass::userLandElixirClass(int bank, int path, float barrelPercent, bool reachedBank,
                                         std::vector<int> collectedBarrels)
    : Whole(bank + path),
      Bank(bank),
      Path(path),
      CollectedBarrels(std::move(collectedBarrels)),
      AttackPercent(BankPercent(reachedBank)),
      ReachedBank(reachedBank),
      eachBarrelPercent(barrelPercent) {}

void userLandElixirClass::CollectBarrel() {
    // The count rises before the call, so the percent includes this barrel. It is worked out anew
    // from the total each time, not added to the last value.
    AttackPercent = rules::AttackPercent(BankPercent(ReachedBank), eachBarrelPercent, ++collectedBarrelsCount);
    Collected += Barrel;
}

void userLandElixirClass::StoreStarterPercentAndElixir() {
    StoreStarterPercent();
    StartedElixir = Collected;
}

attackData::attackData(otherUser user, landsClass land, std::vector<userLandItemsClass> landItems,
                       std::vector<itemUnlockClass> unlockedItems, ViewSource source, int bankElixir, int pathElixir,
                       float barrelPercent, bool reachedBank, std::vector<int> collectedBarrels)
    : User(std::move(user)),
      Land(std::move(land)),
      LandItems(std::move(landItems)),
      UnlockedItems(std::move(unlockedItems)),
      Elixirs(bankElixir, pathElixir, barrelPercent, reachedBank, std::move(collectedBarrels)),
      viewSource(source) {}

// The pointer leads into UnlockedItems and holds only until that vector changes. An item without a
// card gives null.
const itemUnlockClass* attackData::GetItemUnlockInfo(int itemId) const {
    const auto found = std::ranges::find(UnlockedItems, itemId, &itemUnlockClass::item_id);
    return found == UnlockedItems.end() ? nullptr : &*found;
}

}  // namespace zorvers
