#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace zorvers {

class Object;

class PackingError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Utility {
public:
    static constexpr std::size_t kMaxUnpackedBytes = 524288;

    /// Packs a text for the wire with gzip and Base64. Despite the names, no key is involved.
    static std::string Encrypt(std::string_view text);
    /// Throws PackingError when the text is malformed or unpacks to more than kMaxUnpackedBytes.
    static std::string Decrypt(std::string_view packed);
    static std::string GZipCompress(std::string_view bytes);
    /// Characters outside ASCII count as question marks.
    static std::string GetMD5Hash(std::string_view text);

    /// Tints the active sprites and models of an object and of its children.
    static void SetObjectColor(Ref<Object> object, Color color);

    /// The value at time `t` of a move from `b` by `c` that takes `d`.
    static float CubicEaseIn(float t, float b, float c, float d);
    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseInOut(float t, float b, float c, float d);
};

}  // namespace zorvers
