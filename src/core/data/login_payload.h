#pragma once

namespace zorvers {

namespace link {
class Params;
}

/// Hands the tables and the account in the "UserData" reply to their owners. A malformed reply is logged, changes
/// nothing and gives false.
bool ApplyLoginReply(const link::Params& reply);

}  // namespace zorvers
