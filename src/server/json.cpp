/*
 * Turns JSON text into Params and back by walking the nlohmann tree recursively. ParseJson reports
 * the library's failures as link::ParamError, while ReadFile only loads bytes.
 */
#include "server/json.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zorvers::server {
namespace {

using Json = nlohmann::ordered_json;

// The outermost object has depth 1, and an array adds no level beyond that of its objects:
// {"a":[{}]} reaches depth 2, while a ninth nested object throws.
constexpr int kMaxDepth = 8;

Params ReadObject(const Json& node, int depth);

Params::Value ReadArray(const Json& node, int depth) {
    if (node.empty() || node.front().is_object()) {
        ParamArray objects;
        for (const Json& element : node) objects.push_back(ReadObject(element, depth));
        return objects;
    }
    // The first element decides for the whole array, so ["a", 1] throws in the library's
    // conversion.
    if (node.front().is_string()) return node.get<std::vector<std::string>>();
    if (node.front().is_number_integer()) return node.get<std::vector<int>>();
    return node.get<std::vector<float>>();
}

Params::Value ReadValue(const Json& node, int depth) {
    if (node.is_object()) return ReadObject(node, depth);
    if (node.is_array()) return ReadArray(node, depth);
    if (node.is_boolean()) return node.get<bool>();
    // Must precede is_number, which is also true of whole numbers and would make them doubles.
    if (node.is_number_integer()) return node.get<int>();
    if (node.is_number()) return node.get<double>();
    return node.get<std::string>();
}

Params ReadObject(const Json& node, int depth) {
    if (!node.is_object() || depth > kMaxDepth) throw link::ParamError("a JSON object of modest depth was expected");
    Params params;
    for (const auto& [key, value] : node.items()) params.Put(key, ReadValue(value, depth + 1));
    return params;
}

Json Write(const Params& params);

// Overload resolution prefers the plain functions for Params and ParamArray, so this takes just
// the other held types.
template <class T>
Json Write(const T& value) {
    return value;
}

Json Write(const ParamArray& objects) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json array = Json::array();
    for (const Params& object : objects) array.push_back(Write(object));
    return array;
}

Json Write(const Params& params) {
    Json object = Json::object();
    for (const auto& [key, value] : params.Entries()) {
        object[key] = std::visit([](const auto& held) { return Write(held); }, value);
    }
    return object;
}

}  // namespace

Params ParseJson(std::string_view text) {
    try {
        return ReadObject(Json::parse(text), 1);
    } catch (const Json::exception& error) {
        throw link::ParamError(error.what());
    }
}

std::string ToJson(const Params& params) { return Write(params).dump(); }

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace zorvers::server
