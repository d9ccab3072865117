#include "platform/render/sprite_library.h"

#include <fstream>

#include "platform/base/assets.h"
#include "platform/render/capture.h"

namespace zorvers {
namespace {

Bitmap ReadPixels(const std::filesystem::path& pack, std::streamoff start, std::size_t length) {
    std::ifstream stream{pack, std::ios::binary};
    std::string bytes(length, '\0');
    stream.seekg(start).read(bytes.data(), std::ssize(bytes));
    auto bitmap = DecodeImage(bytes);
    if (!bitmap) throw AssetError{pack.string() + ": a picture is damaged"};
    return std::move(*bitmap);
}

}  // namespace

std::vector<Sprite::Data> ListDrawnSprites() {
    std::vector<Sprite::Data> sprites;
    // Going by the sources leaves out what the build once made from a file that is gone.
    for (const std::string& source : Assets::List("sprites", ".svg")) {
        const auto pack = Assets::Find(source + ".pack");
        if (!pack) continue;
        // Each sprite is a line of numbers, followed by its picture.
        std::ifstream stream{*pack, std::ios::binary};
        stream.imbue(std::locale::classic());
        Sprite::Data sprite;
        Insets& border = sprite.border;
        Vec2 pixels;
        std::size_t length = 0;
        while (stream >> sprite.path >> sprite.size.x >> sprite.size.y >> border.left >> border.right >> border.top >>
               border.bottom >> pixels.x >> pixels.y >> length) {
            const std::streamoff start = stream.ignore().tellg();
            sprite.texture = std::make_shared<Texture>(pixels, [=] { return ReadPixels(*pack, start, length); });
            sprites.push_back(sprite);
            stream.seekg(start + static_cast<std::streamoff>(length));
        }
    }
    return sprites;
}

}  // namespace zorvers
