#pragma once

#include <filesystem>
#include <string>

#include "platform/services/device.h"

namespace zorvers {

/// The game's door to the share sheet. A desktop has no apps to choose between, so the chooser's arguments go unused.
class NativeShareHelper {
public:
    static void ShareScreenshotAndText(const std::string& text, const std::filesystem::path& image,
                                       [[maybe_unused]] bool showChooser,
                                       [[maybe_unused]] std::string_view chooserTitle) {
        Device::Share(text, image);
    }

    static void ShareText(const std::string& text, [[maybe_unused]] bool showChooser,
                          [[maybe_unused]] std::string_view chooserTitle) {
        Device::Share(text);
    }
};

}  // namespace zorvers
