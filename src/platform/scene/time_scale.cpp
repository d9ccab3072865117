/*
 * Keeps one requested speed per name and works `Time::scale` out afresh on every change, so a
 * withdrawn request leaves nothing to undo.
 */
#include "platform/scene/time_scale.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

std::map<std::string, float, std::less<>> requests;
const ResetAtLaunch statics{requests};

void Apply() {
    float scale = 1;
    for (const auto& [name, asked] : requests) scale *= asked;
    // Requests of 4 and 0.5 give 2, and a 0 beside them gives 0. The search for a 0 still matters,
    // because 0 times an infinite request is NaN, not a pause.
    if (std::ranges::any_of(requests, [](const auto& request) { return request.second == 0; })) scale = 0;
    Time::scale = scale;
}

}  // namespace

void time_scale::Ask(std::string_view name, float scale) {
    const auto found = requests.find(name);
    if (found != requests.end())
        found->second = std::max(scale, 0.f);
    else
        requests.emplace(name, std::max(scale, 0.f));
    Apply();
}

void time_scale::Withdraw(std::string_view name) {
    const auto found = requests.find(name);
    if (found == requests.end()) return;
    requests.erase(found);
    Apply();
}

std::optional<float> time_scale::Asked(std::string_view name) {
    const auto found = requests.find(name);
    if (found == requests.end()) return std::nullopt;
    return found->second;
}

}  // namespace zorvers
