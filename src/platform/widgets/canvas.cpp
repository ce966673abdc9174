#include "platform/widgets/canvas.h"

#include <algorithm>

#include "platform/core/static.h"
#include "platform/scene/screen.h"

inline namespace Platform {
namespace {

constexpr float ReferenceDpi = 160;

Static<std::vector<Ref<Canvas>>> runningCanvases;
Static<std::vector<Canvas*>> layers;  // only a buffer for `Walk`

int Depth(const Object* object) {
    return object ? 1 + Depth(object->Parent()) : 0;
}

bool ComesEarlierInScene(const Object* a, const Object* b) {
    const int extraDepth = Depth(a) - Depth(b);
    for (int i = 0; i < extraDepth; ++i) a = a->Parent();
    for (int i = 0; i > extraDepth; --i) b = b->Parent();
    if (a == b) return extraDepth < 0;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() < b->SiblingIndex();
}

/// What an object carries that changes how the walk goes on below it.
struct Entered {
    const Canvas* canvas = nullptr;
    const AlphaGroup* group = nullptr;  ///< The first enabled one.
};

/// Turns the parent's surface into the object's.
Entered Enter(const Object& object, Surface& surface) {
    Entered entered;
    surface.toWorld = surface.toWorld * object.ToParent();
    surface.rect = object.LocalRect();
    for (const auto& component : object.Components()) {
        const Widget* widget = component->AsWidget();
        if (!widget) continue;
        if (const Canvas* own = widget->AsCanvas()) {
            entered.canvas = own;
            if (entered.canvas->OverridesSorting()) surface.clip = Screen::Bounds();
        } else if (widget->IsEnabled()) {
            widget->Modify(surface);
            if (!entered.group) entered.group = widget->AsAlphaGroup();
        }
    }
    return entered;
}

Surface Inherit(const Object& object) {
    Surface surface = object.Parent() ? Inherit(*object.Parent()) : Surface{.clip = Screen::Bounds()};
    Enter(object, surface);
    return surface;
}

bool IsFading(const AlphaGroup& group) {
    return group.Alpha() > 0 && group.Alpha() < 1;
}

/// `groups` is none for hit tests, and within a group painted apart.
void WalkTree(const Object& object, const Surface& surface, const AlphaGroup* group, Canvas::Purpose purpose,
              const Canvas::Visitor& visit, const Canvas::Groups* groups) {
    const bool matters = purpose == Canvas::Purpose::Draw ? surface.alpha > 0 : surface.blocksTouches;
    if (!matters || surface.clip.IsEmpty()) return;

    if (groups && group && IsFading(*group) && groups->begins(*group, surface)) {
        Surface apart = surface;
        apart.alpha = 1;
        WalkTree(object, apart, nullptr, purpose, visit, nullptr);
        groups->ends();
        return;
    }
    for (const auto& component : object.Components()) {
        if (Widget* widget = component->AsWidget(); widget && widget->IsEnabled()) visit(*widget, surface);
    }
    for (int i = 0, count = object.ChildCount(); i < count; ++i) {
        const Object& child = object.Child(i);
        if (!child.IsActive()) continue;
        Surface inner = surface;
        const Entered entered = Enter(child, inner);
        if (!entered.canvas || (entered.canvas->IsEnabled() && !entered.canvas->OverridesSorting())) {
            WalkTree(child, inner, entered.group, purpose, visit, groups);
        }
    }
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Ref<Canvas> enclosing = Enclosing();
    return enclosing ? enclosing->ScaleFactor() : scaleFactor.value_or(Screen::Dpi() / ReferenceDpi);
}

void Canvas::SetScaleFactor(float value) {
    scaleFactor = value;
    if (GetObject().IsActive()) CoverScreen();
}

int Canvas::SortingOrderOf(const Object& object) {
    Ref<Canvas> canvas = object.GetInParents<Canvas>();
    while (canvas && !canvas->IsLayer()) canvas = canvas->Enclosing();
    return canvas ? canvas->sortingOrder : 0;
}

void Canvas::Walk(Purpose purpose, const Visitor& visit, const Groups* groups) {
    layers->clear();
    for (const Ref<Canvas>& canvas : *runningCanvases) {
        if (canvas && canvas->IsLayer()) layers->push_back(canvas.Get());
    }
    std::ranges::sort(*layers, [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return ComesEarlierInScene(&a->GetObject(), &b->GetObject());
    });
    if (purpose != Purpose::Draw) groups = nullptr;
    for (const Canvas* layer : *layers) {
        const Object& object = layer->GetObject();
        const auto surface = SurfaceOf(object);
        if (!surface) continue;
        Surface own = *surface;  // entered once more only to find its group
        WalkTree(object, *surface, Enter(object, own).group, purpose, visit, groups);
    }
}

std::optional<Surface> Canvas::SurfaceOf(const Object& object) {
    const Ref<Canvas> nearest = object.GetInParents<Canvas>();
    if (!nearest || !object.IsActive()) return std::nullopt;
    for (Ref<Canvas> canvas = nearest; canvas; canvas = canvas->Enclosing()) {
        if (!canvas->IsEnabled()) return std::nullopt;
    }
    Surface surface = Inherit(object);
    surface.pixelsPerPoint = nearest->ScaleFactor();
    return surface;
}

void Canvas::OnCreated() {
    CoverScreen();
    Screen::OnChanged().Add(*this, &Canvas::CoverScreen);
}

void Canvas::OnEnabled() {
    runningCanvases->emplace_back(this);
}

void Canvas::OnDisabled() {
    std::erase(*runningCanvases, this);
}

Ref<Canvas> Canvas::Enclosing() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

void Canvas::CoverScreen() {
    if (!IsOutermost()) return;
    Object& object = GetObject();
    object.SetAnchor(Anchor::Center);
    object.SetPivot(Anchor::Center);
    object.SetScale(ScaleFactor());
    object.SetSize(Screen::Size() / ScaleFactor());
    object.SetPosition(Screen::Size() / 2);
}

}  // namespace Platform
