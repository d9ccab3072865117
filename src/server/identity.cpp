/*
 * Creates accounts and lets players back into them through passwords, bound devices and mailed
 * codes. State lives in database tables reached through the caller's Call; only the outbox file
 * lies outside the database. Passwords, devices and codes are stored as hashes and matched by
 * hashing the offered value again. Login by e-mail takes two requests: SendLoginCode stores and
 * mails a code, then RedeemLoginCode uses it up, binds the device and issues a password that
 * Authenticate accepts.
 */
#include "server/identity.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <array>

#include "server/text.h"

namespace zorvers::server {
namespace {

// Adding 0 to 899999 to this gives 100000 to 999999, so a code never starts with a zero and
// survives the trip through an int.
constexpr int kFirstSixDigits = 100000;
constexpr int kSixDigitCount = 900000;
constexpr std::size_t kPasswordBytes = 24;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr Time kCodeLife = 600 * kSecond;
// Wrong tries that one stored code allows. After the fifth, RedeemCode no longer finds the row, so
// even the right code is answered with "code expired".
constexpr int kCodeTries = 5;
/// Each new code brings new tries, so without this limit guessing would only be a matter of asking again.
constexpr int kMailsPerHour = 5;

template <std::size_t kSize>
std::string Hex(const std::array<unsigned char, kSize>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// A fast hash is enough: a password is 192 random bits, which no dictionary holds.
std::string Hash(const std::string& secret) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    // No key is passed, so equal secrets give equal text, which the lookups by hash rely on;
    // adding a key or changing the digest size would orphan the stored rows.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return Hex(digest);
}

int SecretSixDigits() { return kFirstSixDigits + static_cast<int>(randombytes_uniform(kSixDigitCount)); }

void AppendToOutbox(const std::filesystem::path& file, const std::string& line) {
    // The file holds codes in clear, so it is created for its owner alone, and a symbolic link in
    // its place makes the open fail. O_APPEND puts each line at the end even if another process
    // writes too.
    const int outbox = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    const bool written = outbox >= 0 && write(outbox, line.data(), line.size()) == std::ssize(line);
    if (outbox >= 0) close(outbox);
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Account& CreateAccount(Call& call) {
    const Economy& economy = call.tables.economy;
    const LevelRow& level = call.tables.levels.front();
    const LandPlan& plan = call.world.lands.start;
    Account account;
    // Other servers on the same database would otherwise pick the same id.
    call.db.Lock("accounts");
    // COALESCE turns the null of an empty table into 0, and max then lifts the result to
    // kFirstPlayerId, below which the bots' ids lie.
    account.id = std::max(kFirstPlayerId, call.db.First("SELECT COALESCE(max(id), 0) FROM accounts")->Int(0) + 1);
    do {
        account.landCode = kFirstSixDigits + call.Roll(kSixDigitCount);
    } while (call.db.First("SELECT 1 FROM accounts WHERE land_code = ?", {account.landCode}));
    account.gold = economy.startGold;
    account.gems = economy.startGems;
    account.elixir = economy.startElixir;
    account.keys = economy.startKeys;
    account.health = level.health;
    account.mineElixir = level.mineCapacity;
    account.producedAt = call.now;
    account.created = call.now;
    account.land.items = plan.items;
    account.land.lastItemId = static_cast<int>(plan.items.size());
    account.starQuest = {++account.lastSerial, call.now};
    account.bodyQuest = {++account.lastSerial, call.now};
    call.db.Run("INSERT INTO accounts (id, land_code, name, cups, trained, state) VALUES (?, ?, ?, 0, 0, ?)",
                {account.id, account.landCode, account.name, Serialise(account)});
    call.db.Run("INSERT INTO land_runs VALUES (?, ?, ?, ?)",
                {account.id, plan.run.seconds, plan.run.path, plan.run.ghost});
    // The local account ends with this function, so the caller gets the one that FindPlayer yields
    // for the new row.
    return *call.FindPlayer(account.id);
}

std::string UsernameOf(int account) { return kGuestName + std::to_string(account); }

int AccountOfUsername(const std::string& username) {
    const std::string_view prefix = kGuestName;
    return username.starts_with(prefix) ? ParseInt(username.substr(prefix.size())).value_or(0) : 0;
}

Params IssuePassword(Call& call, int account) {
    std::array<unsigned char, kPasswordBytes> secret{};
    randombytes_buf(secret.data(), secret.size());
    const std::string password = Hex(secret);
    // A password given out before, to another device or a thief, opens the account no more.
    call.db.Run("DELETE FROM passwords WHERE account = ?", {account});
    call.db.Run("INSERT INTO passwords VALUES (?, ?, ?)", {Hash(password), UsernameOf(account), account});
    return {{"username", UsernameOf(account)}, {"password", password}};
}

int Authenticate(Call& call, const std::string& username, const std::string& password) {
    const auto row =
        call.db.First("SELECT account FROM passwords WHERE hash = ? AND username = ?", {Hash(password), username});
    return row ? row->Int(0) : 0;
}

bool DeviceHasAccount(Call& call) {
    return call.db.First("SELECT 1 FROM devices WHERE hash = ?", {Hash(call.session.device)}).has_value();
}

void BindDevice(Call& call, int account) {
    // Without this, connections that name no device would share one hash and so one account.
    if (call.session.device.empty()) return;
    call.db.Run("INSERT INTO devices VALUES (?, ?) ON CONFLICT (hash) DO UPDATE SET account = excluded.account",
                {Hash(call.session.device), account});
}

void UnbindDevice(Call& call) { call.db.Run("DELETE FROM devices WHERE hash = ?", {Hash(call.session.device)}); }

std::string RequestedEmail(Call& call) {
    const std::string& email = call.in.String("email");
    const std::size_t at = email.rfind('@');
    // The last @ needs at least one character before it and a dot somewhere after it; a dot only
    // in front of it does not count.
    Require(IsPlainText(email, kMaxEmailBytes) && at != std::string::npos && at > 0 &&
                email.find('.', at) != std::string::npos,
            "not valid");
    return LowerCase(email);
}

int AccountOfEmail(Call& call, const std::string& email) {
    const auto row = call.db.First("SELECT id FROM accounts WHERE email = ?", {email});
    return row ? row->Int(0) : 0;
}

void MailCode(Call& call, const std::string& subject, const std::string& email) {
    // Old rows must go before the count, which then covers just the last hour: with four left a
    // fifth mail passes, with five it is refused.
    call.db.Run("DELETE FROM mails_sent WHERE sent <= ?", {call.now - kHour});
    Require(call.db.First("SELECT count(*) FROM mails_sent WHERE email = ?", {email})->Int(0) < kMailsPerHour,
            "too many codes");
    const std::string code = std::to_string(SecretSixDigits());
    call.db.Run("INSERT INTO mails_sent VALUES (?, ?)", {email, call.now});
    // One row per subject: a new code overwrites the old one and starts with zero tries. The
    // subject is hashed along with the code, and RedeemCode must join the two in the same way.
    call.db.Run(
        "INSERT INTO mail_codes VALUES (?, ?, ?, ?, 0) ON CONFLICT (subject) DO UPDATE SET email = excluded.email, "
        "hash = excluded.hash, expires = excluded.expires, tries = 0",
        {subject, email, Hash(subject + code), call.now + kCodeLife});
    // Comes last, so a request refused before this point leaves no line; a line once written is
    // not undone by rolling back the transaction.
    AppendToOutbox(call.world.dataFolder / kOutboxFile, fmt::format("{} {}\n", code, email));
}

CodeCheck RedeemCode(Call& call, const std::string& subject, int code) {
    const auto row = call.db.First("SELECT email, hash FROM mail_codes WHERE subject = ? AND expires > ? AND tries < ?",
                                   {subject, call.now, kCodeTries});
    // Stands for a missing code, a lapsed one and one out of tries alike.
    if (!row) return {"code expired"};
    if (row->Text(1) != Hash(subject + std::to_string(code))) {
        call.db.Run("UPDATE mail_codes SET tries = tries + 1 WHERE subject = ?", {subject});
        return {"code not match"};
    }
    call.db.Run("DELETE FROM mail_codes WHERE subject = ?", {subject});
    return {"none", row->Text(0)};
}

Params SendLoginCode(Call& call) {
    const std::string email = RequestedEmail(call);
    Require(AccountOfEmail(call, email) != 0, "not valid");
    MailCode(call, "login " + email, email);
    return {};
}

Params RedeemLoginCode(Call& call) {
    const CodeCheck check = RedeemCode(call, "login " + RequestedEmail(call), call.in.Int("code"));
    if (check.error != "none") return {{"error", check.error}};
    const int account = AccountOfEmail(call, check.email);
    // The address may have left its account since the code was sent.
    Require(account != 0, "code expired");
    BindDevice(call, account);
    return IssuePassword(call, account);
}

}  // namespace zorvers::server
