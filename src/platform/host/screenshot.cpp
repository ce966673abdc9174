/*
 * Paints a draw list into a hidden window, reads the pixels back, and writes bitmaps as PNG files.
 * The window and its renderer serve picture after picture, and are made anew only when the screen
 * size changes.
 */
#include "platform/host/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/host/renderer.h"

inline namespace Platform {
namespace {

SdlPtr<SDL_Window> CreateHiddenWindow(Vec2 size) {
    SdlPtr<SDL_Window> window(
        SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_HIDDEN));
    if (!window) ThrowSdlError("Cannot draw without a display");
    return window;
}

}  // namespace

struct OffscreenRenderer::Target {
    explicit Target(Vec2 size) : size(size) {}

    // The order matters: the window is made from `size` and needs video running, and the renderer
    // needs the window. They are destroyed in reverse.
    Vec2 size;
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> window = CreateHiddenWindow(size);
    Renderer renderer{*window};
};

OffscreenRenderer::OffscreenRenderer() = default;
OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::Draw(const DrawList& list, Vec2 screenSize) {
    if (!target || target->size != screenSize) {
        target.reset();
        // SDL reads this as video starts, so it comes before the new target. The override outranks
        // the environment's choice of driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        target = std::make_unique<Target>(screenSize);
    }
    target->renderer.Draw(list, screenSize);
    return target->renderer.ReadPixels();
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    // A bare name such as "a.png" has no parent, and an empty path cannot be created.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const SdlPtr<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(SurfaceOver(bitmap).get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0) ThrowSdlError("Cannot write " + file.string());
}

}  // namespace Platform
