/*
 * Passes the server's answers about the global chat, notifications, leaderboards and the profile
 * to the dialogs that show them. Handlers such as OnGlobalMessage and OnLeaderboard read the whole
 * reply before they look for the dialog, so a malformed reply is noticed even after its scene has
 * ended. Errors that belong to normal play are dealt with on the spot, and the others go back to
 * the castle.
 */
#include "castle/cup_road_map.h"
#include "castle/overlay_buttons.h"
#include "core/data/convertor.h"
#include "core/data/database.h"
#include "net/replies/replies.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "shop_social/dialog_leader_board.h"
#include "shop_social/global_chat.h"
#include "shop_social/notifications.h"

namespace zorvers::replies {

namespace {

void OnSendGlobalMessage(Service& service, const Params& reply) {
    // Fetched once, so the checks below all speak of the same chat, which may be null.
    const Ref<GlobalChat> chat = GlobalChat::instance;
    if (ReadError(service, reply) == "none") {
        if (chat) chat->OnMessageSentSuccessfully();
        if (reply.Bool("blocked")) {
            Log::Info("User blocked for swearing!");
            Engine::Quit();
        }
        if (reply.Bool("sweared")) Notice("dont_swear", "warning", "Cross");
        if (reply.Bool("invalid_message")) Notice("no_smilies", "sorry", "Cross");
        return;
    }
    // The chat hears of the refusal whatever the error is, and before a scene change can begin.
    if (chat) chat->OnMessageRefused();
    // Only "not_active" leaves the player in the scene: the chat is off, so a notice appears and
    // both the chat and its button are put away.
    if (service.error != "not_active") return FallBackToCastle(service, "Error in sending global message: ");
    Notice("deactive_chat", "sorry", "Cross");
    if (OverlayButtons::Instance) OverlayButtons::GlobalChatButton(false);
    if (chat) GlobalChat::Hide();
}

void OnReportMessage(Service&, const Params&) {
    if (GlobalChat::instance) GlobalChat::instance->OnReportResultRecieved();
}

void OnBuySticker(Service& service, const Params& reply) {
    // Owning the sticker already is as good as buying it. Accepted must not see this error, or it
    // would load the castle; the flag lets the chat tell the two apart.
    const bool alreadyOwned = ReadError(service, reply) == "already_has";
    if (!alreadyOwned && !Accepted(service, reply, "Error in buying sticker: ")) return;
    Log::Info("sticker unlocked!");
    if (GlobalChat::instance) GlobalChat::instance->OnBuyStickerRecieved(alreadyOwned);
}

void OnGlobalMessage(Service&, const Params& reply) {
    const messageClass message{reply.Int("id"), reply.String("name"), reply.String("message"), reply.Int("cups"),
                               reply.String("type")};
    if (GlobalChat::instance) GlobalChat::instance->OnNewMessageRecieved(message);
}

void OnOnlines(Service&, const Params& reply) {
    const int count = reply.Int("count");
    if (GlobalChat::instance) GlobalChat::instance->SetOnlineCount(count);
}

void OnKickedFromChat(Service&, const Params& reply) {
    // The reply may also say that the player was not kicked, and then nothing happens.
    if (!reply.Bool("kicked")) return;
    Notice("kicked", "warning", "Cross");
    if (GlobalChat::instance) GlobalChat::KickedFromChat();
}

void OnNotificationList(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Getting notifications list went wrong cause: ")) return;
    // Must precede the reading of the rows, each of which works out its age from this clock. A
    // notification created 90 seconds before it gets the age 90.
    Database::instance->SetServerClock(reply.Long("clock"));
    const auto notifications = ReadAll(reply.Array("PrivateList"), [](const Params& row) {
        const DateTime created = Convertor::LongToDateTime(row.Long("created"));
        return notificationClass{row.Int("id"),       row.Int("user_land_id"),
                                 row.String("type"),  static_cast<std::uint8_t>(row.Int("seen")),
                                 row.String("title"), row.String("content"),
                                 row.String("meta"),  SecondsBetween(created, Database::instance->ServerClock)};
    });
    if (Notifications::instance) Notifications::instance->Init(notifications);
}

// The board is a template argument because the table holds plain function pointers, which cannot
// carry a value of their own.
template <BoardType type>
void OnLeaderboard(Service&, const Params& reply) {
    const auto rows = ReadAll(reply.Array("board"), [](const Params& row) {
        return cupBoardClass{row.Int("id"), row.String("name"), row.Int("xp"), row.Int("Cup"), row.String("stats")};
    });
    if (DialogLeaderBoard::instance) DialogLeaderBoard::instance->Init(rows, type);
}

void OnProfile(Service& service, const Params& reply) {
    if (!Accepted(service, reply, "Getting profile went wrong cause: ")) return;
    const std::vector<int>& causes = reply.Ints("death_causes");
    if (CupRoadMap::instance) CupRoadMap::instance->ShowDeathCauses(causes);
}

}  // namespace

// Find compares names exactly, case included, so these must stay spelled as the server sends them.
Table SocialReplies() {
    return {
        {"SendGlobalMessage", OnSendGlobalMessage},
        {"ReportMessage", OnReportMessage},
        {"BuySticker", OnBuySticker},
        {"global_message", OnGlobalMessage},
        {"onlines", OnOnlines},
        {"KickedFromChat", OnKickedFromChat},
        {"NotificationList", OnNotificationList},
        {"CupsLeaderboard", OnLeaderboard<BoardType::Overall>},
        {"LeagueLeaderboard", OnLeaderboard<BoardType::League>},
        {"Profile", OnProfile},
    };
}

}  // namespace zorvers::replies
