#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/link/params.h"

namespace zorvers::server {

using link::ParamArray;
using link::Params;

/// Reads a JSON object. Whole numbers become ints, others doubles (floats inside an array), and an empty array is an
/// array of objects. Throws link::ParamError.
Params ParseJson(std::string_view text);
std::string ToJson(const Params& params);

/// Throws std::runtime_error if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace zorvers::server
