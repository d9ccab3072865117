#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorvers::server {

/// Milliseconds since 1970 UTC.
using Time = std::int64_t;
inline constexpr Time kSecond = 1000;
inline constexpr Time kMinute = 60 * kSecond;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

/// Every player's name until one is chosen.
inline constexpr const char* kGuestName = "Guest";

struct Card {
    int level = 1;
    int count = 0;

    bool operator==(const Card&) const = default;
};

struct PlacedItem {
    int id = 0;
    int item = 0;
    int x = 0, y = 0;
    int elixir = 0;
    /// Up to when `elixir` has been filled.
    Time filledAt = 0;

    bool operator==(const PlacedItem&) const = default;
};

struct Body {
    int id = 0;
    int x = 0, y = 0;
    int gold = 0;
    std::string name;

    bool operator==(const Body&) const = default;
};

struct Land {
    std::vector<PlacedItem> items;
    bool hasDraft = false;
    std::vector<PlacedItem> draft;
    std::vector<Body> bodies;
    /// Item and body ids count within their land, so no id can name another player's item.
    int lastItemId = 0;
    int barrelElixir = 0;

    bool operator==(const Land&) const = default;
};

struct SingleResult {
    bool reachedBank = false;
    int percent = 0;
    std::set<int> barrels;

    bool operator==(const SingleResult&) const = default;
};

struct Quest {
    int id = 0;
    Time start = 0;
    int progress = 0;

    bool operator==(const Quest&) const = default;
};

struct Offer {
    int id = 0;
    std::string type;
    int count = 0;
    int item = 0;
    bool forGems = false;
    bool collected = false;

    bool operator==(const Offer&) const = default;
};

struct Discount {
    int id = 0;
    std::string type;
    /// The hero, trap or shop item.
    int subject = 0;
    int fullPrice = 0;
    std::string chest;
    Time end = 0;
    bool purchased = false;

    bool operator==(const Discount&) const = default;
};

struct Calendar {
    int id = 0;
    int shopItem = 0;
    int firstGems = 0, dailyGems = 0;
    /// 1 for each day that was collected.
    std::vector<int> days;
    Time created = 0;

    bool operator==(const Calendar&) const = default;
};

/// Uses counted over a span of time, which begins with the first use after the last span ended.
struct Window {
    Time start = 0;
    std::int64_t used = 0;

    /// Whether Take would count them.
    bool Allows(Time now, Time span, std::int64_t limit, std::int64_t amount = 1) const {
        return (now - start >= span ? 0 : used) + amount <= limit;
    }
    /// Counts `amount` more uses if the span has room for them under `limit`.
    bool Take(Time now, Time span, std::int64_t limit, std::int64_t amount = 1) {
        if (now - start >= span) *this = {now, 0};
        if (used + amount > limit) return false;
        used += amount;
        return true;
    }

    bool operator==(const Window&) const = default;
};

/// Windows of one span, one for each key: an address, an account. Strangers can bring any number of keys,
/// so a window whose span has passed, which counts nothing, is dropped, and at most `most` are kept at all: beyond
/// that, the oldest windows are forgotten early, and their keys begin afresh.
template <class Key>
class WindowsByKey {
public:
    static constexpr std::size_t kMost = 100'000;

    explicit WindowsByKey(Time span, std::size_t most = kMost) : span(span), most(most) {}

    bool Allows(const Key& key, Time now, std::int64_t limit, std::int64_t amount = 1) const {
        const auto found = windows.find(key);
        return found == windows.end() ? amount <= limit : found->second.Allows(now, span, limit, amount);
    }
    /// Counts `amount` more uses of the key if its window has room for them under `limit`.
    bool Take(const Key& key, Time now, std::int64_t limit, std::int64_t amount = 1) {
        const bool taken = windows[key].Take(now, span, limit, amount);
        if (windows.size() > sweepAt) Sweep(now);
        return taken;
    }
    std::size_t Size() const { return windows.size(); }

private:
    static constexpr std::size_t kFirstSweep = 64;

    /// Each sweep waits until the windows have doubled, or have reached the most, so that it costs each key a few
    /// steps.
    void Sweep(Time now) {
        std::erase_if(windows, [&](const auto& entry) { return now - entry.second.start >= span; });
        if (windows.size() > most) {
            // Down to three quarters of the most, so that the next sweep waits for a quarter of it.
            std::vector<std::pair<Time, Key>> ages;
            ages.reserve(windows.size());
            for (const auto& [key, window] : windows) ages.emplace_back(window.start, key);
            const auto oldest = ages.begin() + static_cast<std::ptrdiff_t>(windows.size() - most * 3 / 4);
            std::nth_element(ages.begin(), oldest, ages.end());
            for (auto age = ages.begin(); age != oldest; ++age) windows.erase(age->second);
        }
        sweepAt = std::min(std::max(2 * windows.size(), kFirstSweep), most);
    }

    Time span;
    std::size_t most;
    std::size_t sweepAt = kFirstSweep;
    std::unordered_map<Key, Window> windows;
};

/// All that is kept of one player. The id of the account is also the id of its land.
struct Account {
    int id = 0;
    int landCode = 0;
    std::string name = kGuestName;
    std::string language, pushToken;
    int hero = 0;
    int rating = 0;
    std::set<std::string> giftedVersions;

    int gold = 0, gems = 0, elixir = 0, keys = 0, health = 0;
    int xp = 0, cups = 0, highestCups = 0;
    int roadIndex = 1;
    int chestStars = 0, piggyGems = 0;
    std::map<int, Card> cards;
    std::set<int> heroes, stickers;

    double mineElixir = 0, forgedKeys = 0;
    Time producedAt = 0;
    Time boostStart = 0, boostEnd = 0;

    Land land;
    Time shieldEnd = 0;
    int tutorialBodies = 0;
    /// The tutorial's naming is free, and stays free when it is asked again after a reply that never arrived; a paid
    /// rename from the options ends it.
    bool firstNamingOpen = true;
    int singleLevel = 1;
    std::map<int, SingleResult> singles;
    int attacksWon = 0, attacksLost = 0;
    std::map<int, int> deathsByTrap;

    /// The source of the ids of quests, offers, discounts and calendars.
    int lastSerial = 0;
    Quest starQuest, bodyQuest;
    std::vector<Offer> offers;
    Time offersEnd = 0;
    Discount discount;
    Calendar calendar;
    int bundle = 0;
    Time bundleEnd = 0;
    Time nextCinema = 0;

    /// 0 for accounts made before this was kept.
    Time created = 0;
    /// The bytes of recordings kept for this player's attacks.
    Window replayBytes;

    int chatStrikes = 0;
    std::set<int> reportedBy;
    Time chatBanEnd = 0;

    bool operator==(const Account&) const = default;
};

std::string Serialise(const Account& account);
/// A field that the text lacks keeps its default, so stored accounts survive new fields.
Account DeserialiseAccount(const std::string& text);

}  // namespace zorvers::server
