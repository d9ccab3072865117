/*
 * Holds typed preferences in memory and mirrors them to one JSON file. Attach picks the file and
 * loads it, the setters change the map and mark it dirty, and Flush writes the whole map at the
 * end of a frame in which something changed. With no file attached, nothing is written.
 */
#include "platform/storage/preferences.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "platform/base/assets.h"
#include "platform/scene/engine.h"
#include "platform/storage/private_file.h"
#include "platform/storage/protected_store.h"

namespace zorvers {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    std::filesystem::path file;
    Values values;
    bool dirty = false;
} store;

// A value of another type counts as missing: after SetFloat, GetInt on the same key returns its
// fallback and converts nothing.
template <class T>
T Get(std::string_view key, const T& fallback) {
    const auto found = store.values.find(key);
    const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    // The comparison covers the type too, so 1 and 1.0f differ. Setting an equal value again costs
    // no write.
    if (!added && entry->second == value) return;
    entry->second = value;
    store.dirty = true;
}

// All or nothing: a single true, null or list among the values rejects the whole content.
std::optional<Values> Parse(const std::string& content) {
    // Without exceptions, text that does not parse gives a discarded value, which is no object, so
    // an empty file is rejected here too.
    const auto json = nlohmann::json::parse(content, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        // The spelling carries the type: 1 comes back as an int and 1.0 as a float.
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

const EngineTask flush{Phase::FrameEnd, Preferences::Flush};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no spelling for infinity, and one bad number must not cost the player the whole file.
    Set(key, std::isfinite(value) ? value : 0.f);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::Has(std::string_view key) { return store.values.contains(key); }

void Preferences::Delete(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0) store.dirty = true;
}

void Preferences::DeleteAll() {
    store.values.clear();
    // Makes the next Flush write an empty object over the old values.
    store.dirty = true;
    ProtectedStore::DeleteAll();
}

void Preferences::Flush() {
    if (!std::exchange(store.dirty, false) || store.file.empty()) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    WritePrivateFile(store.file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void Preferences::Attach(const std::filesystem::path& file) {
    // Replaces the whole store, so changes to the previous file that were not flushed are dropped.
    store = {.file = file};
    if (!std::filesystem::exists(file)) return;
    if (auto values = Parse(ReadFile(file).value_or(""))) {
        store.values = std::move(*values);
    } else {
        // The store stays empty and clean, so Flush leaves this path alone until a preference
        // changes.
        SetAside(file);
    }
}

}  // namespace zorvers
