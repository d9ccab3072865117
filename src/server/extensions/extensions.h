#pragma once

#include <string>
#include <vector>

#include "server/call.h"

namespace zorvers::server {

struct Command {
    /// Empty for an extension that is itself the command.
    std::string name;
    /// Returns the reply's keys; "error" is added as "none" unless it is among them.
    Params (*handle)(Call&);
    /// The reply's name, where it is not the command's.
    std::string reply;
    bool silent = false;
    bool developerOnly = false;
};

struct Extension {
    std::string name;
    Zone zone;
    std::string commandKey;
    std::vector<Command> commands;
};

std::vector<Extension> SignupExtensions();
Extension UserDataExtension();
Extension CastleDataExtension();
Extension PlayerDataExtension();
Extension CollectExtension();
Extension UnlockChestExtension();
Extension DefenseDataExtension();
Extension ItemDataExtension();
Extension AttackActionExtension();
Extension ShopExtension();
Extension AdsExtension();
Extension ChatExtension();
/// Sends a chat message, as "global_message" pushes it, to the players here who have the chat, and lets them report
/// its author.
void SpreadGlobalMessage(Call& call, const Params& message);
Extension NotificationsExtension();
Extension StatisticsExtension();
std::vector<Extension> DeveloperExtensions();

/// The larger extensions are gathered from several files.
std::vector<Command> MatchmakingCommands();
std::vector<Command> ProgressCommands();
std::vector<Command> OfferCommands();

/// Puts an account past the tutorial with every feature open, a name, full pockets and cards of every trap.
void MakeVeteran(Call& call, Account& account);

}  // namespace zorvers::server
