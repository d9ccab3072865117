#include <algorithm>
#include <utility>

#include "platform/render/texture_storage.h"

namespace zorvers {
namespace {

/// A texture that is written to keeps its levels in memory and rebuilds the part of each that a write covers, so it
/// keeps few.
constexpr int kWrittenLevels = 2;

Bitmap Premultiplied(Bitmap bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c) bitmap.rgba[c] = (bitmap.rgba[c] * bitmap.rgba[i + 3] + 127) / 255;
    }
    return bitmap;
}

/// Pixel columns or rows [low, high) of a level.
struct Span {
    int low, high;
};

/// Fills the given pixels of `to`, half the size of `from`, with the mean of the (premultiplied) pixels that each one
/// covers. An odd last row or column of `from` is left out, as a level's size is rounded down.
void Halve(const Bitmap& from, Bitmap& to, Span columns, Span rows) {
    const auto at = [](auto& bitmap, int x, int y) { return &bitmap.rgba[4u * (y * bitmap.width + x)]; };
    for (int y = rows.low; y < rows.high; ++y) {
        const int top = std::min(2 * y, from.height - 1), bottom = std::min(2 * y + 1, from.height - 1);
        for (int x = columns.low; x < columns.high; ++x) {
            const int left = std::min(2 * x, from.width - 1), right = std::min(2 * x + 1, from.width - 1);
            const std::uint8_t *a = at(from, left, top), *b = at(from, right, top), *c = at(from, left, bottom),
                               *d = at(from, right, bottom);
            std::uint8_t* result = at(to, x, y);
            for (int channel = 0; channel < 4; ++channel)
                result[channel] =
                    static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
}

Bitmap Halved(const Bitmap& from) {
    Bitmap half{std::max(from.width / 2, 1), std::max(from.height / 2, 1), {}};
    half.rgba.resize(4u * half.width * half.height);
    Halve(from, half, {0, half.width}, {0, half.height});
    return half;
}

/// Sends the given pixels of one level, which stays whole in memory.
void Upload(int level, const Bitmap& bitmap, Span columns, Span rows) {
    if (columns.low >= columns.high || rows.low >= rows.high) return;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, columns.low);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, rows.low);
    glTexSubImage2D(GL_TEXTURE_2D, level, columns.low, rows.low, columns.high - columns.low, rows.high - rows.low,
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

void Define(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.empty() ? nullptr : bitmap.rgba.data());
}

/// The texels differ from a straight line between the ends by rounding at most.
std::optional<Ramp> FindRamp(const Bitmap& bitmap) {
    if (bitmap.rgba.empty()) return std::nullopt;
    const auto texel = [&](int x, int y) { return &bitmap.rgba[4u * (y * bitmap.width + x)]; };
    const auto uniformAcross = [&](bool vertical) {
        const int along = vertical ? bitmap.height : bitmap.width, across = vertical ? bitmap.width : bitmap.height;
        for (int i = 0; i < along; ++i) {
            const std::uint8_t* start = vertical ? texel(0, i) : texel(i, 0);
            for (int j = 1; j < across; ++j) {
                if (!std::equal(start, start + 4, vertical ? texel(j, i) : texel(i, j))) return false;
            }
        }
        return true;
    };
    const bool vertical = uniformAcross(true);
    if (!vertical && !uniformAcross(false)) return std::nullopt;

    const int count = vertical ? bitmap.height : bitmap.width;
    const auto at = [&](int i) { return vertical ? texel(0, i) : texel(i, 0); };
    const std::uint8_t *first = at(0), *last = at(count - 1);
    for (int i = 1; i + 1 < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        for (int channel = 0; channel < 4; ++channel) {
            if (std::abs(Lerp(first[channel], last[channel], share) - at(i)[channel]) > 1) return std::nullopt;
        }
    }
    const auto color = [](const std::uint8_t* bytes) {
        return Color{bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
    };
    return Ramp{vertical, color(first), color(last), count};
}

Bitmap Blank(int width, int height) { return {width, height, std::vector<std::uint8_t>(4u * width * height)}; }

}  // namespace

Texture::Texture(int width, int height) : Texture(Vec2{width, height}, nullptr) {}
Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) {
    storage->make = [pixels = std::move(bitmap)]() mutable { return Premultiplied(std::move(pixels)); };
}
Texture::Texture(Vec2 size, std::function<Bitmap()> make) : storage(std::make_unique<Storage>()) {
    storage->size = size;
    storage->make = std::move(make);
}
Texture::~Texture() = default;

