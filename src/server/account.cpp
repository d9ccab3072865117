/*
 * Turns an account into JSON text and back. Saving goes through the hand-written Writer, which
 * appends straight to one growing buffer, while loading parses the text into the library's tree
 * and reads it with the functions that the macros define. The two sides share no list of fields,
 * so a new field has to be added to both, under the same key. Strings are checked as they are
 * written, and one that is not valid UTF-8 stops the whole save with an exception.
 */
#include "server/account.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zorvers::server {

// Loading relies on these lists: a stored key that is not named here is ignored. Serialise does
// not use them, so a field named here but not in the matching Write would come back as its default
// after each save and load.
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
    /// The text written so far.
    std::string Take() {
        // The buffer is longer than what was written, so the unused tail is cut off first. The
        // Writer is spent afterwards, as `at` and `end` still refer to the text that was moved
        // away.
        text.resize(static_cast<std::size_t>(at - text.data()));
        return std::move(text);
    }

    void Write(bool value) { Put(value ? std::string_view("true") : std::string_view("false")); }
    void Write(int value) { Integer(value); }
    void Write(std::int64_t value) { Integer(value); }
    void Write(double value) {
        // JSON has no number for infinity or NaN, and the library writes null for them too.
        if (!std::isfinite(value)) return Put("null");
        // The library's own shortest form, so that the stored text stays what it was.
        Room(kLongestNumber);
        // A whole value keeps its fraction, so 3 is written as 3.0.
        at = nlohmann::detail::to_chars(at, end, value);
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
    // A map from 1 to a card of level 2 and count 3 becomes [[1,{"count":3,"level":2}]], and an
    // empty map becomes []. The pairs come in the map's own order, so equal maps give equal text.
    template <class Key, class Value>
    void Write(const std::map<Key, Value>& values) {
        Put('[');
        bool first = true;
        for (const auto& [key, value] : values) {
            if (!first) Put(',');
            first = false;
            Put('[');
            Write(key);
            Put(',');
            Write(value);
            Put(']');
        }
        Put(']');
    }

    // Here and below the keys stand in byte order, not in the order of the struct, because the
    // library's objects are sorted. A new field belongs at its sorted place, or the text would
    // differ from the library's.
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
        Put('{');
        Fields("attacksLost", a.attacksLost, "attacksWon", a.attacksWon, "bodyQuest", a.bodyQuest, "boostEnd",
               a.boostEnd, "boostStart", a.boostStart, "bundle", a.bundle, "bundleEnd", a.bundleEnd, "calendar",
               a.calendar, "cards", a.cards, "chatBanEnd", a.chatBanEnd, "chatStrikes", a.chatStrikes, "chestStars",
               a.chestStars, "created", a.created, "cups", a.cups, "deathsByTrap", a.deathsByTrap, "discount",
               a.discount, "elixir", a.elixir, "firstNamingOpen", a.firstNamingOpen, "forgedKeys", a.forgedKeys, "gems",
               a.gems, "giftedVersions", a.giftedVersions, "gold", a.gold, "health", a.health, "hero", a.hero, "heroes",
               a.heroes, "highestCups", a.highestCups);
        // Fields puts no comma after its last pair, so the seam between the two lists needs one of
        // its own.
        Put(',');
        Fields("id", a.id, "keys", a.keys, "land", a.land, "landCode", a.landCode, "language", a.language, "lastSerial",
               a.lastSerial, "mineElixir", a.mineElixir, "name", a.name, "nextCinema", a.nextCinema, "offers", a.offers,
               "offersEnd", a.offersEnd, "piggyGems", a.piggyGems, "producedAt", a.producedAt, "pushToken", a.pushToken,
               "rating", a.rating, "replayBytes", a.replayBytes, "reportedBy", a.reportedBy, "roadIndex", a.roadIndex,
               "shieldEnd", a.shieldEnd, "singleLevel", a.singleLevel, "singles", a.singles, "starQuest", a.starQuest,
               "stickers", a.stickers, "tutorialBodies", a.tutorialBodies, "xp", a.xp);
        Put('}');
    }

