/*
 * Ties SDL's handles and subsystems to the lifetimes of C++ objects, and turns SDL's failures into
 * exceptions.
 */
#include "platform/host/sdl.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/texture.h"

inline namespace Platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view what) {
    // SDL keeps only its latest error, so call this before anything else that may fail in SDL.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag(flag) {
    // Throwing here skips the destructor, so a failed start is not matched by a quit.
    if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(flag == SDL_INIT_AUDIO ? "No sound" : "No display");
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag);
    // SDL counts the starts of each subsystem: with sound and video both held, the first to go
    // leaves the other's flag set, and only the last shuts SDL down.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    // Rows follow each other without gaps: 10 pixels take 40 bytes. The bitmap must outlive the
    // surface.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                   32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) ThrowSdlError("Cannot make a surface");
    return surface;
}

}  // namespace Platform
