#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/enums.h"
#include "core/data/player_records.h"
#include "net/service.h"
#include "platform/link/params.h"

/// The handlers of the server's replies. Each may throw link::ParamError, and must reckon with a consumer whose scene
/// has ended.
namespace zorvers::replies {

using link::Params;
using Handler = void (*)(Service& service, const Params& reply);

struct NamedHandler {
    std::string_view name;
    Handler handle;
};
using Table = std::vector<NamedHandler>;

Table AccountReplies();
Table SocialReplies();
Table CastleReplies();
Table LandReplies();
Table AttackReplies();
Table ShopReplies();

/// Null for a name that the game does not know.
Handler Find(std::string_view name);

/// Also keeps it in the service.
const std::string& ReadError(Service& service, const Params& reply);
/// The way out of an unexpected error: the castle asks the server for the true state again.
void FallBackToCastle(const Service& service, std::string_view logPrefix);
/// Whether the server carried nothing of the request out, for want of room on its disk or by a failure of its own:
/// such a reply carries its error alone.
bool NothingWasDone(const Params& reply);
/// How often the player has been told that the server did nothing, since the launch.
int FailuresTold();
/// Whether the error is "none". Any other falls back to the castle.
bool Accepted(Service& service, const Params& reply, std::string_view logPrefix);
/// The same for a purchase, where a lack of gems opens the shop instead.
bool Paid(Service& service, const Params& reply, std::string_view logPrefix);
/// A message box with an "ok" button.
void Notice(std::string_view message, std::string_view title, std::string_view icon = {});

std::string TextOrEmpty(const Params& params, std::string_view key);
/// Hands a chest's content to the opening that is waiting for it.
void FillChestOpening(const chestContentClass& content);
/// For a chest whose dialog has gone with its scene: the cards would else be missing until the next login.
void GiveUnopened(const chestContentClass& content);
/// The ids of the bot lands, ordered by how far their cups are from the player's.
std::vector<int> FarthestBotsFirst(const link::ParamArray& bots, int playerCups);

template <class F>
auto ReadAll(const link::ParamArray& rows, F read) {
    std::vector<std::invoke_result_t<F, const Params&>> records;
    records.reserve(rows.size());
    for (const Params& row : rows) records.push_back(read(row));
    return records;
}

}  // namespace zorvers::replies
