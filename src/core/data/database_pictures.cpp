/*
 * Finds sprites by game names and downloads the cinema pictures. The getters pass a folder prefix
 * and a name to Named, which replaces the name if an alias table lists it and looks up the joined
 * path. LoadCinemaPictures is the routine that Init starts; it fetches the addresses one at a time
 * and appends each result to cinemaTextures.
 */
#include "core/data/database.h"
#include "platform/services/http.h"

namespace zorvers {
namespace {

struct Alias {
    std::string_view name, standsFor;
};

constexpr Alias kIconAliases[] = {
    {"GoldMine", "Gold"}, {"ElixirMine", "Elixir"}, {"Clown", "Energy"}, {"Chest", "Kelid"}, {"GoldPrice", "Price"}};
constexpr Alias kChestAliases[] = {{"ChestShop4", "ChestShop3"}, {"Single", "Instant"}, {"ChestDaily", "Instant"}};
constexpr Alias kCardAliases[] = {
    {"Gold", "gold_shop1"}, {"Gem", "gem_shop2"}, {"Elixir", "elixir_shop1"}, {"none", "Back"}};
/// By RoadMapItemType.
constexpr std::string_view kRoadRewardIcons[] = {"Gem",      "Gold",  "Card", "Treasure",    "Character", "Castle",
                                                 "League/1", "Quest", "Talk", "Achievement", "League/0"};

/// Sprites are looked up in the build's list, never on the disk, so a name from the server cannot reach a file.
Sprite Named(std::string_view prefix, std::string_view name, std::span<const Alias> aliases = {}) {
    // An alias is applied once and not followed further: "GoldMine" becomes "Icons/Gold", while an
    // unlisted name is used as it is.
    const auto alias = std::ranges::find(aliases, name, &Alias::name);
    return Sprite::Find(fmt::format("{}{}", prefix, alias == aliases.end() ? name : alias->standsFor));
}

Sprite ToSprite(const DownloadedImage& image) {
    // A failed download still yields an entry, since the loading routine waits for the list to
    // grow before it goes on.
    if (!image.error.empty()) return {};
    return Sprite{std::make_shared<Texture>(Bitmap{image.width, image.height, image.rgba})};
}

}  // namespace

Sprite Database::GetIcon(std::string_view name) { return Named("Icons/", name, kIconAliases); }
Sprite Database::GetItemIcon(std::string_view itemName) { return Named("Icons/Item/", itemName); }
Sprite Database::GetToolIcon(std::string_view name) { return Named("Icons/Tool/", name); }
Sprite Database::GetAvatar(int hero) { return Named("Icons/Avatar/", std::to_string(hero)); }
Sprite Database::GetLeagueIcon(int league) { return Named("Icons/League/", std::to_string(league)); }
Sprite Database::GetEnvironmentIcon(int league) { return Named("Icons/Environment/", std::to_string(league)); }
Sprite Database::GetChestsBackground(std::string_view name) { return Named("UI/ChestBackground/", name); }
Sprite Database::GetShopBackground(std::string_view name) {
    return Named("UI/ShopBackground/", name == "purple" ? name : "gray");
}

Sprite Database::GetButton(std::string_view color) {
    return Named("UI/Button_", color == "blue" || color == "green" || color == "red" ? color : "gray");
}

Sprite Database::GetChestIcon(std::string_view chestName) {
    return chestName == "full_slots" ? GetIcon("FullSlot") : Named("Icons/Chest/", chestName, kChestAliases);
}

Sprite Database::GetCardIcon(std::string_view cardName) {
    // Chest names are sent on so that the chest aliases apply: "ChestShop4" ends at
    // "Icons/Chest/ChestShop3".
    if (cardName.starts_with("ChestShop") || cardName == "ChestDaily") return GetChestIcon(cardName);
    return Named("Icons/Card/", cardName, kCardAliases);
}

Sprite Database::GetRoadIcon(RoadMapItemType type) {
    // None is -1 and becomes a huge unsigned number, so the one bounds check covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kRoadRewardIcons) ? GetIcon(kRoadRewardIcons[index]) : Sprite{};
}

Routine Database::LoadCinemaPictures(std::vector<std::string> addresses) {
    // Cancelled before the list is reset, so that a reply to an earlier request does not land in
    // the new list.
    Http::Cancel(this);
    cinemaTextures = {Sprite::Find("Cinema/Images/0")};
    for (const std::string& address : addresses) {
        // Taken before the request, so a callback that runs at once is noticed too. Waiting for
        // each picture keeps the list in the order of the addresses.
        const std::size_t countBefore = cinemaTextures.size();
        Http::GetImage(this, address,
                       [this](const DownloadedImage& image) { cinemaTextures.push_back(ToSprite(image)); });
        while (cinemaTextures.size() == countBefore) co_await NextFrame();
    }
}

}  // namespace zorvers
