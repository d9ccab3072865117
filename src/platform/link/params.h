#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvers::link {

/// A key that was asked for is absent, or holds another type.
class ParamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Params;
using ParamArray = std::vector<Params>;
using StringRows = std::vector<std::vector<std::string>>;

/// The typed key-value object that every request, reply and event carries. Nothing converts: an `int` is not a
/// long and a `float` is not a double.
///
///     Params request{{"CMD", "UpgradeCard"}, {"item_id", 101}};
///     for (const Params& card : reply.Array("cards")) total += card.Int("count");
class Params {
public:
    /// The order of the alternatives is the type tag on the wire.
    using Value = std::variant<bool, int, std::int64_t, float, double, std::string, std::vector<int>,
                               std::vector<float>, std::vector<std::string>, Params, ParamArray, StringRows>;
    struct Entry;

    Params();
    Params(std::initializer_list<Entry> initial);
    /// As if each entry were put in turn, but in n log n: a later key replaces the value of an earlier one in place.
    explicit Params(std::vector<Entry> initial);
    Params(const Params&);
    Params(Params&&) noexcept;
    Params& operator=(const Params&);
    Params& operator=(Params&&) noexcept;
    ~Params();

    /// Adds the key or replaces its value.
    Params& Put(std::string_view key, Value value);
    /// Puts every key of `other`.
    Params& Merge(const Params& other);

    bool Has(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return entries; }

    bool Bool(std::string_view key) const;
    int Int(std::string_view key) const;
    std::int64_t Long(std::string_view key) const;
    float Float(std::string_view key) const;
    double Double(std::string_view key) const;
    const std::string& String(std::string_view key) const;
    const std::vector<int>& Ints(std::string_view key) const;
    const std::vector<float>& Floats(std::string_view key) const;
    const std::vector<std::string>& Strings(std::string_view key) const;
    const Params& Object(std::string_view key) const;
    const ParamArray& Array(std::string_view key) const;
    const StringRows& Rows(std::string_view key) const;

    /// Equal keys with equal values, in any order.
    bool operator==(const Params& other) const;

private:
    const Entry* Find(std::string_view key) const;
    template <class T>
    const T& Get(std::string_view key, const char* typeName) const;

    std::vector<Entry> entries;
};

struct Params::Entry {
    std::string key;
    Value value;
};

}  // namespace zorvers::link
