/*
 * Looks sprites up by path in a table that is built on first use and kept from then on. Sprites
 * found under one path share the same Data, so they compare equal. The getters go through
 * OrNothing, which lets an empty sprite answer with a texture of 1 by 1 instead of reading a null
 * pointer.
 */
#include "platform/render/sprite.h"

#include <map>

#include "platform/base/log.h"
#include "platform/render/sprite_library.h"

namespace zorvers {
namespace {

const auto& Library() {
    static const auto library = [] {
        std::map<std::string, std::shared_ptr<Sprite::Data>, std::less<>> byPath;
        // The drawn sprites come first and emplace keeps what is there, so they win over a model
        // icon of the same path.
        for (const auto& sprites : {ListDrawnSprites(), ListModelIcons()}) {
            for (const Sprite::Data& sprite : sprites) {
                if (!byPath.emplace(sprite.path, std::make_shared<Sprite::Data>(sprite)).second)
                    Log::Error("The sprite '{}' is defined twice", sprite.path);
            }
        }
        return byPath;
    }();
    return library;
}

const Sprite::Data& OrNothing(const std::shared_ptr<Sprite::Data>& data) {
    static const Sprite::Data nothing{.texture = std::make_shared<Texture>(1, 1)};
    return data ? *data : nothing;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    // The size is read before the texture is moved away, which the order of the initialisers
    // guarantees.
    if (texture) data = std::make_shared<Data>(Data{.size = texture->Size(), .texture = std::move(texture)});
}

Sprite Sprite::Find(std::string_view path) {
    Sprite sprite;
    if (const auto found = Library().find(path); found != Library().end()) sprite.data = found->second;
    return sprite;
}

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Find(path);
    if (!sprite) Log::Error("There is no sprite '{}'", path);
    return sprite;
}

std::vector<std::string> Sprite::AllPaths() {
    std::vector<std::string> paths;
    for (const auto& entry : Library()) paths.push_back(entry.first);
    return paths;
}

const std::string& Sprite::Path() const { return OrNothing(data).path; }
Vec2 Sprite::Size() const { return OrNothing(data).size; }
Insets Sprite::Border() const { return OrNothing(data).border; }
const Texture& Sprite::Pixels() const { return *OrNothing(data).texture; }
// The vertical coordinate is 1 at the bottom and 0 at the top.
Rect Sprite::Uv() const { return {{0, 1}, {1, 0}}; }

}  // namespace zorvers
