/*
 * Packs text for the wire, hashes it, tints objects and computes easing curves. Encrypt runs gzip
 * and then Base64, and Decrypt undoes the two in reverse order. Both zlib directions go through
 * Pass, which needs an output buffer sized in advance. Failures in packing and hashing surface as
 * PackingError.
 */
#include "core/services/utility.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <sodium/utils.h>
#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/strings.h"
#include "platform/render/renderer.h"

namespace zorvers {
namespace {

/// The largest window, plus the 16 that asks zlib for gzip framing.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

const Bytef* Bytes(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }
Bytef* Buffer(std::string& text) { return reinterpret_cast<Bytef*>(text.data()); }

/// Runs `step` over the whole input and cuts `output` to what it wrote. False unless the stream ended.
bool Pass(z_stream& stream, int (*step)(z_streamp, int), std::string_view input, std::string& output) {
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = Buffer(output);
    stream.avail_out = static_cast<uInt>(output.size());
    // Z_FINISH asks for the whole job in one call, so a buffer that is too small shows up here as
    // a stream that did not end.
    const bool ended = step(&stream, Z_FINISH) == Z_STREAM_END;
    output.resize(stream.total_out);
    return ended;
}

float Cube(float value) { return value * value * value; }

}  // namespace

std::string Utility::GZipCompress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw PackingError("the compressor did not start");
    // deflateBound gives an upper limit for the compressed size, which lets the single call in
    // Pass finish.
    std::string compressed(deflateBound(&stream, bytes.size()), '\0');
    const bool ended = Pass(stream, deflate, bytes, compressed);
    deflateEnd(&stream);
    if (!ended) throw PackingError("compressing failed");
    return compressed;
}

std::string Utility::Encrypt(std::string_view text) {
    const std::string compressed = GZipCompress(text);
    std::string packed(sodium_base64_encoded_len(compressed.size(), kBase64), '\0');
    sodium_bin2base64(packed.data(), packed.size(), Bytes(compressed), compressed.size(), kBase64);
    // The encoded length counts a closing null character, which must not travel with the text: 20
    // compressed bytes need 29 characters here, of which 28 remain.
    packed.pop_back();
    return packed;
}

std::string Utility::Decrypt(std::string_view packed) {
    // Base64 never decodes to more bytes than it has characters, so this size is enough.
    std::string compressed(packed.size(), '\0');
    std::size_t length = 0;
    // With no end pointer, libsodium fails on characters it could not use, and with no ignore list
    // this includes spaces and line breaks.
    if (sodium_base642bin(Buffer(compressed), compressed.size(), packed.data(), packed.size(), nullptr, &length,
                          nullptr, kBase64) != 0)
        throw PackingError("packed data is not Base64");
    compressed.resize(length);

    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw PackingError("the decompressor did not start");
    // The extra byte tells a text of just the allowed 524288 bytes from a longer one, which fills
    // the buffer to 524289.
    std::string text(kMaxUnpackedBytes + 1, '\0');
    const bool ended = Pass(stream, inflate, compressed, text);
    inflateEnd(&stream);
    // This check comes before the one for the end, because a text that is too long usually leaves
    // the stream unfinished and would be reported as not gzip.
    if (text.size() > kMaxUnpackedBytes) throw PackingError("packed data is too long");
    if (!ended) throw PackingError("packed data is not gzip");
    return text;
}

std::string Utility::GetMD5Hash(std::string_view text) {
    std::string ascii;
    // The replacement goes by character and not by byte, so "né" is hashed as "n?".
    for (const char32_t code : DecodeUtf8(text)) ascii += code < 0x80 ? static_cast<char>(code) : '?';
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(ascii.data(), ascii.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw PackingError("hashing failed");
    // Each byte gives two digits, with a leading zero where needed, so the result has 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void Utility::SetObjectColor(Ref<Object> object, Color color) {
    if (!object) return;
    for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>()) {
        if (renderer->Owner().ActiveInTree()) renderer->tint = color;
    }
}

// The curves do not clamp `t`, and `d` must not be 0. Halfway through a move from 10 by 80, this
// one gives 80 * 0.125 + 10 = 20, and CubicEaseOut gives 80.
float Utility::CubicEaseIn(float t, float b, float c, float d) { return c * Cube(t / d) + b; }
float Utility::CubicEaseOut(float t, float b, float c, float d) { return c * (Cube(t / d - 1) + 1) + b; }

float Utility::CubicEaseInOut(float t, float b, float c, float d) {
    // `u` runs from 0 to 2, and the two branches meet at 1, where both give half of `c`.
    const float u = t / (d / 2);
    return c / 2 * (u < 1 ? Cube(u) : Cube(u - 2) + 2) + b;
}

}  // namespace zorvers
