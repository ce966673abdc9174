#pragma once

#include <functional>

#include "platform/widgets/widget.h"

inline namespace Platform {

/// Only what lies on a canvas is drawn and can be tapped.
///
/// The outermost canvas of a tree covers the screen and measures in points of its scale factor. It is a layer, and
/// layers are drawn in rising sorting order. A canvas further in does nothing unless it overrides the sorting, which
/// lifts it into a layer of its own and out of the masks around it.
class Canvas final : public Widget {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { Repaint(sortingOrder, value); }
    bool OverridesSorting() const { return overridesSorting; }
    void SetOverridesSorting(bool value) { Repaint(overridesSorting, value); }

    /// Pixels per point, always the outermost canvas's. It starts as the screen's DPI over 160.
    float ScaleFactor() const;
    void SetScaleFactor(float value);

    const Canvas* AsCanvas() const override { return this; }

    bool IsOutermost() const { return !Enclosing(); }
    /// The sorting order of the layer that `object` is drawn in.
    static int SortingOrderOf(const Object& object);

    enum class Purpose { Draw, HitTest };
    using Visitor = std::function<void(Widget&, const Surface&)>;

    /// Where a walk for drawing meets a fading group (an `AlphaGroup` whose alpha lies strictly between 0 and 1) that
    /// lies in no group painted apart, it asks `begins` with the group's surface whether to paint the group apart. If
    /// so, the widgets below it are visited as if at full opacity, and then `ends` is called. A layer inside the group
    /// is walked in its own place, faded as ever.
    struct Groups {
        std::function<bool(const AlphaGroup&, const Surface&)> begins;
        std::function<void()> ends;
    };

    /// Visits the enabled widgets of all layers, back to front; for drawing, not those that are faded out.
    static void Walk(Purpose purpose, const Visitor& visit, const Groups* groups = nullptr);

    /// The surface of one object; nothing if it is inactive or on no enabled canvas.
    static std::optional<Surface> SurfaceOf(const Object& object);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Canvas> Enclosing() const;
    bool IsLayer() const { return overridesSorting || IsOutermost(); }
    void CoverScreen();

    int sortingOrder;
    bool overridesSorting = false;
    std::optional<float> scaleFactor;
};

}  // namespace Platform
