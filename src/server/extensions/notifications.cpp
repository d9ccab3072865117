/*
 * Lists the notices together with the send clock and marks a single one as seen by its notif_id.
 * Seen is registered as silent and returns empty Params.
 */
#include "server/battle_log.h"
#include "server/extensions/extensions.h"

namespace zorvers::server {
namespace {

Params NotificationList(Call& call) { return {{"clock", call.SendClock()}, {"PrivateList", ListNotices(call)}}; }

Params Seen(Call& call) {
    MarkNoticeSeen(call, call.in.Int("notif_id"));
    return {};
}

}  // namespace

Extension NotificationsExtension() {
    return {"Notifications",
            Zone::Game,
            "action",
            {{"NotificationList", NotificationList}, {.name = "Seen", .handle = Seen, .silent = true}}};
}

}  // namespace zorvers::server