Vec2 Texture::Size() const { return storage->size; }

Color Ramp::At(float along) const {
    const float centre = texels > 1 ? (along * texels - 0.5f) / static_cast<float>(texels - 1) : 0;
    return Lerp(first, last, Clamp01(centre));
}

const std::optional<Ramp>& Texture::AsRamp() const {
    Storage& stored = *storage;
    if (!stored.examined && stored.make) {
        // A picture that cannot be made says so when it is drawn.
        try {
            stored.unsent = stored.make();
            stored.make = nullptr;
            stored.ramp = FindRamp(*stored.unsent);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the drawing makes it again and reports
        }
    }
    stored.examined = true;
    return stored.ramp;
}

void Texture::Write(int x, int y, const Bitmap& pixels) { storage->patches.push_back({x, y, pixels}); }

void Texture::Storage::Make() {
    glBindTexture(GL_TEXTURE_2D, name.emplace(GlName::Kind::Texture));
    // Blending two levels would double the cost on a software device, and blur.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The smaller levels are made here rather than by the device, whose own way was measured to compile a program
    // for each new size on a software device: most of the time to the first frame.
    if (make || unsent) {
        Bitmap level = unsent ? *std::exchange(unsent, std::nullopt) : std::exchange(make, nullptr)();
        for (int index = 0;; ++index) {
            Define(index, level);
            if (level.width == 1 && level.height == 1) break;
            level = Halved(level);
        }
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kWrittenLevels);
    glm::ivec2 level = glm::round(size);
    for (int index = 0; index <= kWrittenLevels; ++index, level = glm::max(level / 2, 1))
        Define(index, Blank(level.x, level.y));
}

void Texture::Storage::WritePatches() {
    if (written.empty()) {
        glm::ivec2 level = glm::round(size);
        for (int index = 0; index <= kWrittenLevels; ++index, level = glm::max(level / 2, 1))
            written.push_back(Blank(level.x, level.y));
    }
    for (Patch& patch : std::exchange(patches, {})) {
        const Bitmap pixels = Premultiplied(std::move(patch.pixels));
        Bitmap& base = written.front();
        Span columns{std::clamp(patch.x, 0, base.width), std::clamp(patch.x + pixels.width, 0, base.width)};
        Span rows{std::clamp(patch.y, 0, base.height), std::clamp(patch.y + pixels.height, 0, base.height)};
        for (int y = rows.low; y < rows.high; ++y) {
            const auto source = pixels.rgba.begin() + 4 * ((y - patch.y) * pixels.width + columns.low - patch.x);
            std::copy(source, source + 4 * (columns.high - columns.low),
                      base.rgba.begin() + 4 * (y * base.width + columns.low));
        }
        Upload(0, base, columns, rows);
        for (std::size_t index = 1; index < written.size(); ++index) {
            const Bitmap& larger = written[index - 1];
            Bitmap& level = written[index];
            columns = {columns.low / 2, std::min((columns.high + 1) / 2, level.width)};
            rows = {rows.low / 2, std::min((rows.high + 1) / 2, level.height)};
            Halve(larger, level, columns, rows);
            Upload(static_cast<int>(index), level, columns, rows);
        }
    }
}

GLuint Texture::Storage::Bind() {
    if (!name) Make();
    glBindTexture(GL_TEXTURE_2D, *name);
    if (!patches.empty()) WritePatches();
    return *name;
}

}  // namespace zorvers
