#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "platform/render/capture.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace zorvers {

/// What an object paints over an area of the screen, found by drawing the screen with the object and without it.
struct Painted {
    using Rgb = std::array<int, 3>;

    /// The screen as drawn without the object.
    Bitmap without;
    /// For each column of the area where the object paints, the highest and the lowest row of the picture that it
    /// paints. Rows count down from the top of the picture.
    std::map<int, std::pair<int, int>> rows;

    /// The row of the picture at a height of the screen, which counts up from its bottom.
    static int RowAt(const Bitmap& shot, float y) { return shot.height - 1 - static_cast<int>(std::floor(y)); }

    static Rgb PixelAt(const Bitmap& shot, int x, int row) {
        const auto at = static_cast<std::size_t>(4 * (row * shot.width + x));
        return {shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]};
    }

    /// Far enough apart to be told apart by eye, and more than the blending of an edge.
    static bool Differ(const Rgb& one, const Rgb& other) {
        return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]) > 24;
    }

    static Painted By(Object& object, const Rect& area) {
        const Bitmap with = CaptureScreen();
        object.SetActive(false);
        Painted painted{CaptureScreen(), {}};
        object.SetActive(true);
        for (int x = std::max(0, static_cast<int>(area.min.x)); x < std::min(with.width, static_cast<int>(area.max.x));
             ++x) {
            for (int row = std::max(0, RowAt(with, area.max.y));
                 row <= std::min(with.height - 1, RowAt(with, area.min.y)); ++row) {
                if (Differ(PixelAt(with, x, row), PixelAt(painted.without, x, row)))
                    painted.rows.try_emplace(x, row, row).first->second.second = row;
            }
        }
        return painted;
    }

    /// The fewest rows of the picture that lie clear, over the columns where the object paints, between its lowest
    /// row and the edge below it of the surface that shows behind it at `from`, no lower than `to` (screen heights).
    int RoomAboveTheEdgeBelow(float from, float to) const {
        const int start = RowAt(without, from), end = RowAt(without, to);
        int room = std::numeric_limits<int>::max();
        for (const auto& [x, painted] : rows) {
            const Rgb face = PixelAt(without, x, start);
            int edge = start;
            while (edge < end && !Differ(PixelAt(without, x, edge), face)) ++edge;
            room = std::min(room, edge - painted.second - 1);
        }
        return room;
    }

    /// The fewest rows of the picture that lie clear between what `above` paints and what `below` paints, over the
    /// columns where both paint; below zero where they overlap. The largest int if no column has both.
    static int RoomBetween(const Painted& above, const Painted& below) {
        int room = std::numeric_limits<int>::max();
        for (const auto& [x, rows] : above.rows)
            if (const auto under = below.rows.find(x); under != below.rows.end())
                room = std::min(room, under->second.first - rows.second - 1);
        return room;
    }
};

}  // namespace zorvers
