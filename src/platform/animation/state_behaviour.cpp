/*
 * Maps names to factories, which Register fills and Make calls.
 */
#include "platform/animation/state_behaviour.h"

#include <map>

namespace zorvers {
namespace {

// Built on first use, so static StateBehaviourKind objects in other sources can register during
// start-up in any order.
auto& Factories() {
    static std::map<std::string, StateBehaviour::Factory> factories;
    return factories;
}

}  // namespace

void StateBehaviour::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::unique_ptr<StateBehaviour> StateBehaviour::Make(const DataLine& line) {
    const auto found = Factories().find(line.Arg(0).Text());
    if (found == Factories().end()) line.Arg(0).Fail("is no state behaviour");
    return found->second(line);
}

}  // namespace zorvers
