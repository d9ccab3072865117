#include <algorithm>
#include <utility>

#include "rules/chat.h"
#include "server/extensions/extensions.h"
#include "server/text.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr std::size_t kMaxMessageLength = 300;
constexpr int kFreeStickerPack = 0;
/// Twice what the fastest typist manages, who also waits for each reply.
constexpr int kMessagesPerMinute = 20;
/// The authors whom a player may report: about the messages that the chat shows.
constexpr std::size_t kRememberedAuthors = 100;
/// Fresh accounts made in numbers must not add up to a kick.
constexpr Time kReporterAge = kDay;

void KickIfDue(Call& call, Account& account) {
    const ChatSettings& chat = call.tables.chat;
    if (account.chatStrikes < chat.strikesToKick && std::ssize(account.reportedBy) < chat.strikesToKick) return;
    account.chatStrikes = 0;
    account.reportedBy.clear();
    account.chatBanEnd = call.now + chat.kickSeconds * kSecond;
    call.PushToPlayer(account.id, "KickedFromChat", {{"kicked", true}});
}

bool Swears(const Call& call, const std::string& message) {
    const std::string text = LowerCase(message);
    return std::ranges::any_of(call.tables.chat.bannedWords,
                               [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

/// Other clients parse a sticker or a land code, so those are written here and not passed on as they came.
std::string Payload(Call& call, const std::string& type, const std::string& message) {
    const Account& me = call.Me();
    if (type == "Message") return message;
    if (type == "LandCode") return ToJson({{"code", std::to_string(me.landCode)}, {"level", call.MyLevel().level}});
    Require(type == "Sticker", "not valid");
    const Params sticker = ParseJson(message);
    const int pack = sticker.Int("sticker");
    const int index = sticker.Int("index");
    Require(rules::IsSticker(pack, index) && (pack == kFreeStickerPack || me.stickers.contains(pack)), "not valid");
    return ToJson({{"sticker", pack}, {"index", index}});
}

/// The connections that a message to the chat reaches now. Those that have just joined the readers hear from this
/// message on.
const std::vector<int>& ChatReaders(Call& call) {
    World& world = call.world;
    if (!std::exchange(world.chatReadersStale, false)) return world.chatReaders;
    world.chatReaders.clear();
    // A message moves no one's road, so a list made inside this request holds after it, committed or undone.
    for (auto& [connection, reader] : world.sessions) {
        const Account* account = reader.zone == Zone::Game ? call.ReadPlayer(reader.account) : nullptr;
        const bool reads = account && account->roadIndex >= call.tables.features.chat;
        if (reads && !reader.readsChat) reader.readsChatSince = world.chatSequence + 1;
        reader.readsChat = reads;
        if (reads) world.chatReaders.push_back(connection);
    }
    return world.chatReaders;
}

/// A player may report the author of any message that reached it lately.
void Spoke(World& world, int author) {
    auto& authors = world.chatAuthors;
    if (const auto found = std::ranges::find(authors, author, &std::pair<int, std::uint64_t>::first);
        found != authors.end()) {
        authors.erase(found);
    }
    authors.emplace_front(author, world.chatSequence);
    if (authors.size() > kRememberedAuthors) authors.pop_back();
}

bool Heard(const Call& call, int author) {
    if (!call.session.readsChat) return false;
    const auto& authors = call.world.chatAuthors;
    const auto found = std::ranges::find(authors, author, &std::pair<int, std::uint64_t>::first);
    return found != authors.end() && found->second >= call.session.readsChatSince;
}

Params SendGlobalMessage(Call& call) {
    Account& me = call.Me();
    Require(me.roadIndex >= call.tables.features.chat && me.chatBanEnd <= call.now, "not_active");
    const std::string& message = call.in.String("message");
    const std::string& type = call.in.String("type");
    const bool invalid = !IsPlainText(message, kMaxMessageLength);
    const bool sweared = !invalid && Swears(call, message);
    Require(call.world.chatMessages.Take(me.id, call.now, kMessagesPerMinute), "too_fast");
    if (sweared) {
        ++me.chatStrikes;
        KickIfDue(call, me);
    } else if (!invalid) {
        const Params pushed{{"id", me.id},
                            {"name", me.name},
                            {"message", Payload(call, type, message)},
                            {"cups", me.cups},
                            {"type", type}};
        SpreadGlobalMessage(call, pushed);
        if (call.world.cluster) call.world.cluster->Announce("chat", {{"message", pushed}});
    }
    return {{"blocked", false}, {"sweared", sweared}, {"invalid_message", invalid}};
}

Params ReportMessage(Call& call) {
    const Account& me = call.Me();
    const int authorId = call.in.Int("owner_id");
    const bool heard = Heard(call, authorId);
    const bool seasoned = call.now - me.created >= kReporterAge;
    Account* author = heard && seasoned ? call.FindPlayer(authorId) : nullptr;
    if (author && author->id != me.id && me.roadIndex >= call.tables.features.chat) {
        author->reportedBy.insert(call.Me().id);
        KickIfDue(call, *author);
    }
    return {};
}

Params BuySticker(Call& call) {
    const int pack = call.in.Int("index");
    Require(pack >= 1 && pack <= std::ssize(call.tables.stickerPrices), "not valid");
    Require(call.Me().stickers.insert(pack).second, "already_has");
    Pay(call.Me(), Currency::Gem, call.tables.stickerPrices[pack - 1]);
    return {};
}

}  // namespace

void SpreadGlobalMessage(Call& call, const Params& message) {
    Call::Push push{{}, "global_message", message};
    push.connections = ChatReaders(call);
    if (push.connections.empty()) return;
    ++call.world.chatSequence;
    Spoke(call.world, message.Int("id"));
    call.pushes.push_back(std::move(push));
}

Extension ChatExtension() {
    return {"Chat",
            Zone::Game,
            "CMD",
            {{"SendGlobalMessage", SendGlobalMessage}, {"ReportMessage", ReportMessage}, {"BuySticker", BuySticker}}};
}

}  // namespace zorvers::server
