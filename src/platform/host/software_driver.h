#pragma once

struct SDL_Renderer;

inline namespace Platform {

/// Whether the renderer draws through OpenGL in a window of an X display, with a driver that paints on the processor,
/// as Mesa's does where there is no graphics card.
bool DrawsInSoftware(SDL_Renderer& renderer);

}  // namespace Platform
