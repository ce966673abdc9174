/*
 * Reads a window's pixels back from the X server, giving an empty vector if SDL does not run it on
 * X11 or the image cannot be fetched.
 */
#include "platform/host/window_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<std::uint32_t> WindowPixels(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
    Display* display = system.info.x11.display;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // Waits until the server has handled the requests queued on this connection; False keeps
    // pending events for SDL.
    XSync(display, False);
    XImage* image = XGetImage(display, system.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) pixels.push_back(0xFF000000 | XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
}
