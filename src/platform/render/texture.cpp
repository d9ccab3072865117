#include "platform/render/texture_storage.h"

namespace zorvers {

Texture::Texture(int width, int height)
    : Texture(Bitmap{width, height, std::vector<std::uint8_t>(4u * width * height)}) {}
Texture::Texture(Bitmap bitmap) : storage(std::make_unique<Storage>(Storage{std::move(bitmap)})) {}
Texture::~Texture() = default;

Vec2 Texture::Size() const { return {storage->bitmap.width, storage->bitmap.height}; }

void Texture::Write(int x, int y, const Bitmap& pixels) {
    Bitmap& own = storage->bitmap;
    for (int row = 0; row < pixels.height; ++row)
        std::copy_n(&pixels.rgba[4 * row * pixels.width], 4 * pixels.width, &own.rgba[4 * ((y + row) * own.width + x)]);
}

}  // namespace zorvers
