#include "platform/widgets/button.h"

inline namespace Platform {

Rect Selectable::TapArea() const {
    const Rect rect = GetObject().LocalRect();
    const auto reach = [](float length) { return std::max(SmallestTapArea - length, 0.0F) / 2; };
    return rect.Shrunk({-reach(rect.Height()), -reach(rect.Width())});
}

void Selectable::Change(bool nowInteractable, bool nowPressed) {
    const State before = GetState();
    interactable = nowInteractable;
    pressed = nowPressed;
    if (GetState() != before) onStateChanged.Raise(GetState());
}

}  // namespace Platform
