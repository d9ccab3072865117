#pragma once

#include "platform/ui/text.h"

namespace zorvers::kit {

inline constexpr Color kInk = Rgb(0x2b1a33);
inline constexpr Color kParchment = Rgb(0xfbe9c4);
inline constexpr Color kWood = Rgb(0x8a4f2a);
inline constexpr Color kGreen = Rgb(0x6fd33c);
inline constexpr Color kRed = Rgb(0xf2564b);
inline constexpr Color kBlue = Rgb(0x45b0f5);
inline constexpr Color kGold = Rgb(0xffc933);
inline constexpr Color kElixir = Rgb(0xe04fe0);
inline constexpr Color kGem = Rgb(0x22c993);
inline constexpr Color kPurple = Rgb(0xb865f0);
inline constexpr Color kGray = Rgb(0xb4b1bd);

/// From the window's edge to anything on it.
inline constexpr float kMargin = 28;
/// Between neighbours.
inline constexpr float kGap = 20;
inline const Vec2 kButtonSize{300, 104};

/// Sorting orders of the canvases. The tutorial lifts single controls to 5 to 12.
inline constexpr int kSceneOrder = 0, kHudOrder = 1, kDialogOrder = 2, kTutorialOrder = 20, kFlyingOrder = 30,
                     kCurtainOrder = 50, kMessageOrder = 60, kTopOrder = 70;

struct TextStyle {
    float size;
    Color color = kWhite;
    bool outlined = true;
    Vec2 alignment = anchor::kCenter;

    TextStyle Sized(float value) const { return {value, color, outlined, alignment}; }
    TextStyle Colored(Color value) const { return {size, value, outlined, alignment}; }
    TextStyle Aligned(Vec2 value) const { return {size, color, outlined, value}; }
    TextStyle Left() const { return Aligned(anchor::kLeft); }
    TextStyle Right() const { return Aligned(anchor::kRight); }
};

/// White with an ink outline: these read on anything.
inline const TextStyle kTitle{60}, kHeading{44}, kNumber{36}, kCaption{28};
/// Brown, for parchment.
inline const TextStyle kBody{36, Rgb(0x6b3f22), false}, kNote{28, Rgb(0x8a5c38), false};

/// Where a rectangle lies in its parent. Units are those of a 1920x1080 screen, y up.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    float weight = 0;

    /// The same rectangle, but scaling and turning about its middle.
    Place PivotCentered() const {
        return {anchorMin, anchorMax, Vec2{0.5f}, position + (0.5f - pivot) * size, size, weight};
    }
};

/// Holds the rectangle by the same point that it is anchored to: At(anchor::kTopLeft, {20, -20}, size).
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
/// Puts the rectangle's middle at an offset from an anchor.
inline Place Around(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, Vec2{0.5f}, offset, size}; }
inline Place Centered(Vec2 offset, Vec2 size) { return At(anchor::kCenter, offset, size); }
/// In the middle, or wherever a row, column or grid puts it.
inline Place Sized(float width, float height) { return Centered({}, {width, height}); }
inline Place Sized(Vec2 size) { return Centered({}, size); }
/// In a row or column: takes a share of the spare room, and is `across` high (or wide).
inline Place Flexible(float across, float weight = 1) { return {{}, {}, Vec2{0.5f}, {}, Vec2{across}, weight}; }

inline Place Fill(Insets in) {
    return {{0, 0},
            {1, 1},
            Vec2{0.5f},
            Vec2{in.left - in.right, in.bottom - in.top} / 2.f,
            -Vec2{in.left + in.right, in.top + in.bottom}};
}
inline Place Fill(float inset = 0) { return Fill(Insets::All(inset)); }
/// A strip along one side, `offset` away from it and `inset` short of both ends.
inline Place AlongTop(float height, float offset = 0, float inset = 0) {
    return {{0, 1}, {1, 1}, anchor::kTop, {0, -offset}, {-2 * inset, height}};
}
inline Place AlongBottom(float height, float offset = 0, float inset = 0) {
    return {{0, 0}, {1, 0}, anchor::kBottom, {0, offset}, {-2 * inset, height}};
}
inline Place AlongLeft(float width, float offset = 0, float inset = 0) {
    return {{0, 0}, {0, 1}, anchor::kLeft, {offset, 0}, {width, -2 * inset}};
}
inline Place AlongRight(float width, float offset = 0, float inset = 0) {
    return {{1, 0}, {1, 1}, anchor::kRight, {-offset, 0}, {width, -2 * inset}};
}

}  // namespace zorvers::kit
