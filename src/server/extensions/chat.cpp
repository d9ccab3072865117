#include <algorithm>

#include "rules/chat.h"
#include "server/extensions/extensions.h"
#include "server/text.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr std::size_t kMaxMessageLength = 300;
constexpr int kFreeStickerPack = 0;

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

Params SendGlobalMessage(Call& call) {
    Account& me = call.Me();
    Require(me.roadIndex >= call.tables.features.chat && me.chatBanEnd <= call.now, "not_active");
    const std::string& message = call.in.String("message");
    const std::string& type = call.in.String("type");
    const bool invalid = !IsPlainText(message, kMaxMessageLength);
    const bool sweared = !invalid && Swears(call, message);
    if (sweared) {
        ++me.chatStrikes;
        KickIfDue(call, me);
    } else if (!invalid) {
        call.PushTo(
            [&](int id) {
                const Account* reader = call.ReadPlayer(id);
                return reader && reader->roadIndex >= call.tables.features.chat;
            },
            "global_message",
            {{"id", me.id},
             {"name", me.name},
             {"message", Payload(call, type, message)},
             {"cups", me.cups},
             {"type", type}});
    }
    return {{"blocked", false}, {"sweared", sweared}, {"invalid_message", invalid}};
}

Params ReportMessage(Call& call) {
    Account* author = call.FindPlayer(call.in.Int("owner_id"));
    if (author && author->id != call.Me().id && call.Me().roadIndex >= call.tables.features.chat) {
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

Extension ChatExtension() {
    return {"Chat",
            Zone::Game,
            "CMD",
            {{"SendGlobalMessage", SendGlobalMessage}, {"ReportMessage", ReportMessage}, {"BuySticker", BuySticker}}};
}

}  // namespace zorvers::server
