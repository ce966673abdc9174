#pragma once

struct SDL_Renderer;
struct SDL_Window;

inline namespace Platform {

/// Whether the renderer draws through OpenGL in a window of an X display, with a driver that paints on the processor,
/// as Mesa's does where there is no graphics card.
bool DrawsInSoftware(SDL_Renderer& renderer);

/// Whether the window is on an X display that offers a program no way to draw on a graphics card: neither of the
/// extensions through which Mesa's drivers reach one (DRI3, DRI2) nor a vendor's own (NV-GLX). OpenGL there can only
/// paint on the processor, and need not be loaded to learn that.
bool OffersNoGraphicsCard(SDL_Window& window);

}  // namespace Platform
