/*
 * Finds the handler for a reply by its name and holds what the handlers share for errors, notices
 * and chest contents. An error goes through ReadError into service.error, from where
 * FallBackToCastle logs it and loads the castle. For the two errors that mean the server did
 * nothing, it also leaves a message key in noticeForTheCastle, which an engine task shows once the
 * castle is in view.
 */
#include "net/replies/replies.h"

#include <map>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "rewards/dialog_open_chest.h"

namespace zorvers::replies {

Handler Find(std::string_view name) {
    // Built at the first call and kept. The map holds views of the names, not copies, and the
    // tables are gone afterwards, so a table must name its handlers by string literals. A name
    // listed twice would go to the later table.
    static const auto handlers = [] {
        std::map<std::string_view, Handler> all;
        for (const Table& table :
             {AccountReplies(), SocialReplies(), CastleReplies(), LandReplies(), AttackReplies(), ShopReplies()}) {
            for (const NamedHandler& entry : table) all[entry.name] = entry.handle;
        }
        return all;
    }();
    const auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
}

namespace {

// OnExtensionResponse compares this before and after a handler to learn whether the handler has
// already queued a notice.
int failuresTold = 0;
/// What the player is told once the castle shows again. The message box of the scene that is left goes with it, and
/// behind the closed curtain nothing could be read.
std::string noticeForTheCastle;
const ResetAtLaunch statics{failuresTold, noticeForTheCastle};

void TellInTheCastle() {
    // The notice stays stored until all of this holds, so a castle still loading only delays it.
    if (noticeForTheCastle.empty() || Scenes::Current() != "Castle" || Loading::IsFaded() || !DialogMessage::instance)
        return;
    // The exchange empties the text as it is passed on, so the next frame does not show it again.
    Notice(std::exchange(noticeForTheCastle, {}), "sorry");
}

const EngineTask toldInTheCastle{Phase::Timeline, TellInTheCastle};

}  // namespace

const std::string& ReadError(Service& service, const Params& reply) { return service.error = reply.String("error"); }

void FallBackToCastle(const Service& service, std::string_view logPrefix) {
    Log::Info("{}{}", logPrefix, service.error);
    // The server carried nothing of the request out, and the player is told so rather than just put back.
    if (service.error == "storage full" || service.error == "server error") {
        noticeForTheCastle = service.error == "storage full" ? "server_storage_full" : "server_failed";
        ++failuresTold;
    }
    Loading::LoadScene("Castle");
}

// Looks at the value's type before comparing it, so a reply of another shape gives false rather
// than an exception; OnExtensionResponse calls this outside its try block.
bool NothingWasDone(const Params& reply) {
    if (reply.Entries().size() != 1) return false;
    const auto* error = std::get_if<std::string>(&reply.Entries().front().value);
    return reply.Entries().front().key == "error" && error && (*error == "storage full" || *error == "server error");
}

int FailuresTold() { return failuresTold; }

bool Accepted(Service& service, const Params& reply, std::string_view logPrefix) {
    // ReadError has to come first, since FallBackToCastle takes the error from the service and not
    // from the reply.
    if (ReadError(service, reply) == "none") return true;
    FallBackToCastle(service, logPrefix);
    return false;
}

void Notice(std::string_view message, std::string_view title, std::string_view icon) {
    if (DialogMessage::instance)
        DialogMessage::ShowAfter(message, title, icon.empty() ? Sprite{} : Database::GetIcon(icon));
}

std::string TextOrEmpty(const Params& params, std::string_view key) {
    return params.Has(key) ? params.String(key) : "";
}

void FillChestOpening(const chestContentClass& content) {
    if (DialogOpenChest::instance)
        return DialogOpenChest::Init(content.categoryLeft, content.gold, content.gem, content.cards);
    GiveUnopened(content);
}

void GiveUnopened(const chestContentClass& content) {
    UserData::Gold.ChangeDelta(content.gold);
    UserData::Gem.ChangeDelta(content.gem);
    UserData::instance->GainCards(content.cards);
}

}  // namespace zorvers::replies
