#include "platform/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "platform/input/input.h"
#include "platform/render/gl.h"
#include "platform/scene/engine.h"

namespace zorvers {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds{1'000'000'000 / 60};
constexpr int kMouseTouch = 0;
constexpr int kFramesToAwaitFrame = 60;

class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself the library falls back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
        SDL_Quit();
        throw std::runtime_error{"There is no display to open a window on: start the game from a graphical desktop."};
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

class Window {
public:
    explicit Window(const WindowOptions& options) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Asked for stencil too, a software device gives the same kind of depth as the kept pictures of still
        // views, which it copies only into its own kind; without, it may give a wider one.
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags));
        windowed.w = options.size.x;
        windowed.h = options.size.y;
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) {
            throw std::runtime_error{
                fmt::format("The game needs OpenGL ES 3.0, which this display does not offer ({}).", SDL_GetError())};
        }
        Gl::AdoptContext();
        SDL_SetWindowMinimumSize(window.get(), 320, 180);
        SDL_GL_SetSwapInterval(1);
        if (!options.fullscreen) framesToPlace = kFramesToAwaitFrame;
    }

    Vec2 PixelSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    void Run(Engine& engine) {
        auto last = Clock::now() - kFramePeriod, due = Clock::now();
        while (!Engine::QuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            const auto now = Clock::now();
            const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
            if (!minimised) Frame(engine, elapsed.count());
            // Not every driver waits for the screen.
            due = std::max(due + kFramePeriod, Clock::now() - kFramePeriod);
            std::this_thread::sleep_until(due);
        }
    }

private:
    void Frame(Engine& engine, float seconds) {
        AwaitFrame();
        Engine::SetScreenSize(PixelSize());
        engine.Frame(seconds, true);
        SDL_GL_SwapWindow(window.get());
        if (Input::IsEnteringText() != (SDL_IsTextInputActive() == SDL_TRUE))
            Input::IsEnteringText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Engine::Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_MOUSEMOTION: return InputFeed::Move(kMouseTouch, FromWindow(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return HandleFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
            default: return;
        }
    }

    /// The window manager tells the size of the frame it puts around the window only once it shows the window; a
    /// window as large as the screen would otherwise open with its frame's bottom below the screen.
    void AwaitFrame() {
        if (framesToPlace == 0) return;
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
        if (top + left + bottom + right == 0 && --framesToPlace > 0) return;
        framesToPlace = 0;
        if (!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN)) PlaceWithinScreen();
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        // The release of what was held then goes to another window, if anywhere.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches();
        NoticeMinimising();
    }

    void CancelTouches() {
        if (std::exchange(mouseHeld, false)) InputFeed::Cancel(kMouseTouch);
        for (const auto& [finger, touch] : fingers) InputFeed::Cancel(touch);
        fingers.clear();
    }

    void NoticeMinimising() {
        const bool now = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
        if (std::exchange(minimised, now) != now) Engine::paused(now);
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const bool pressed = event.state == SDL_PRESSED;
        // A press that the lost focus took away has no release.
        if (std::exchange(mouseHeld, pressed) == pressed) return;
        (pressed ? InputFeed::Press : InputFeed::Release)(kMouseTouch, FromWindow(event.x, event.y));
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const Vec2 position = Vec2{event.x, 1 - event.y} * PixelSize();
        if (event.type == SDL_FINGERDOWN) return InputFeed::Press(fingers[event.fingerId] = ++lastTouch, position);
        const auto finger = fingers.find(event.fingerId);
        if (finger == fingers.end()) return;
        if (event.type == SDL_FINGERMOTION) return InputFeed::Move(finger->second, position);
        InputFeed::Release(finger->second, position);
        fingers.erase(finger);
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        const SDL_Scancode code = event.keysym.scancode;
        if (code != SDL_SCANCODE_F11)
            return (event.state == SDL_PRESSED ? InputFeed::PressKey : InputFeed::ReleaseKey)(static_cast<Key>(code));
        if (event.state != SDL_PRESSED || event.repeat) return;
        const bool fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        if (!fullscreen) {
            SDL_GetWindowPosition(window.get(), &windowed.x, &windowed.y);
            SDL_GetWindowSize(window.get(), &windowed.w, &windowed.h);
            SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        SDL_SetWindowFullscreen(window.get(), 0);
        PlaceWithinScreen();
    }

    /// Gives the window its windowed place and size, at the screen's middle if it has had no place of its own,
    /// kept with its frame within the screen's usable part: a window manager may otherwise leave its bottom below
    /// the screen's edge.
    void PlaceWithinScreen() {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window.get())), &usable) != 0)
            usable = {0, 0, windowed.w, windowed.h};
        SDL_Rect place = windowed;
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
        place.w = std::min(place.w, usable.w - left - right);
        place.h = std::min(place.h, usable.h - top - bottom);
        // A game started in full screen has never had a place of its own.
        if (windowed.x == SDL_WINDOWPOS_CENTERED) place.x = usable.x + (usable.w - place.w) / 2;
        if (windowed.y == SDL_WINDOWPOS_CENTERED) place.y = usable.y + (usable.h - place.h) / 2;
        place.x =
            std::clamp(place.x, usable.x + left, std::max(usable.x + left, usable.x + usable.w - right - place.w));
        place.y = std::clamp(place.y, usable.y + top, std::max(usable.y + top, usable.y + usable.h - bottom - place.h));
        SDL_SetWindowSize(window.get(), place.w, place.h);
        SDL_SetWindowPosition(window.get(), place.x, place.y);
    }

    /// The mouse is reported in points from the top, which on a dense screen are larger than pixels.
    Vec2 FromWindow(int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return Vec2{x + 0.5f, points.y - y - 0.5f} * PixelSize() / Vec2{points};
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    std::map<SDL_FingerID, int> fingers;
    int lastTouch = kMouseTouch;
    bool minimised = false, mouseHeld = false;
    /// How many more frames to wait for the window manager's frame before placing the window without one.
    int framesToPlace = 0;
    /// The window's place before it went full screen.
    SDL_Rect windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720};
};

}  // namespace

void RunInWindow(const WindowOptions& options, const std::function<void()>& launch) {
    Window window{options};
    Engine engine{{.headless = false, .screenSize = window.PixelSize(), .seed = std::random_device{}()}};
    launch();
    window.Run(engine);
}

}  // namespace zorvers
