#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace zorvers {

/// Draws the scene as it stands now, anti-aliased, at the screen's size. It needs no window and no display.
Bitmap CaptureScreen();

std::string EncodePng(const Bitmap& bitmap);
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
/// From the bytes of a PNG, JPEG or other common file. None when they are damaged or the picture is absurdly large.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

}  // namespace zorvers
