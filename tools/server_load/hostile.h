#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "crowd.h"

namespace zorvers::load {

/// What the hostile client sent, and what the server made of it.
struct HostileReport {
    /// By step: the requests or connections it tried.
    std::map<std::string, long> tries;
    /// By step and the reply's error, or "closed" for a connection that the server ended.
    std::map<std::string, long> outcomes;
};

/// One machine that does, at once and as fast as the server lets it, what a hostile client can: recordings of the
/// largest size at every death, sign-ups, frames full of keys before and after a login, sockets that never finish a
/// frame, wins without a run, and chat floods and reports. `accounts` are its own, `victim` one whose land it visits.
HostileReport PlayHostile(const Settings& settings, const std::vector<Credentials>& accounts,
                          const Credentials& victim);

}  // namespace zorvers::load
