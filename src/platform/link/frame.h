#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/link/params.h"

namespace zorvers::link {

inline constexpr std::size_t kMaxFrameBytes = 4 << 20;
inline constexpr int kMaxObjectDepth = 12;
inline constexpr std::size_t kMaxObjectKeys = 256;

/// Bytes that are no frame. The connection they came from cannot be trusted to be in step any more.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FrameKind { Login, LoginError, Logout, Extension, Sync };

/// Keys of an object in their wire form, encoded once for objects that many frames begin with.
struct EncodedKeys {
    std::size_t count = 0;
    std::string bytes;
};
EncodedKeys EncodeKeys(const Params& params);

/// One message in either direction; docs/protocol.md describes each kind.
struct Frame {
    FrameKind kind = FrameKind::Sync;
    std::string name;
    Params params;
    /// Keys that travel ahead of those of `params`, as if they had been merged into it. Where both hold a key, the
    /// receiver keeps the value of `params`.
    std::shared_ptr<const EncodedKeys> head;
};

/// The frame as it travels, length prefix included.
std::string Encode(const Frame& frame);

/// Cuts a stream of bytes into frames.
class FrameReader {
public:
    explicit FrameReader(std::size_t limit = kMaxFrameBytes) : maxFrameBytes(limit) {}

    /// Applies to frames whose length has not been read yet.
    void Limit(std::size_t limit) { maxFrameBytes = limit; }
    void Feed(std::string_view bytes);
    /// The next whole frame, if one has arrived. Throws FrameError.
    std::optional<Frame> Next();
    /// Bytes of a frame that has not arrived whole.
    bool Partial() const { return buffer.size() > consumed; }

private:
    std::size_t maxFrameBytes;
    std::string buffer;
    std::size_t consumed = 0;
};

}  // namespace zorvers::link
