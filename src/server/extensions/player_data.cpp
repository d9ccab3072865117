#include <algorithm>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/identity.h"
#include "server/text.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr std::size_t kMaxNameLength = 32;
constexpr std::size_t kMaxShortText = 16;
constexpr std::size_t kMaxPushTokenLength = 512;
constexpr int kMaxRating = 5;
/// A client can name any version, so the gift is not endless.
constexpr std::size_t kMaxGiftedVersions = 20;

const std::string& RequestedText(Call& call, const char* key, std::size_t maxLength) {
    Require(IsPlainText(call.in.String(key), maxLength), "not valid");
    return call.in.String(key);
}

bool IsNameTaken(Call& call, const std::string& name) {
    const auto sameAs = [&](const std::string& other) { return LowerCase(other) == LowerCase(name); };
    return sameAs(kGuestName) ||
           std::ranges::any_of(call.world.lands.bots, [&](const auto& bot) { return sameAs(bot.second.owner); }) ||
           call.db.First(call.db.Either("SELECT 1 FROM accounts WHERE name = ? AND id != ?",
                                        "SELECT 1 FROM accounts WHERE translate(name, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', "
                                        "'abcdefghijklmnopqrstuvwxyz') = translate(?, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', "
                                        "'abcdefghijklmnopqrstuvwxyz') AND id != ?"),
                         {name, call.Me().id});
}

void Rename(Call& call, bool free) {
    const std::string& name = RequestedText(call, "name", kMaxNameLength);
    // Other players' screens read markup in a name, so of ASCII only letters, digits and blanks are let through.
    const auto allowed = [](unsigned char c) { return c >= 0x80 || c == ' ' || std::isalnum(c); };
    Require(std::ranges::all_of(name, allowed) && name.front() != ' ', "not valid");
    Require(!IsNameTaken(call, name), "already used");
    Account& me = call.Me();
    if (!free) Pay(me, Currency::Gem, rules::kRenameGems);
    me.name = name;
}

/// The rename of the options, which costs gems unless the player is still a guest. Only a paid one ends the first
/// naming: a guest may name itself here and still be asked by the tutorial, whose naming the client never charges.
Params SetName(Call& call) {
    Account& me = call.Me();
    const bool paid = me.name != kGuestName;
    Rename(call, !paid);
    if (paid) me.firstNamingOpen = false;
    return {};
}

void ChooseHero(Call& call, int hero) {
    Require(hero >= 0 && hero < std::ssize(call.tables.heroPrices), "not valid");
    Account& me = call.Me();
    if (!OwnsHero(me, hero)) {
        Pay(me, Currency::Gem, call.tables.heroPrices[hero]);
        me.heroes.insert(hero);
    }
    me.hero = hero;
}

Params SetHero(Call& call) {
    ChooseHero(call, call.in.Int("index"));
    return {};
}

/// The tutorial's naming. A client whose reply was lost is still naming for the first time, with the same name or
/// another, so it stays free until the player has paid for a rename from the options.
Params SetNameHero(Call& call) {
    ChooseHero(call, call.in.Int("hero_index"));
    Account& me = call.Me();
    Rename(call, me.firstNamingOpen || me.name == kGuestName);
    return {};
}

Params SetLang(Call& call) {
    call.Me().language = RequestedText(call, "lang", kMaxShortText);
    return {};
}

Params StoreNotifId(Call& call) {
    call.Me().pushToken = RequestedText(call, "notif_id", kMaxPushTokenLength);
    return {};
}

Params Rate(Call& call) {
    call.Me().rating = std::clamp(call.in.Int("stars"), 1, kMaxRating);
    return {};
}

Params ClientUpdated(Call& call) {
    Account& me = call.Me();
    const std::string& version = RequestedText(call, "version", kMaxShortText);
    // Only the version that is shipped now has a gift, so invented names earn nothing.
    const bool due = version == call.world.clientVersion && me.giftedVersions.size() < kMaxGiftedVersions &&
                     me.giftedVersions.insert(version).second;
    const int gems = due ? call.tables.economy.updateGems : 0;
    Earn(me, Currency::Gem, gems);
    return {{"updated", !due}, {"Gem", gems}};
}

Params ExchangeHealth(Call& call) {
    Account& me = call.Me();
    const LevelRow& level = call.MyLevel();
    const int steps = call.in.Int("req_count");
    Require(steps >= 1, "not valid");
    int spent = 0;
    for (int step = 0; step < steps; ++step) {
        const rules::HealthRefill refill =
            rules::RefillHealth(me.health, level.health, level.exchangePercent, level.exchangeFactor);
        Require(refill.gained > 0, "health is full");
        Require(me.elixir >= refill.cost, "not enough Elixir");
        me.elixir -= refill.cost;
        me.health += refill.gained;
        spent += refill.cost;
    }
    return {{"elixir", me.elixir}, {"health", me.health}, {"elixir_cost", spent}};
}

std::string BindingSubject(const Call& call) { return "bind " + std::to_string(call.session.account); }

void RequireFreeAddress(Call& call, const std::string& email) {
    const int holder = AccountOfEmail(call, email);
    Require(holder == 0 || holder == call.session.account, "already used");
}

Params SendCode(Call& call) {
    const std::string email = RequestedEmail(call);
    RequireFreeAddress(call, email);
    MailCode(call, BindingSubject(call), email);
    return {};
}

Params VerifyEmail(Call& call) {
    const CodeCheck check = RedeemCode(call, BindingSubject(call), call.in.Int("code"));
    if (check.error != "none") return {{"error", check.error}};
    RequireFreeAddress(call, check.email);
    call.db.Run("UPDATE accounts SET email = ? WHERE id = ?", {check.email, call.session.account});
    return {};
}

}  // namespace

Extension PlayerDataExtension() {
    return {"PlayerData",
            Zone::Game,
            "CMD",
            {{"SetName", SetName},
             {"SetHero", SetHero},
             {"SetNameHero", SetNameHero},
             {"SetLang", SetLang},
             {"StoreNotifID", StoreNotifId},
             {"Rate", Rate},
             {"ClientUpdated", ClientUpdated},
             {"ExchangeHealth", ExchangeHealth},
             {"UpdateDailyActions", DailyActions},
             {"SendCode", SendCode},
             {"VerifyEmail", VerifyEmail},
             {"CheckLoginEmail", SendLoginCode},
             {"CheckLoginCode", RedeemLoginCode}}};
}

}  // namespace zorvers::server
