/*
 * Keeps an object's entries in a plain vector, in the order their keys were first put, and finds
 * them by linear search. Each way of filling it keeps keys unique, which lookup and comparison
 * rely on. The typed getters all go through Get, which looks the key up and demands the exact
 * type. The references they return point into the vector, so they last only until the object is
 * changed or destroyed.
 */
#include "platform/link/params.h"

#include <algorithm>

namespace zorvers::link {

// Defaulted here rather than in the class, because copying or destroying the vector needs Entry
// complete, and Entry itself holds a Params.
Params::Params() = default;
Params::Params(const Params&) = default;
Params::Params(Params&&) noexcept = default;
Params& Params::operator=(const Params&) = default;
Params& Params::operator=(Params&&) noexcept = default;
Params::~Params() = default;

Params::Params(std::initializer_list<Entry> initial) {
    entries.reserve(initial.size());
    for (const Entry& entry : initial) Put(entry.key, entry.value);
}

Params::Params(std::vector<Entry> initial) : entries(std::move(initial)) {
    // A peer may send many keys; a search for each of them would cost the square of their number.
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, not entries, so the original order survives. Stability keeps equal keys in
    // arrival order: the first of a run is the place to keep, the last has the value to keep.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) -> std::string_view { return entries[i].key; });
    std::vector<bool> replaced(entries.size(), false);
    for (std::size_t first = 0, next = 1; first < order.size(); first = next++) {
        while (next < order.size() && entries[order[next]].key == entries[order[first]].key) ++next;
        if (next - first == 1) continue;
        // For a=1, b=2, a=3 the sorted indices are 0, 2, 1. Entry 0 takes the 3, entry 2 is
        // marked, and a=3, b=2 remains.
        entries[order[first]].value = std::move(entries[order[next - 1]].value);
        for (std::size_t later = first + 1; later < next; ++later) replaced[order[later]] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (replaced[i]) continue;
        // The test avoids moving an entry onto itself, which could lose its contents.
        if (kept != i) entries[kept] = std::move(entries[i]);
        ++kept;
    }
    entries.resize(kept);
}

Params& Params::Put(std::string_view key, Value value) {
    auto found = std::ranges::find(entries, key, &Entry::key);
    if (found == entries.end()) {
        entries.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
    return *this;
}

Params& Params::Merge(const Params& other) {
    // Merging an object into itself is harmless: every key is found, so the vector being walked
    // never grows.
    for (const Entry& entry : other.entries) Put(entry.key, entry.value);
    return *this;
}

const Params::Entry* Params::Find(std::string_view key) const {
    auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &*found;
}

template <class T>
const T& Params::Get(std::string_view key, const char* typeName) const {
    const Entry* entry = Find(key);
    if (!entry) throw ParamError("the key \"" + std::string(key) + "\" is missing");
    // Only the exact alternative matches: a key put as the int 101 throws when asked for as a
    // long.
    const T* value = std::get_if<T>(&entry->value);
    if (!value) throw ParamError("the key \"" + std::string(key) + "\" is not " + typeName);
    return *value;
}

bool Params::Has(std::string_view key) const { return Find(key) != nullptr; }
bool Params::Bool(std::string_view key) const { return Get<bool>(key, "a bool"); }
int Params::Int(std::string_view key) const { return Get<int>(key, "an int"); }
std::int64_t Params::Long(std::string_view key) const { return Get<std::int64_t>(key, "a long"); }
float Params::Float(std::string_view key) const { return Get<float>(key, "a float"); }
double Params::Double(std::string_view key) const { return Get<double>(key, "a double"); }
const std::string& Params::String(std::string_view key) const { return Get<std::string>(key, "a string"); }
const std::vector<int>& Params::Ints(std::string_view key) const { return Get<std::vector<int>>(key, "an int array"); }
const Params& Params::Object(std::string_view key) const { return Get<Params>(key, "an object"); }
const ParamArray& Params::Array(std::string_view key) const { return Get<ParamArray>(key, "an array of objects"); }
const StringRows& Params::Rows(std::string_view key) const { return Get<StringRows>(key, "an array of string arrays"); }

const std::vector<float>& Params::Floats(std::string_view key) const {
    return Get<std::vector<float>>(key, "a float array");
}

const std::vector<std::string>& Params::Strings(std::string_view key) const {
    return Get<std::vector<std::string>>(key, "a string array");
}

bool Params::operator==(const Params& other) const {
    // Keys are unique, so with equal sizes it is enough to look in one direction. The type counts
    // as well, so an int 1 differs from a long 1, and a NaN makes an object unequal even to
    // itself.
    return entries.size() == other.entries.size() && std::ranges::all_of(entries, [&](const Entry& entry) {
               const Entry* twin = other.Find(entry.key);
               return twin && twin->value == entry.value;
           });
}

}  // namespace zorvers::link
