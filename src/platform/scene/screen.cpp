#include "platform/scene/screen.h"

#include "platform/core/static.h"

inline namespace Platform {
namespace {

struct Display {
    Vec2 size{412, 892};
    float dpi = 160;
    Insets unsafeRim;
    Event<> onChanged;
};

Static<Display> display;

}  // namespace

Vec2 Screen::Size() {
    return display->size;
}

float Screen::Dpi() {
    return display->dpi;
}

Rect Screen::SafeArea() {
    return Bounds().Shrunk(display->unsafeRim);
}

void Screen::Set(Vec2 size, float dpi, Insets unsafeRim) {
    display->size = size;
    display->dpi = dpi;
    display->unsafeRim = unsafeRim;
    display->onChanged.Raise();
}

Event<>& Screen::OnChanged() {
    return display->onChanged;
}

}  // namespace Platform
