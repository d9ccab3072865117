#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace zorvers::rules {

inline constexpr int kGridColumns = 100;
inline constexpr int kGridRows = 30;

enum class Mount { Platform, OnPlatform, UnderPlatform, OnAir };

/// The cells of one placed item; (x, y) is the lower left one.
struct Footprint {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    Mount mount = Mount::OnAir;
};

/// The editor drops an item only where platforms carry its whole width. It stays standing for as long as its centre
/// column is carried, so that is all a saved land can promise.
enum class Support { CentreColumn, WholeWidth };

struct Misplacement {
    std::size_t index;
    const char* reason;
};

/// The first item that cannot be where it is, if there is one.
std::optional<Misplacement> FindMisplacement(std::span<const Footprint> items, Support support);

}  // namespace zorvers::rules
