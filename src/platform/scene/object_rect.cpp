#include <numbers>

#include "platform/core/unhandled.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"

inline namespace Platform {
namespace {

Vec2 UnitVector(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void Object::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return;
    anchorMin = min;
    anchorMax = max;
    NoteMove();
    UpdateSize();
    InvalidateLayout();
}

void Object::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) == value) return;
    NoteMove();
    InvalidateLayout();
}

void Object::SetAnchoredPosition(Vec2 value) {
    if (std::exchange(anchoredPosition, value) == value) return;
    NoteMove();
    InvalidatePicture();
}

// Callers often change one length and pass the other back as it was; that one is no request.
void Object::SetSizeDelta(Vec2 value) {
    for (const int axis : {0, 1}) {
        if (value[axis] != sizeDelta[axis]) SetLength(axis, AnchorSpan()[axis] + value[axis]);
    }
}

void Object::SetSize(Vec2 value) {
    SetLength(0, value.x);
    SetLength(1, value.y);
}

Insets Object::Margins() const {
    const Vec2 low = anchoredPosition - sizeDelta * pivot;
    const Vec2 high = low + sizeDelta;
    return {-high.y, -high.x, low.y, low.x};
}

void Object::SetMargins(Insets margins) {
    sizeDelta = -margins.Total();
    SetAnchoredPosition(Vec2{margins.left, margins.bottom} + sizeDelta * pivot);
    UpdateSize();
}

void Object::SetScale(Vec2 value) {
    if (std::exchange(scale, value) != value) UpdateAxes();
}

void Object::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) UpdateAxes();
}

void Object::SetFlip(float degrees) {
    if (std::exchange(flip, degrees) != degrees) UpdateAxes();
}

void Object::SetPosition(Vec2 world) {
    if (world != Position()) SetLocalPosition(parent ? parent->ToWorld().Inverse()(world) : world);
}

Vec2 Object::Up() const {
    return UnitVector(WorldRotation() + 90);
}

void Object::Fit(int axis, float length) {
    sizeDelta[axis] = length - AnchorSpan()[axis];
    UpdateSize();
}

void Object::Place(int axis, float start, float length) {
    if (anchorMin[axis] != Anchor::TopLeft[axis] || anchorMax[axis] != Anchor::TopLeft[axis]) NoteMove();
    anchorMin[axis] = anchorMax[axis] = Anchor::TopLeft[axis];
    Fit(axis, length);
    Vec2 position = anchoredPosition;
    position[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    SetAnchoredPosition(position);
}

Rect Object::ParentRect() const {
    if (parent) return parent->LocalRect();
    return isRoot ? Screen::Bounds() : Rect{};
}

void Object::SetLength(int axis, float length) {
    const auto request = Stretches(axis) ? std::nullopt : std::optional(length);
    if (std::exchange(layoutNotes.requested[axis], request) != request) InvalidateLayout();
    Fit(axis, length);
}

void Object::UpdateSize() {
    // A root is placed on the screen, which may have changed.
    if (isRoot) NoteMove();
    const Vec2 newSize = AnchorSpan() + sizeDelta;
    if (std::exchange(size, newSize) == newSize) return;
    if (!isRoot) NoteMove();
    InvalidateLayout();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->UpdateSize();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running) RunIsolated([&] { components[i]->OnResized(); });
    }
}

void Object::UpdateAxes() {
    const Vec2 right = UnitVector(rotation);
    xAxis = right * scale.x;
    yAxis = Vec2{-right.y, right.x} * (scale.y * UnitVector(flip).x);
    NoteMove();
    InvalidatePicture();
}

}  // namespace Platform
