/*
 * Runs the layout pass over the active trees marked dirty, a root's widths before its heights, so
 * that a height can depend on a settled width. An object's fitters and controllers run before its
 * children, which then divide a size already given. Sizes wanted on the way come from Measure,
 * which keeps its result per axis in the object's layoutNotes.
 */
#include "platform/widgets/layout.h"

#include "platform/core/unhandled.h"
#include "platform/scene/world.h"
#include "platform/widgets/layout_groups.h"

inline namespace Platform {
namespace {

using Extent = Object::Extent;

bool NeedsLayout(const Object& object) {
    return object.IsActive() && object.layoutNotes.dirty;
}

template <class Controller>
void ArrangeWith(Object& object, int axis) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* controller = dynamic_cast<Controller*>(object.Components()[i]->AsWidget());
        if (controller && controller->IsEnabled()) RunIsolated([&] { controller->Arrange(axis); });
    }
}

void ArrangeTree(Object& object, int axis) {
    // The fitter goes first, so that a group on the same object divides the fitted size. As a
    // SizeFitter is a LayoutController too, the next line runs it once more.
    ArrangeWith<SizeFitter>(object, axis);
    ArrangeWith<LayoutController>(object, axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (NeedsLayout(object.Child(i))) ArrangeTree(object.Child(i), axis);
    }
    // Cleared only after the heights: cleared after the widths, it would make the second pass skip
    // this object.
    if (axis == 1) object.layoutNotes.dirty = false;
}

Extent MeasureContent(const Object& object, int axis) {
    Extent extent;
    for (const auto& component : object.Components()) {
        Widget* widget = component->AsWidget();
        if (const auto own = widget ? widget->Measure(axis) : std::nullopt) {
            extent = {std::max(extent.min, own->min), std::max(extent.preferred, own->preferred)};
        }
    }
    return extent;
}

}  // namespace

void SizeFitter::Arrange(int axis) {
    Object& object = GetObject();
    if (object.Stretches(axis) || object.layoutNotes.requested[axis]) return;
    if (object.Parent() && object.Parent()->Get<LayoutGroup>() && Layout::IsInFlow(object)) return;
    object.Fit(axis, Layout::Measure(object, axis).preferred);
}

void Layout::Update() {
    Detail::World& world = Detail::World::Get();
    // Every object that comes to need layout says so, and a still screen has none to do.
    if (!std::exchange(world.layoutChanged, false)) return;
    const auto& roots = world.roots;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!NeedsLayout(*roots[i])) continue;
        ArrangeTree(*roots[i], 0);
        ArrangeTree(*roots[i], 1);
    }
}

Extent Layout::Measure(Object& object, int axis) {
    if (const auto known = object.layoutNotes.measured[axis]) return *known;

    const auto requested = object.layoutNotes.requested[axis];
    Extent extent = requested ? Extent{*requested, *requested} : MeasureContent(object, axis);
    // The order decides conflicts: the maximum cuts the preferred size, and the minimum comes last
    // and wins. Content of 40 to 120 with a maximum of 80 becomes 40 to 80, and a minimum of 100
    // then makes it 100 to 100.
    if (const LayoutElement* element = ElementOf(object)) {
        const LayoutElement::Wishes& wishes = element->Along(axis);
        if (wishes.preferred) extent = {std::min(extent.min, *wishes.preferred), *wishes.preferred};
        if (wishes.max) extent = {std::min(extent.min, *wishes.max), std::min(extent.preferred, *wishes.max)};
        if (wishes.min) extent = {*wishes.min, std::max(extent.preferred, *wishes.min)};
    }
    object.layoutNotes.measured[axis] = extent;
    return extent;
}

const LayoutElement* Layout::ElementOf(const Object& object) {
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    return element && element->IsEnabled() ? element.Get() : nullptr;
}

bool Layout::IsInFlow(const Object& object) {
    const LayoutElement* element = ElementOf(object);
    return object.IsActiveSelf() && !(element && element->IsIgnored());
}

}  // namespace Platform
