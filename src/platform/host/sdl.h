#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

inline namespace Platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws `what`, followed by SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Keeps one of SDL's subsystems running. Throws when it cannot start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t flag;
};

struct Bitmap;

/// A surface that borrows the bitmap's pixels.
SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap);

}  // namespace Platform
