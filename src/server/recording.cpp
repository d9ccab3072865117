/*
 * Converts between the samples of a run and their packed text, which is JSON, gzipped and then
 * written as Base64. Unpacking undoes the layers in reverse order, bounds the size before and
 * during inflation, and gives none as soon as a layer fails. Packing writes the same form, so its
 * text can be unpacked here again. A run can also be made up without a recording, and its duration
 * follows from its number of samples.
 */
#include "server/recording.h"

#include <sodium.h>
#include <zlib.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace zorvers::server {
namespace {

using Json = nlohmann::json;

/// Far beyond a packed run of the longest time that any land allows.
constexpr std::size_t kMaxPackedBytes = 128 << 10;
// Needed beside the packed bound, since deflate can shrink repetitive text about a thousandfold:
// 128 KiB of Base64 could grow to nearly 100 MiB.
constexpr std::size_t kMaxUnpackedBytes = 1 << 20;
constexpr int kDeepestNesting = 8;
constexpr double kFarthest = 1000;

std::optional<std::string> Base64(std::string_view text) {
    // Four characters carry three bytes, and the 3 more cover a group cut short by the division:
    // 10 characters get 10 / 4 * 3 + 3 = 9 bytes.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t size = 0;
    // Line breaks are skipped. With a null end pointer, libsodium fails if any text is left over
    // after the Base64.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          "\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::optional<std::string> Gunzip(const std::string& packed) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib accept a gzip header and no other.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    int status = Z_OK;
    while (status == Z_OK) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so the text overshoots the bound by at most 16 KiB. The status
        // serves only to end the loop and to fail the check below it.
        if (text.size() > kMaxUnpackedBytes) status = Z_MEM_ERROR;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    // Input cut short never reaches the stream's end, where gzip's checksum is verified, and so
    // gives none.
    if (status != Z_STREAM_END) return std::nullopt;
    return text;
}

/// A coordinate that the frame sets, or the one before.
float Coordinate(const Json& frame, const char* key, float before) {
    if (!frame.contains(key)) return before;
    const Json& value = frame.at(key);
    // The negated comparison would refuse a NaN too. Both 1000 and -1000 pass; 1000.5 throws,
    // which UnpackRun turns into none.
    if (!value.is_number() || !(std::abs(value.get<double>()) <= kFarthest)) throw std::invalid_argument(key);
    return value.get<float>();
}

}  // namespace

std::optional<RecordedRun> UnpackRun(std::string_view packed) try {
    if (packed.size() > kMaxPackedBytes) return std::nullopt;
    const auto zipped = Base64(packed);
    const auto text = zipped ? Gunzip(*zipped) : std::nullopt;
    if (!text) return std::nullopt;
    // Called by the parser as it goes, so text nested too deeply is dropped before the rest of it
    // is parsed.
    const auto shallow = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::invalid_argument("nesting");
        return true;
    };
    const Json json = Json::parse(*text, shallow);
    const Json& frames = json.at("replay");
    if (!frames.is_array() || frames.empty()) return std::nullopt;
    const Json& first = frames.front();
    // Later frames may leave out a coordinate that stays the same, but the first has none before
    // it to fall back on.
    if (!first.is_object() || !first.contains("x") || !first.contains("y")) return std::nullopt;
    RecordedRun run{.died = json.contains("death")};
    rules::RunSample at;
    for (const Json& frame : frames) {
        if (!frame.is_object()) return std::nullopt;
        // The right side still reads the previous sample: after {x: 1, y: 2}, a frame {x: 3} gives
        // (3, 2).
        at = {Coordinate(frame, "x", at.x), Coordinate(frame, "y", at.y)};
        run.samples.push_back(at);
    }
    return run;
} catch (const std::exception&) {
    return std::nullopt;
}

// The samples lie one unit apart and end before the bank's trigger: an entry at 0 and a trigger at
// 3 would give 0, 1 and 2.
RecordedRun StraightRun(bool died) {
    RecordedRun run{.died = died};
    for (float x = rules::kEntryX; x < rules::kBankTriggerX; x += 1) run.samples.push_back({x, rules::kEntryY});
    return run;
}

// Only the number of samples counts, as they carry no time of their own; the result is rounded to
// the nearest millisecond.
std::chrono::milliseconds Lasting(const RecordedRun& run) {
    return std::chrono::milliseconds(std::lround(rules::RunSeconds(run.samples.size()) * 1000));
}

std::string PackRun(const RecordedRun& run) {
    Json frames = Json::array();
    for (std::size_t i = 0; i < run.samples.size(); ++i) {
        frames.push_back({{"i", i}, {"x", run.samples[i].x}, {"y", run.samples[i].y}, {"z", 0}});
    }
    Json json{{"replay", frames}, {"hero", 0}};
    if (run.died) json["death"] = {{"dt", 1}};
    const std::string text = json.dump();
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, a single deflate call with Z_FINISH can complete the stream,
    // so no loop is needed.
    std::string zipped(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(zipped.data());
    stream.avail_out = static_cast<uInt>(zipped.size());
    deflate(&stream, Z_FINISH);
    zipped.resize(stream.total_out);
    deflateEnd(&stream);
    std::string packed(sodium_base64_encoded_len(zipped.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(packed.data(), packed.size(), reinterpret_cast<const unsigned char*>(zipped.data()),
                      zipped.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length includes the terminating zero that libsodium writes, which is not part of
    // the text.
    packed.resize(packed.size() - 1);
    return packed;
}

}  // namespace zorvers::server
