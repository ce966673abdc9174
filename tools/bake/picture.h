#pragma once

#include <memory>

#include <cairo.h>

#include "drawing.h"
#include "plan.h"

namespace Bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height);
Painter NewPainter(const Surface& surface);

/// Draws at `density` pixels for each point. A `data-grain="N"` on the root adds a fine noise of up to N levels, which
/// gives cloth its nap and keeps wide gradients from banding.
Surface Render(const Drawing& drawing, double density);

std::string EncodePng(const Surface& surface);

/// A picture with grain is opaque and would be large as a PNG, so it becomes a JPEG.
bool HasGrain(const Drawing& drawing);

/// The picture's file.
Recipe PictureRecipe(const Drawing& drawing, double density);

}  // namespace Bake
