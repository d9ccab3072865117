#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace zorvers {

/// A sprite, or without one a plain colour. A sprite that has a border is stretched as nine slices.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite;
    /// Fits the sprite inside the rectangle instead of stretching it, and draws nothing without one.
    bool keepAspect = false;
    bool greyed = false;
    float borderScale = 1;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    /// A horizontal or vertical fill starts from the right, or from the top, instead.
    bool fillsFromTheEnd = false;

    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    void Paint(Brush& brush) override;
    float PreferredWidth() override { return sprite ? sprite.Size().x : 0; }
    float PreferredHeight() override { return sprite ? sprite.Size().y : 0; }

private:
    Rect DrawnArea() const;
    void PaintSlices(Brush& brush, const Rect& area) const;
    void PaintSector(Brush& brush, const Rect& area) const;
};

}  // namespace zorvers
