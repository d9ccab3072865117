#pragma once

#include <filesystem>
#include <string>

namespace zorvers {

/// The desktop's side of what a phone offers. A headless engine only notes each request; see Outside.
class Device {
public:
    /// Opens a web, mail or app-store address. Any other kind is refused, since addresses also come from the server.
    static void OpenUrl(const std::string& address);
    static void CopyToClipboard(const std::string& text);
    /// The share sheet: the text goes to the clipboard, and the picture, if any, stays where it is.
    static void Share(const std::string& text, const std::filesystem::path& picture = {});
    /// A desktop has nothing to shake.
    static void Vibrate();
    /// Keeps the screen from blanking or locking while the game runs, whatever the desktop's saver is set to.
    static void KeepScreenOn();
    /// Whether the player can touch the screen, rather than play by keys and mouse alone.
    static bool HasTouchScreen();
    /// Pixels to the inch; 0 when there is no screen or it does not say.
    static int ScreenDensity();
};

}  // namespace zorvers
