/*
 * Renders the scene into memory and converts pictures to and from image files, with bitmaps as
 * tightly packed RGBA.
 */
#include "platform/render/capture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fstream>

#include "platform/render/frame.h"
#include "platform/render/offscreen.h"
#include "platform/scene/engine.h"

namespace zorvers {
namespace {

constexpr int kLongestSide = 4096;

}  // namespace

Bitmap CaptureScreen() {
    Gl::RequireContext();
    const Offscreen screen{Engine::ScreenSize(), true};
    DrawFrame(screen.Target());
    Bitmap bitmap = screen.Read();
    // Blending can leave the alpha below full, so the picture is made opaque.
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 255;
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, bitmap.width, bitmap.height, 4, bitmap.rgba.data(), 0);
    return bytes;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream stream{file, std::ios::binary};
    stream << EncodePng(bitmap);
    // Closing writes out what is still buffered, so a failure there also shows in the result.
    stream.close();
    return !stream.fail();
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header alone gives the size, so a huge picture is refused before its pixels are decoded.
    // At the limit, 4 * 4096 * 4096 bytes still fit an int.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || std::max(width, height) > kLongestSide)
        return std::nullopt;
    // Asks for four channels whatever the file has; `channels` still reports the file's own count.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels{
        stbi_load_from_memory(data, size, &width, &height, &channels, 4), stbi_image_free};
    if (!pixels) return std::nullopt;
    return Bitmap{width, height, {pixels.get(), pixels.get() + 4 * width * height}};
}

}  // namespace zorvers
