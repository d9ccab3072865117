/*
 * Keeps one table from channel words to entries, which the constructors fill and Find reads.
 */
#include "platform/animation/channel_kind.h"

#include <list>
#include <map>

namespace zorvers {
namespace {

auto& Entries() {
    // Made on first use, so constants in different source files can register in any order during
    // start-up.
    static std::map<std::string, ChannelKind::Entry, std::less<>> entries;
    return entries;
}

}  // namespace

ChannelKind::ChannelKind(std::string name, Property property, std::initializer_list<std::string> axisNames) {
    // A list does not move its elements, so the pointers kept in the entries stay valid as it
    // grows.
    static std::list<Property> properties;
    const Property* kept = &properties.emplace_back(std::move(property));
    Entries()[std::move(name)] = {kept};
    for (int axis = 0; const std::string& axisName : axisNames) Entries()[axisName] = {kept, axis++};
}

ChannelKind::ChannelKind(std::string name, Action action, std::function<void(const DataValue&)> check) {
    Entries()[std::move(name)] = {.action = std::move(action), .check = std::move(check)};
}

const ChannelKind::Entry* ChannelKind::Find(std::string_view name) {
    const auto found = Entries().find(name);
    return found == Entries().end() ? nullptr : &found->second;
}

}  // namespace zorvers