private:
    /// Longer than any number that either form writes.
    static constexpr std::size_t kLongestNumber = 64;

    // Makes sure that `bytes` more fit; whoever writes through `at` has to call it first. The
    // buffer at least doubles, so long texts need few copies: with 4090 of 4096 bytes used, a
    // request for 64 grows it to 8192, and one for 10000 to 14090.
    void Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end - at) >= bytes) return;
        const auto used = static_cast<std::size_t>(at - text.data());
        text.resize(std::max(2 * text.size(), used + bytes));
        // The resize may have moved the text, so both pointers are set anew from the offset saved
        // above.
        at = text.data() + used;
        end = text.data() + text.size();
    }
    void Put(char byte) {
        Room(1);
        *at++ = byte;
    }
    void Put(std::string_view bytes) {
        Room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        at += bytes.size();
    }

    template <class T>
    void Integer(T value) {
        Room(kLongestNumber);
        // The error code can be ignored: a 64-bit integer takes at most 20 characters, and Room
        // has just provided more.
        at = std::to_chars(at, end, value).ptr;
    }

    template <class Values>
    void Sequence(const Values& values) {
        Put('[');
        bool first = true;
        for (const auto& value : values) {
            if (!first) Put(',');
            first = false;
            // Overload resolution picks the Write for the element's type, so lists of structs nest
            // without further code.
            Write(value);
        }
        Put(']');
    }

    /// Pairs of a key, which must need no escaping, and its value, in the keys' order.
    template <class Value, class... Rest>
    void Fields(std::string_view key, const Value& value, const Rest&... rest) {
        // Writes one pair and calls itself for the rest. Keys and values must alternate; a key
        // left without its value does not compile.
        Put('"');
        Put(key);
        Put("\":");
        Write(value);
        // The test has to be made at compile time, since there is no Fields without arguments to
        // call after the last pair.
        if constexpr (sizeof...(rest) > 0) {
            Put(',');
            Fields(rest...);
        }
    }

    template <class... Pairs>
    void Object(const Pairs&... pairs) {
        Put('{');
        Fields(pairs...);
        Put('}');
    }

    /// About the size of a veteran's account, so that the text seldom grows.
    std::string text = std::string(4096, '\0');
    // Both pointers are initialised from `text`, so they must stay declared after it. They also
    // tie the Writer to its own buffer: a copy would still point into the first one's text.
    char* at = text.data();
    char* end = text.data() + text.size();
};

/// The length of the UTF-8 sequence that begins at `at`, or 0 if it is not one: overlong forms, surrogates and code
/// points past U+10FFFF are not, as the JSON library has it.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Checks the bounds before it reads, so a sequence cut off by the end of the text counts as
    // invalid.
    const auto follows = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    // 0xC0 and 0xC1 are left out as leads, because they could only begin overlong forms of ASCII
    // characters.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0, a second byte below 0xA0 would encode something that fits in two bytes;
        // after 0xED, one above 0x9F would encode a surrogate. So E2 82 AC gives 3, but ED A0 80
        // gives 0.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The same for four bytes: 0xF0 needs at least 0x90 to be past U+FFFF, and 0xF4 at most
        // 0x8F to stay within U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    // Stray continuation bytes and impossible leads end here. So does ASCII, which the caller
    // handles before it asks.
    return 0;
}

void Writer::Write(const std::string& value) {
    Put('"');
    // Where the run that is not copied yet begins. For a"b, the quote at 1 flushes the a, the run
    // restarts at 2, and the last flush copies the b.
    std::size_t plain = 0;
    // Runs of bytes that need no escaping are copied whole.
    const auto flush = [&](std::size_t upTo) { Put(std::string_view(value).substr(plain, upTo - plain)); };
    for (std::size_t next = 0; next < value.size();) {
        const auto byte = static_cast<unsigned char>(value[next]);
        if (byte >= 0x80) {
            const std::size_t length = SequenceLength(value, next);
            // The library refuses such a string too, rather than store what it could not read back.
            if (length == 0) throw std::invalid_argument(fmt::format("not UTF-8 at byte {} of a stored string", next));
            // The whole sequence joins the current run, so characters beyond ASCII are stored as
            // they are, without escapes.
            next += length;
            continue;
        }
        if (byte > 0x1F && byte != '"' && byte != '\\') {
            ++next;
            continue;
        }
        flush(next);
        // Steps past the special byte, so that the next flush does not copy it again behind its
        // escape.
        plain = ++next;
        switch (byte) {
            case '"': Put("\\\""); break;
            case '\\': Put("\\\\"); break;
            case '\b': Put("\\b"); break;
            case '\t': Put("\\t"); break;
            case '\n': Put("\\n"); break;
            case '\f': Put("\\f"); break;
            case '\r': Put("\\r"); break;
            default: Put(fmt::format("\\u{:04x}", byte));
        }
    }
    flush(value.size());
    Put('"');
}

}  // namespace

std::string Serialise(const Account& account) {
    Writer writer;
    writer.Write(account);
    return writer.Take();
}

Account DeserialiseAccount(const std::string& text) {
    // Malformed text throws here, and a value of the wrong type throws in the conversion below, so
    // no half-read account is returned.
    const nlohmann::json stored = nlohmann::json::parse(text);
    Account account = stored.get<Account>();
    // Accounts stored before the first naming was kept track of have had it once they carry a name.
    if (!stored.contains("firstNamingOpen")) account.firstNamingOpen = account.name == kGuestName;
    return account;
}

}  // namespace zorvers::server
