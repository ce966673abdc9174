#pragma once

#include <memory>
#include <span>

struct SDL_Rect;
struct SDL_Renderer;

inline namespace Platform {

/// Shows a part of the back buffer in the window and leaves the back buffer as it is, so that the next picture can be
/// drawn over the last. This pays only where the graphics driver paints on the processor: a swap there costs a copy
/// of every pixel, and a picture that changes in a corner would otherwise be copied whole, twice.
class SubBufferCopy {
public:
    /// Only for an OpenGL renderer on X11 whose driver paints in software and can copy a part of its back buffer;
    /// else none.
    static std::unique_ptr<SubBufferCopy> For(SDL_Renderer& renderer);

    /// Each of `areas`, in the window's pixels from the upper left corner. Draws what SDL has queued first.
    void Show(std::span<const SDL_Rect> areas) const;
    /// Such a driver keeps what it needed for each draw of the last picture, some 64 KiB each, until it begins
    /// another. This begins one that changes no pixel.
    void ReleaseLastDraws() const;

private:
    using Display = void;
    using Drawable = unsigned long;
    using CopySubBuffer = void (*)(Display*, Drawable, int x, int y, int width, int height);

    SubBufferCopy(SDL_Renderer& renderer, Display* display, Drawable drawable, CopySubBuffer copy)
        : renderer(renderer), display(display), drawable(drawable), copy(copy) {}

    SDL_Renderer& renderer;
    Display* display;
    Drawable drawable;
    CopySubBuffer copy;
};

}  // namespace Platform
