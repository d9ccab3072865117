#pragma once

#include <optional>
#include <vector>

#include "platform/animation/channel_kind.h"

namespace zorvers {

/// The values of one channel over a clip's time: keys, a sine wave or a steady rise.
class Curve {
public:
    /// Reads what follows the property in `line`.
    Curve(const DataLine& line, Property::Mode mode, int size, float length, bool loop);

    /// None before the first key of a switch.
    std::optional<Vec4> At(float time) const;

private:
    using Easing = float (*)(float);
    struct Key {
        float time;
        Vec4 value;
        /// Of the way to this key. Null: a smooth curve through the neighbours.
        Easing easing = nullptr;
        Vec4 slope{0};
    };
    struct Wave {
        Vec4 middle, reach;
        float perSecond, phase;
    };

    Vec4 ReadValue(const DataValue& value) const;
    void ReadKeys(const DataLine& line, float length);
    void CloseLoop(float length);
    void FindSlopes(float length, bool loop);

    Property::Mode mode;
    int size;
    std::vector<Key> keys;
    std::optional<Wave> wave;
};

/// Seconds, or a share of `length` such as "50%".
float ReadClipTime(const DataValue& value, float length);

}  // namespace zorvers
