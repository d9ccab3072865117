#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace zorvers {

/// A picture known by its path, such as "Icons/Gold". It is cheap to copy, and its pixels load when first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// None when there is no such sprite.
    static Sprite Find(std::string_view path);
    /// For a sprite that must exist: logs an error and gives none otherwise.
    static Sprite Load(std::string_view path);

    /// Every sprite and model icon, sorted.
    static std::vector<std::string> AllPaths();

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    /// In UI units.
    Vec2 Size() const;
    /// The edges that keep their size when the sprite is stretched, in UI units.
    Insets Border() const;
    const Texture& Pixels() const;
    /// Where it lies in Pixels(): `min` is the texture coordinate of its bottom left corner, `max` of its top right.
    Rect Uv() const;

    struct Data;

private:
    std::shared_ptr<Data> data;
};

}  // namespace zorvers
