#include "server/account.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zorvers::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Card, level, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlacedItem, id, item, x, y, elixir, filledAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Body, id, x, y, gold, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Land, items, hasDraft, draft, bodies, lastItemId, barrelElixir)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SingleResult, reachedBank, percent, barrels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quest, id, start, progress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, id, type, count, item, forGems, collected)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Discount, id, type, subject, fullPrice, chest, end, purchased)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Window, start, used)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Calendar, id, shopItem, firstGems, dailyGems, days, created)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, landCode, name, language, pushToken, hero, rating,
                                                giftedVersions, gold, gems, elixir, keys, health, xp, cups, highestCups,
                                                roadIndex, chestStars, piggyGems, cards, heroes, stickers, mineElixir,
                                                forgedKeys, producedAt, boostStart, boostEnd, land, shieldEnd,
                                                tutorialBodies, firstNamingOpen, singleLevel, singles, attacksWon,
                                                attacksLost, deathsByTrap, lastSerial, starQuest, bodyQuest, offers,
                                                offersEnd, discount, calendar, bundle, bundleEnd, nextCinema, created,
                                                replayBytes, chatStrikes, reportedBy, chatBanEnd)

namespace {

/// Writes an account as the JSON library would write its tree: the same bytes, keys in their byte order, maps as
/// arrays of pairs, doubles as the library prints them. Building the tree would cost hundreds of allocations for each
/// account that a request changes.
class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { Integer(value); }
    void Write(std::int64_t value) { Integer(value); }
    void Write(double value) {
        if (!std::isfinite(value)) {
            text += "null";
            return;
        }
        // The library's own shortest form, so that the stored text stays what it was.
        std::array<char, 64> buffer{};
        char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        text.append(buffer.data(), end);
    }
    void Write(const std::string& value);

    template <class T>
    void Write(const std::vector<T>& values) {
        Sequence(values);
    }
    template <class T>
    void Write(const std::set<T>& values) {
        Sequence(values);
    }
    template <class Key, class Value>
    void Write(const std::map<Key, Value>& values) {
        text += '[';
        bool first = true;
        for (const auto& [key, value] : values) {
            if (!first) text += ',';
            first = false;
            text += '[';
            Write(key);
            text += ',';
            Write(value);
            text += ']';
        }
        text += ']';
    }

    void Write(const Card& card) { Object("count", card.count, "level", card.level); }
    void Write(const PlacedItem& item) {
        Object("elixir", item.elixir, "filledAt", item.filledAt, "id", item.id, "item", item.item, "x", item.x, "y",
               item.y);
    }
    void Write(const Body& body) {
        Object("gold", body.gold, "id", body.id, "name", body.name, "x", body.x, "y", body.y);
    }
    void Write(const Land& land) {
        Object("barrelElixir", land.barrelElixir, "bodies", land.bodies, "draft", land.draft, "hasDraft", land.hasDraft,
               "items", land.items, "lastItemId", land.lastItemId);
    }
    void Write(const SingleResult& result) {
        Object("barrels", result.barrels, "percent", result.percent, "reachedBank", result.reachedBank);
    }
    void Write(const Quest& quest) { Object("id", quest.id, "progress", quest.progress, "start", quest.start); }
    void Write(const Offer& offer) {
        Object("collected", offer.collected, "count", offer.count, "forGems", offer.forGems, "id", offer.id, "item",
               offer.item, "type", offer.type);
    }
    void Write(const Discount& discount) {
        Object("chest", discount.chest, "end", discount.end, "fullPrice", discount.fullPrice, "id", discount.id,
               "purchased", discount.purchased, "subject", discount.subject, "type", discount.type);
    }
    void Write(const Window& window) { Object("start", window.start, "used", window.used); }
    void Write(const Calendar& calendar) {
        Object("created", calendar.created, "dailyGems", calendar.dailyGems, "days", calendar.days, "firstGems",
               calendar.firstGems, "id", calendar.id, "shopItem", calendar.shopItem);
    }
    void Write(const Account& a) {
        // Split in two only to keep each list readable; together they are one object.
        text += '{';
        Fields("attacksLost", a.attacksLost, "attacksWon", a.attacksWon, "bodyQuest", a.bodyQuest, "boostEnd",
               a.boostEnd, "boostStart", a.boostStart, "bundle", a.bundle, "bundleEnd", a.bundleEnd, "calendar",
               a.calendar, "cards", a.cards, "chatBanEnd", a.chatBanEnd, "chatStrikes", a.chatStrikes, "chestStars",
               a.chestStars, "created", a.created, "cups", a.cups, "deathsByTrap", a.deathsByTrap, "discount",
               a.discount, "elixir", a.elixir, "firstNamingOpen", a.firstNamingOpen, "forgedKeys", a.forgedKeys, "gems",
               a.gems, "giftedVersions", a.giftedVersions, "gold", a.gold, "health", a.health, "hero", a.hero, "heroes",
               a.heroes, "highestCups", a.highestCups);
        text += ',';
        Fields("id", a.id, "keys", a.keys, "land", a.land, "landCode", a.landCode, "language", a.language, "lastSerial",
               a.lastSerial, "mineElixir", a.mineElixir, "name", a.name, "nextCinema", a.nextCinema, "offers", a.offers,
               "offersEnd", a.offersEnd, "piggyGems", a.piggyGems, "producedAt", a.producedAt, "pushToken", a.pushToken,
               "rating", a.rating, "replayBytes", a.replayBytes, "reportedBy", a.reportedBy, "roadIndex", a.roadIndex,
               "shieldEnd", a.shieldEnd, "singleLevel", a.singleLevel, "singles", a.singles, "starQuest", a.starQuest,
               "stickers", a.stickers, "tutorialBodies", a.tutorialBodies, "xp", a.xp);
        text += '}';
    }

private:
    template <class T>
    void Integer(T value) {
        std::array<char, 24> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        text.append(buffer.data(), end);
    }

