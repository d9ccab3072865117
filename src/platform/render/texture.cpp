#include <utility>

#include "platform/render/texture_storage.h"

namespace zorvers {
namespace {

/// A texture that is written to rebuilds its smaller copies each time, so it keeps few.
constexpr int kWrittenLevels = 2;

Bitmap Premultiplied(Bitmap bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c) bitmap.rgba[c] = (bitmap.rgba[c] * bitmap.rgba[i + 3] + 127) / 255;
    }
    return bitmap;
}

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

void Texture::Write(int x, int y, const Bitmap& pixels) { storage->patches.push_back({x, y, pixels}); }

GLuint Texture::Storage::Bind() {
    const bool changed = !name || !patches.empty();
    if (!name) {
        const int width = RoundToInt(size.x), height = RoundToInt(size.y);
        const bool blank = !make;
        const Bitmap pixels = blank ? Bitmap{width, height, std::vector<std::uint8_t>(4u * width * height)}
                                    : std::exchange(make, nullptr)();
        glBindTexture(GL_TEXTURE_2D, name.emplace(GlName::Kind::Texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
        // Blending two levels would double the cost on a software device, and blur.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (blank) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kWrittenLevels);
    }
    glBindTexture(GL_TEXTURE_2D, *name);
    for (Patch& patch : std::exchange(patches, {})) {
        const Bitmap pixels = Premultiplied(std::move(patch.pixels));
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
    }
    if (changed) glGenerateMipmap(GL_TEXTURE_2D);
    return *name;
}

}  // namespace zorvers
