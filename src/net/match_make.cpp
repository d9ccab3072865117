/*
 * Asks Attack, if present, to check its candidates on start.
 */
#include "net/match_make.h"

#include "run/attack.h"

namespace zorvers {

void MatchMake::OnStart() {
    if (Attack::instance) Attack::instance->CheckCandidates();
}

}  // namespace zorvers