    template <class Values>
    void Sequence(const Values& values) {
        text += '[';
        bool first = true;
        for (const auto& value : values) {
            if (!first) text += ',';
            first = false;
            Write(value);
        }
        text += ']';
    }

    /// Pairs of a key, which must need no escaping, and its value, in the keys' order.
    template <class Value, class... Rest>
    void Fields(std::string_view key, const Value& value, const Rest&... rest) {
        text += '"';
        text += key;
        text += "\":";
        Write(value);
        if constexpr (sizeof...(rest) > 0) {
            text += ',';
            Fields(rest...);
        }
    }

    template <class... Pairs>
    void Object(const Pairs&... pairs) {
        text += '{';
        Fields(pairs...);
        text += '}';
    }
};

/// The length of the UTF-8 sequence that begins at `at`, or 0 if it is not one: overlong forms, surrogates and code
/// points past U+10FFFF are not, as the JSON library has it.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const auto follows = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    return 0;
}

void Writer::Write(const std::string& value) {
    text += '"';
    for (std::size_t at = 0; at < value.size();) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte >= 0x80) {
            const std::size_t length = SequenceLength(value, at);
            // The library refuses such a string too, rather than store what it could not read back.
            if (length == 0) throw std::invalid_argument(fmt::format("not UTF-8 at byte {} of a stored string", at));
            text.append(value, at, length);
            at += length;
            continue;
        }
        switch (byte) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\f': text += "\\f"; break;
            case '\r': text += "\\r"; break;
            default:
                if (byte <= 0x1F) {
                    text += fmt::format("\\u{:04x}", byte);
                } else {
                    text += static_cast<char>(byte);
                }
        }
        ++at;
    }
    text += '"';
}

}  // namespace

std::string Serialise(const Account& account) {
    Writer writer;
    // About the size of a veteran's account, so that the text seldom grows.
    writer.text.reserve(4096);
    writer.Write(account);
    return std::move(writer.text);
}

Account DeserialiseAccount(const std::string& text) {
    const nlohmann::json stored = nlohmann::json::parse(text);
    Account account = stored.get<Account>();
    // Accounts stored before the first naming was kept track of have had it once they carry a name.
    if (!stored.contains("firstNamingOpen")) account.firstNamingOpen = account.name == kGuestName;
    return account;
}

}  // namespace zorvers::server
