#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace zorvers {

class DrawList;

/// Marks a tree whose renderers are drawn by the UI, in its order, instead of by the cameras.
class PaintedTree : public Component {
public:
    PaintedTree() { ++made; }

private:
    friend class Renderer;

    static inline std::uint32_t made = 0;
};

/// The base of everything that is drawn in 3D.
class Renderer : public Component {
public:
    /// Multiplies its colours; an alpha below 1 makes it see-through.
    Color tint = kWhite;
    /// Covers its colours as far as this colour's alpha says. Only models show it.
    Color flash = kClear;

    /// In its object's space. None for what has no settled extent, such as particles.
    virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }
    Bounds WorldBounds() const;
    virtual void Submit(DrawList& list) const = 0;
    bool IsInPaintedTree() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The pose version and the count of painted trees for which `painted` holds.
    mutable std::optional<std::pair<std::uint32_t, std::uint32_t>> checkedFor;
    mutable bool painted = false;
};

/// The world box around the models and sprites of a tree, leaving out its inactive branches.
Bounds BoundsOfTree(const Object& root);
void TintTree(Object& root, Color tint);
void FlashTree(Object& root, Color flash);

Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
/// Grows `whole` to hold `part`.
void Include(std::optional<Bounds>& whole, const Bounds& part);

}  // namespace zorvers
