#pragma once

#include "platform/core/event.h"
#include "platform/core/geometry.h"

inline namespace Platform {

/// The device's display. Its pixels, counted from the lower left corner, are the units of the scene's world.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Rect Bounds() { return {{}, Size()}; }
    static float Dpi();
    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    /// For the host. Until it is called, the screen is a phone at 160 DPI.
    static void Set(Vec2 size, float dpi, Insets unsafeRim = {});
    static Event<>& OnChanged();
};

}  // namespace Platform
