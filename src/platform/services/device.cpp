/*
 * Carries out a phone's requests through SDL where a desktop can, after noting them with Outside.
 * With a headless engine SDL is left alone: the notes are still made, touch counts as absent and
 * the density is 0.
 */
#include "platform/services/device.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/outside.h"

namespace zorvers {
namespace {

constexpr std::array kOpenableSchemes{"http://", "https://", "mailto:", "market://", "bazaar://", "myket://"};

}  // namespace

void Device::OpenUrl(const std::string& address) {
    // The prefix must match exactly, so an upper-case scheme or an address without one is refused.
    // A refusal returns before the note and does not appear among Outside's requests.
    if (std::ranges::none_of(kOpenableSchemes, [&](const char* scheme) { return address.starts_with(scheme); })) {
        Log::Info("Refused to open the address \"{}\"", address);
        return;
    }
    Outside::Note(OutsideService::Browser, address);
    if (!Engine::IsHeadless() && SDL_OpenURL(address.c_str()) != 0) Log::Info("It did not open: {}", SDL_GetError());
}

void Device::CopyToClipboard(const std::string& text) {
    Outside::Note(OutsideService::Clipboard, text);
    if (!Engine::IsHeadless() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Info("It was not copied: {}", SDL_GetError());
}

void Device::Share(const std::string& text, const std::filesystem::path& picture) {
    Outside::Note(OutsideService::Share, picture.empty() ? text : fmt::format("{} ({})", text, picture.string()));
    // This adds a clipboard note after the share note.
    CopyToClipboard(text);
}

void Device::Vibrate() { Outside::Note(OutsideService::Haptics, "vibrate"); }

void Device::KeepScreenOn() {
    Outside::Note(OutsideService::Screen, "keep on");
    if (!Engine::IsHeadless()) SDL_DisableScreenSaver();
}

bool Device::HasTouchScreen() {
    if (Engine::IsHeadless()) return false;
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // A touchpad reports an indirect type, and must not pass for a touch screen.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

int Device::ScreenDensity() {
    float density = 0;
    // Asks display 0 for its diagonal density; the cast below drops the fraction, so 96.7 becomes
    // 96.
    if (Engine::IsHeadless() || SDL_GetDisplayDPI(0, &density, nullptr, nullptr) != 0) return 0;
    return static_cast<int>(density);
}

}  // namespace zorvers
