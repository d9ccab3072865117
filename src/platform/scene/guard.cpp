/*
 * Turns an exception caught by Guarded into a log line, naming the component and its object's path
 * if a component owned the callback.
 */
#include "platform/scene/guard.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace zorvers {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; it gives null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free};
    return name ? name.get() : type.name();
}

void ReportFailedCallback(const Entity* owner, const std::exception& error) {
    if (const auto* component = dynamic_cast<const Component*>(owner))
        Log::Error("{} on {}: {}", TypeName(typeid(*component)), component->Owner().Path(), error.what());
    else
        Log::Error("{}", error.what());
}

}  // namespace zorvers
