#include "platform/host/sub_buffer_copy.h"

#include <algorithm>
#include <ranges>
#include <string_view>

#include <SDL.h>

inline namespace Platform {
namespace {

// From GLX 1.3 and its extensions MESA_query_renderer and MESA_copy_sub_buffer. The functions are looked up at run
// time, as the program does not link the GL library itself.
constexpr int GlxScreen = 0x800C;
constexpr int GlxRendererAccelerated = 0x8186;

template <class Function>
Function Lookup(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Lists(std::string_view extensions, std::string_view name) {
    return std::ranges::any_of(std::views::split(extensions, ' '),
                               [&](auto word) { return std::string_view(word.begin(), word.end()) == name; });
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::For(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" || !video ||
        std::string_view(video) != "x11") {
        return nullptr;
    }
    using Context = void*;
    const auto currentDisplay = Lookup<Display* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = Lookup<Drawable (*)()>("glXGetCurrentDrawable");
    const auto currentContext = Lookup<Context (*)()>("glXGetCurrentContext");
    const auto queryContext = Lookup<int (*)(Display*, Context, int, int*)>("glXQueryContext");
    const auto extensionsOf = Lookup<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensionsOf) return nullptr;

    Display* display = currentDisplay();
    const Drawable drawable = currentDrawable();
    const Context context = currentContext();
    int screen = 0;
    if (!display || drawable == 0 || !context || queryContext(display, context, GlxScreen, &screen) != 0) {
        return nullptr;
    }
    const char* extensions = extensionsOf(display, screen);
    if (!extensions || !Lists(extensions, "GLX_MESA_query_renderer") ||
        !Lists(extensions, "GLX_MESA_copy_sub_buffer")) {
        return nullptr;
    }
    const auto rendererInteger = Lookup<int (*)(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    unsigned accelerated = 1;
    if (!rendererInteger || !rendererInteger(GlxRendererAccelerated, &accelerated) || accelerated != 0) return nullptr;

    const auto copy = Lookup<CopySubBuffer>("glXCopySubBufferMESA");
    if (!copy) return nullptr;
    return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(renderer, display, drawable, copy));
}

void SubBufferCopy::Show(std::span<const SDL_Rect> areas) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    const SDL_Rect window{0, 0, width, height};
    SDL_RenderFlush(&renderer);
    for (SDL_Rect area : areas) {
        if (!SDL_IntersectRect(&area, &window, &area)) continue;
        // The copy counts its rows from the bottom.
        copy(display, drawable, area.x, height - area.y - area.h, area.w, area.h);
    }
}

void SubBufferCopy::ReleaseLastDraws() const {
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderFillRect(&renderer, &pixel);
    SDL_RenderFlush(&renderer);
}

}  // namespace Platform
