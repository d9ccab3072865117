#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

/// What a player could point at. A target is written as one of:
///   Name or Outer/Name   an object, optionally somewhere under others
///   "text"               a text that is, or else contains, these words; or that shows this key
///   x y                  pixels of a screenshot, from its top left corner
struct Sighting {
    Ref<Object> object;
    /// In screen pixels.
    Vec2 position;
    /// Why a tap there would not reach it; empty if it would.
    std::string obstacle;
};

/// The visible matches, topmost first.
std::vector<Sighting> Look(std::string_view target);

/// The visible controls and other things that take a press, topmost first, each at the centre of what shows of it.
std::vector<Sighting> Controls();

/// The visible controls and texts, one to a line, with their rectangles in screenshot pixels.
std::string DescribeUi();

/// Visible texts that overflow, lack a glyph or show a raw key.
std::vector<std::string> TextFaults();

/// A visible text and the height, in screen pixels, of the em that its letters are drawn at.
struct DrawnText {
    Ref<Object> object;
    std::string shown;
    float pixels;
};

/// The visible texts that are drawn smaller than `pixels` to the em, smallest first.
std::vector<DrawnText> TextsBelow(float pixels);

}  // namespace zorvers
