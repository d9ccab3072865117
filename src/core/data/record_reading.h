#pragma once

#include <nlohmann/json.hpp>

#include "core/data/enum_names.h"
#include "platform/link/params.h"

// For the records' own source files only: this header is slow to compile.
namespace zorvers {

template <class E>
E RequireMember(std::string_view name) {
    if (const auto member = EnumNamed<E>(name)) return *member;
    throw link::ParamError("unknown name '" + std::string{name} + "'");
}

/// Hands the JSON object in `text` to `read`, and reports a malformed text like any other malformed reply.
template <class F>
auto ReadEmbedded(std::string_view text, F read) {
    try {
        return read(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        throw link::ParamError(error.what());
    }
}

}  // namespace zorvers
