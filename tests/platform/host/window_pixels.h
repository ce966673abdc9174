#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

/// What the X display shows of a window, from its upper left corner, row by row and opaque. Apart, as X's macros
/// clash with the tests' names.
std::vector<std::uint32_t> WindowPixels(SDL_Window& window);
