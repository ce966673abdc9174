/*
 * Opens an SDL window, turns what the desktop sends into pointer, keyboard and stage calls, and
 * draws the picture scaled to the window. Events leave SDL's queue in HandleEvents, go through the
 * two Handle overloads, and end either in those calls or in the flags for closing, minimizing and
 * redrawing. WaitForEvent and HandleEvents share displayRead, so that the display is not read
 * twice in a row. The screen's size is fixed in the constructor; a later resize changes just the
 * scale, which ToScreen undoes for the mouse.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include "platform/core/console.h"
#include "platform/host/pixels.h"
#include "platform/widgets/keyboard.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stage.h"

inline namespace Platform {
namespace {

/// What is left of the desktop for the title bar and the window's frame.
constexpr Vec2 Decoration{32, 56};

// The window stays hidden here, and the constructor shows it once the renderer exists.
SdlPtr<SDL_Window> OpenWindow(const std::string& title, const DeviceProfile& profile) {
    // With this hint the click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver back by default once video starts.
    SDL_EnableScreenSaver();

    // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the hint or in its environment variable was asked for, so a run without a
    // display stays possible that way.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("There is no display to open a window on");
    }

    SDL_Rect desktop{};
    const bool knowsDesktop = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // On a usable desktop of 1920 by 1080 the picture has 1888 by 1024 to fit into. If the
    // desktop's bounds are unknown, the profile's own size is taken unscaled.
    const Vec2 size =
        knowsDesktop ? profile.PixelSize(profile.DpiToFit(Vec2(desktop.w, desktop.h) - Decoration)) : profile.size;
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               static_cast<int>(size.x), static_cast<int>(size.y),
                                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) ThrowSdlError("Cannot open a window");
    // A profile of 1200 by 600 can be shrunk to 400 by 200.
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(profile.size.x / 3), static_cast<int>(profile.size.y / 3));
    return window;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

// Ordinary characters are dropped here, for they arrive as SDL_TEXTINPUT; handling them in both
// places would type them twice.
void HandleKey(const SDL_Keysym& pressed) {
    if (const auto key = KeyOf(pressed.sym)) {
        Keyboard::Press(*key);
    } else if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        Keyboard::Type(Device::Clipboard());
    }
}

std::string ReadClipboard() {
    // SDL allocates the text, so SDL_free must release it, which happens after the returned string
    // has copied it. Null becomes an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WriteClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(const std::string& url) {
    // Zero means that the desktop took the request, not that a page has loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Console::Warning(std::string("The address could not be opened: ") + SDL_GetError());
    return false;
}

}  // namespace

// The members start in the order of their declaration: SDL's video first, then the window, then
// the two that are given it. They end in reverse, so that order must stay.
Window::Window(const std::string& title, const DeviceProfile& profile)
    : video(SDL_INIT_VIDEO), window(OpenWindow(title, profile)), displayWait(*window), renderer(*window) {
    SDL_ShowWindow(window.get());
    // The output is measured in real pixels, which on a dense display outnumber the window's own
    // units.
    dpi = profile.DpiToFit(renderer.OutputSize());
    screenSize = profile.PixelSize(dpi);
}

void Window::SetIcon(Bitmap icon) {
    // SDL expects colours that are not multiplied by alpha. The bitmap came by value, so the
    // caller's pixels stay as they were.
    Unmultiply(icon);
    SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get());
}

bool Window::HandleEvents() {
    // Reading the display is most of what a look at the events costs, and a wait has just done it.
    if (!std::exchange(displayRead, false)) SDL_PumpEvents();
    bool any = false;
    // SDL_PeepEvents takes from the queue without reading the display again, as SDL_PollEvent
    // would.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; any = true) {
        Handle(event);
    }
    return any;
}

bool Window::WaitForEvent(std::chrono::milliseconds longest) {
    const bool came = displayWait.Until(longest);
    // This holds after a timeout too, since the wait reads the display either way. The next
    // HandleEvents clears it.
    displayRead = true;
    return came;
}

void Window::Show(const DrawList& list) {
    needsRedraw = false;
    renderer.Draw(list, screenSize);
    renderer.Present();
}

Device::Desktop Window::Desktop() {
    return {ReadClipboard, WriteClipboard, OpenUrl};
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEMOTION: Pointer::Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer::Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer::Release(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            // The precise amounts keep the fractions of a step that touchpads send.
            Pointer::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                           {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT: Keyboard::Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
        default: break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: needsRedraw = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Stage::Focus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Stage::Focus(false); break;
        default: break;
    }
}

void Window::SetMinimized(bool value) {
    // Several window events can report the same state, so the stage hears of a change once.
    if (std::exchange(minimized, value) == value) return;
    needsRedraw = true;
    Stage::Pause(minimized);
}

// Turns window units with y downwards into screen pixels with y upwards, measured from the
// picture's lower left corner. The half aims at the middle of a pixel. If a screen of 1000 by 500
// fills a window of 500 by 250, the scale is 2 and (0, 0) becomes (1, 499). Points beside the
// picture give coordinates outside the screen.
Vec2 Window::ToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Rect picture = FitInside(screenSize, Vec2(width, height));
    return Vec2(x + 0.5 - picture.min.x, picture.max.y - (y + 0.5)) * (screenSize.x / picture.Width());
}

}  // namespace Platform
