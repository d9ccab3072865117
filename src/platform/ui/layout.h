#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// A rule that places or sizes rectangles. Running ones are applied in every frame, just before drawing.
class LayoutRule : public Component {
public:
    /// Applies the rules of a tree now, also a hidden one, so that it can be measured.
    static void Apply(Object& root);

    /// Parents first.
    virtual void Arrange() {}
    /// Children first.
    virtual void Fit() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places the active children, which keep their own size unless a rule says otherwise.
class GroupLayout : public LayoutRule {
public:
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment{0.5f, 0.5f};

    virtual Vec2 ContentSize() const = 0;

protected:
    struct Member {
        Object* object;
        /// Its LayoutItem's weight, or 0.
        float weight;
    };

    /// Fills `members` with the children that this layout places, in their order.
    void Gather(std::vector<Member>& members) const;
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// The top left corner of content of this size, measured from the rectangle's.
    Vec2 ContentOrigin(Vec2 size) const;
    static void Put(Object& member, Vec2 topLeft, Vec2 size);
};

/// A row from left to right, or a column from top to bottom.
class LineLayout : public GroupLayout {
public:
    enum class Direction { Row, Column };

    Direction direction;
    float spacing;
    /// Makes every child as high as the row, or as wide as the column.
    bool stretchAcross = false;
    bool reversed = false;

    explicit LineLayout(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    Vec2 ContentSize() const override;
    void Arrange() override;

private:
    Vec2 ContentSizeOf(const std::vector<Member>& members) const;
};

/// Equal cells, row by row.
class GridLayout : public GroupLayout {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0: as many as fit.
    int columns = 0;
    /// Each row fills from the right, and a short last row keeps to the right.
    bool reversed = false;

    Vec2 ContentSize() const override;
    void Arrange() override;

private:
    int ColumnCount() const;
};

/// How its parent's layout treats this object.
class LayoutItem : public Component {
public:
    bool ignored = false;
    /// Above 0, its share of the room that the others leave in a row or column.
    float weight = 0;
};

/// Sizes its object to the text or the layout on it.
class FitToContent : public LayoutRule {
public:
    bool width, height;

    FitToContent(bool width, bool height) : width(width), height(height) {}

    void Fit() override;
};

}  // namespace zorvers
