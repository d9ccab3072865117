#pragma once

#include <chrono>
#include <map>
#include <set>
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

/// The names of the steps of PlayHostile.
const std::vector<std::string>& HostileSteps();

/// One machine that does, at once and as fast as the server lets it, what a hostile client can: recordings of the
/// largest size at every death, sign-ups, frames full of keys before and after a login and frames of the largest size,
/// sockets that never finish a frame and sockets that never speak, wins without a run, a land published without a
/// path, and chat floods and reports. `accounts` are its own, eight of them, `victim` one whose land it visits.
/// Only the named `steps` are done, or all of them if there are none.
HostileReport PlayHostile(const Settings& settings, const std::vector<Credentials>& accounts, const Credentials& victim,
                          const std::set<std::string>& steps = {});

}  // namespace zorvers::load
