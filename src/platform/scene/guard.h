#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "platform/scene/ref.h"

namespace zorvers {

std::string TypeName(const std::type_info& type);
void ReportFailedCallback(const Entity* owner, const std::exception& error);

/// Runs one callback of the game. If it throws, that is logged as an error and the frame goes on.
template <class F>
void Guarded(const Entity* owner, F&& callback) {
    try {
        std::forward<F>(callback)();
    } catch (const std::exception& error) {
        ReportFailedCallback(owner, error);
    }
}

}  // namespace zorvers
