#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/data_file.h"
#include "platform/scene/object.h"

namespace zorvers {

/// Something about a node that clips can drive, as up to four numbers.
struct Property {
    /// What a key means: added to the rest value, multiplied with it, a turn from it, or the value itself.
    enum class Mode { Offset, Factor, Turn, Value, Angles, Colour, Switch };

    Mode mode;
    int size;
    /// May throw AssetError for a node that lacks the property.
    std::function<Vec4(Object&)> read;
    std::function<void(Object&, Vec4)> write;
};

/// A word that may follow the node in a line of a clip. Define one as a constant beside what it drives.
struct ChannelKind {
    /// Gets what follows the time in a key, such as "Shoot:3".
    using Action = std::function<void(Object& node, const DataValue& text)>;

    /// `axisNames` name channels for its single numbers, in their order.
    ChannelKind(std::string name, Property property, std::initializer_list<std::string> axisNames = {});
    /// A channel of moments. `check` sees each key's text when the file is loaded.
    ChannelKind(std::string name, Action action, std::function<void(const DataValue&)> check = {});

    struct Entry {
        const Property* property = nullptr;
        /// Negative: all of them.
        int axis = -1;
        Action action;
        std::function<void(const DataValue&)> check;
    };
    /// Null for an unknown word.
    static const Entry* Find(std::string_view name);
};

/// The component that a channel needs on its node.
template <class T>
T& Needed(Object& node, std::string_view what) {
    if (T* found = node.Peek<T>()) return *found;
    throw AssetError{"a clip needs " + std::string{what} + " on " + node.Path()};
}

}  // namespace zorvers
