#pragma once

/// The stickers that a chat message may name, which every client must be able to draw.
namespace zorvers::rules {

/// Pack 0 is everybody's; the others are bought.
inline constexpr int kStickerPacks = 4;
inline constexpr int kStickersPerPack = 6;

inline constexpr bool IsSticker(int pack, int index) {
    return pack >= 0 && pack < kStickerPacks && index >= 0 && index < kStickersPerPack;
}

}  // namespace zorvers::rules
