/*
 * Turns messages into bytes and a stream of bytes back into messages. A frame is a four-byte
 * length and then a msgpack array of kind, name and object, in which each value travels as a pair
 * of type tag and content. Encode packs through a Writer and fills in the length last. On the
 * other side Feed collects bytes, and Next cuts out one whole body at a time for Decode, returning
 * nothing until enough has arrived.
 */
#include "platform/link/frame.h"

#include <msgpack/adaptor/bool.hpp>
#include <msgpack/adaptor/float.hpp>
#include <msgpack/adaptor/int.hpp>
#include <msgpack/adaptor/string.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>
#include <span>

namespace zorvers::link {
namespace {

constexpr std::size_t kPrefixBytes = 4;
constexpr std::size_t kMaxArrayLength = 16384;
// An object nests as map, tagged pair and array; the frame and a row of strings add one each.
constexpr std::size_t kMaxWireDepth = 3 * kMaxObjectDepth + 2;

// The packer calls write for each piece it produces, so that lower-case name is fixed by msgpack.
// The bytes start with room for the length, which is known only at the end.
class Writer {
public:
    std::string bytes = std::string(kPrefixBytes, '\0');
    msgpack::packer<Writer> packer{*this};

    void write(const char* data, std::size_t size) { bytes.append(data, size); }

    template <class T>
    void Write(const T& scalar) {
        packer.pack(scalar);
    }

    template <class T>
    void Write(const std::vector<T>& values) {
        packer.pack_array(values.size());
        for (const T& value : values) Write(value);
    }

    void Write(const Params& params, const EncodedKeys* head = nullptr) {
        // A key held by both head and params is counted twice, as it is also sent twice: 2 and 3
        // keys announce 5. The head goes first because the reader lets the later value win.
        packer.pack_map(params.Entries().size() + (head ? head->count : 0));
        if (head) bytes += head->bytes;
        WriteKeys(params);
    }

    void WriteKeys(const Params& params) {
        for (const auto& [key, value] : params.Entries()) {
            packer.pack(key).pack_array(2).pack(value.index());
            std::visit([this](const auto& held) { Write(held); }, value);
        }
    }
};

std::span<const msgpack::object> Elements(const msgpack::object& node) {
    if (node.type != msgpack::type::ARRAY) throw FrameError("an array was expected");
    return {node.via.array.ptr, node.via.array.size};
}

void Read(const msgpack::object& node, Params& params, int depth);

template <class T>
void Read(const msgpack::object& node, T& scalar, int) {
    node.convert(scalar);
}

template <class T>
void Read(const msgpack::object& node, std::vector<T>& values, int depth) {
    for (const msgpack::object& element : Elements(node)) Read(element, values.emplace_back(), depth);
}

template <std::size_t kTag = 0>
Params::Value ReadTagged(std::size_t tag, const msgpack::object& node, int depth) {
    // Counts up from 0 until the compile-time index meets the tag. Tag 9 reads a Params; 12 runs
    // past the last alternative and throws.
    if constexpr (kTag == std::variant_size_v<Params::Value>) {
        throw FrameError("unknown type tag");
    } else {
        if (tag != kTag) return ReadTagged<kTag + 1>(tag, node, depth);
        std::variant_alternative_t<kTag, Params::Value> value{};
        Read(node, value, depth);
        return value;
    }
}

void Read(const msgpack::object& node, Params& params, int depth) {
    if (node.type != msgpack::type::MAP) throw FrameError("an object was expected");
    // The frame's own object is at depth 1 and arrays pass their depth on unchanged, so 12 levels
    // are read and a 13th throws.
    if (depth > kMaxObjectDepth) throw FrameError("objects nest too deeply");
    std::vector<Params::Entry> entries;
    entries.reserve(node.via.map.size);
    for (const auto& [key, value] : std::span(node.via.map.ptr, node.via.map.size)) {
        auto pair = Elements(value);
        if (pair.size() != 2) throw FrameError("a tagged value was expected");
        entries.push_back({key.as<std::string>(), ReadTagged(pair[0].as<std::size_t>(), pair[1], depth + 1)});
    }
    params = Params(std::move(entries));
}

Frame Decode(std::string_view body) {
    // The limits are applied before anything is allocated, so a short frame cannot announce a huge array.
    const msgpack::unpack_limit limit(std::min(body.size(), kMaxArrayLength), kMaxObjectKeys, body.size(), 0, 0,
                                      kMaxWireDepth);
    try {
        std::size_t used = 0;
        // The fields borrow memory owned by tree. What goes into the frame is copied, so the frame
        // may outlive it.
        auto tree = msgpack::unpack(body.data(), body.size(), used, nullptr, nullptr, limit);
        auto fields = Elements(tree.get());
        if (used != body.size() || fields.size() != 3) throw FrameError("a frame is one array of three");
        const auto kind = fields[0].as<unsigned>();
        // Sync is the upper bound and so has to stay the last enumerator. A negative number
        // already fails in the conversion to unsigned.
        if (kind > static_cast<unsigned>(FrameKind::Sync)) throw FrameError("unknown frame kind");
        Frame frame{static_cast<FrameKind>(kind), fields[1].as<std::string>()};
        Read(fields[2], frame.params, 1);
        return frame;
    } catch (const msgpack::unpack_error& error) {
        throw FrameError(error.what());
    } catch (const msgpack::type_error&) {
        throw FrameError("a value does not fit its type");
    }
}

}  // namespace

EncodedKeys EncodeKeys(const Params& params) {
    Writer writer;
    // These bytes are spliced into another frame's map, so they carry neither the length prefix
    // nor a map header.
    writer.bytes.clear();
    writer.WriteKeys(params);
    return {params.Entries().size(), std::move(writer.bytes)};
}

std::string Encode(const Frame& frame) {
    Writer writer;
    writer.packer.pack_array(3).pack(static_cast<int>(frame.kind)).pack(frame.name);
    writer.Write(frame.params, frame.head.get());
    const std::size_t length = writer.bytes.size() - kPrefixBytes;
    for (std::size_t i = 0; i < kPrefixBytes; ++i) {
        // The most significant byte comes first, and the prefix does not count itself: a body of
        // 300 bytes gives 0, 0, 1, 44.
        writer.bytes[i] = static_cast<char>(length >> 8 * (kPrefixBytes - 1 - i));
    }
    return std::move(writer.bytes);
}

void FrameReader::Feed(std::string_view bytes) {
    buffer.erase(0, consumed);
    consumed = 0;
    buffer.append(bytes);
}

std::optional<Frame> FrameReader::Next() {
    const std::string_view unread = std::string_view(buffer).substr(consumed);
    if (unread.size() < kPrefixBytes) return std::nullopt;
    std::size_t length = 0;
    for (char byte : unread.substr(0, kPrefixBytes)) length = length << 8 | static_cast<unsigned char>(byte);
    // Tested before the body is complete, so an oversized frame is refused on its prefix alone.
    // Nothing is consumed, and another call under the same limit throws again.
    if (length > maxFrameBytes) throw FrameError("the frame is too large");
    if (unread.size() < kPrefixBytes + length) return std::nullopt;
    // Moved on before decoding, so a body that throws is not read a second time.
    consumed += kPrefixBytes + length;
    return Decode(unread.substr(kPrefixBytes, length));
}

}  // namespace zorvers::link
