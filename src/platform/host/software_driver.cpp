/*
 * Finds out whether OpenGL on an X display would be left to the processor. One test asks GLX about
 * the context of a renderer that already exists; the other needs only a window, and asks the X
 * server which extensions it has. Both answer false when a step fails or the platform is another,
 * so true rests on an actual answer.
 */
#include "platform/host/software_driver.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>

inline namespace Platform {
namespace {

// From GLX 1.3 and its extension MESA_query_renderer. The functions are looked up at run
// time, as the program does not link the GL library itself.
constexpr int GlxScreen = 0x800C;
constexpr int GlxRendererAccelerated = 0x8186;

// The cast is unchecked, so `Function` must match the real signature. Callers test for null before
// calling.
template <class Function>
Function Lookup(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Compares whole words, as a plain search would also find a name inside a longer one: "GLX_A" is
// not in "GLX_AB GLX_C".
bool Lists(std::string_view extensions, std::string_view name) {
    return std::ranges::any_of(std::views::split(extensions, ' '),
                               [&](auto word) { return std::string_view(word.begin(), word.end()) == name; });
}

}  // namespace

bool DrawsInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" || !video ||
        std::string_view(video) != "x11") {
        return false;
    }
    using Context = void*;
    const auto currentDisplay = Lookup<Display* (*)()>("glXGetCurrentDisplay");
    const auto currentContext = Lookup<Context (*)()>("glXGetCurrentContext");
    const auto queryContext = Lookup<int (*)(Display*, Context, int, int*)>("glXQueryContext");
    const auto extensionsOf = Lookup<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    if (!currentDisplay || !currentContext || !queryContext || !extensionsOf) return false;

    // GLX answers for the context current on this thread, not for `renderer` as such, so the
    // renderer's context must be current here.
    Display* display = currentDisplay();
    const Context context = currentContext();
    int screen = 0;
    // Unlike the query at the end, this one returns 0 on success.
    if (!display || !context || queryContext(display, context, GlxScreen, &screen) != 0) return false;
    const char* extensions = extensionsOf(display, screen);
    // GLX may return an address even for a function that the driver does not support, so the list
    // of extensions is consulted before the lookup.
    if (!extensions || !Lists(extensions, "GLX_MESA_query_renderer")) return false;
    const auto rendererInteger = Lookup<int (*)(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    unsigned accelerated = 1;
    // Only a query that succeeds and reports 0 counts as software; a failed one gives false.
    return rendererInteger && rendererInteger(GlxRendererAccelerated, &accelerated) && accelerated == 0;
}

bool OffersNoGraphicsCard(SDL_Window& window) {
    SDL_SysWMinfo info;
    // SDL fills in the window's details only if told which version of the structure the caller was
    // built with.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // From the library that SDL has loaded, as the program does not link it itself.
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(library, "XQueryExtension"));
    // Stops at the first extension present: if DRI3 is there, the answer is false without asking
    // for the others. If the function was not found, the answer is false too.
    const bool offersNone = query && std::ranges::none_of(std::array{"DRI3", "DRI2", "NV-GLX"}, [&](const char* name) {
                                int opcode = 0;
                                int event = 0;
                                int error = 0;
                                return query(info.info.x11.display, name, &opcode, &event, &error) != 0;
                            });
    // Comes after the last call through `query`, which points into this library.
    SDL_UnloadObject(library);
    return offersNone;
}

}  // namespace Platform
