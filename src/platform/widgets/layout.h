#pragma once

#include "platform/widgets/widget.h"

inline namespace Platform {

/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// An object's wishes to the layout that holds it. They hold over its requested size, and that over its content.
class LayoutElement final : public Widget {
public:
    struct Wishes {
        std::optional<float> min;
        std::optional<float> preferred;
        std::optional<float> max;

        friend bool operator==(const Wishes&, const Wishes&) = default;
    };

    const Wishes& Along(int axis) const { return wishes[axis]; }
    void SetMinWidth(std::optional<float> value) { Relayout(wishes[0].min, value); }
    void SetMinHeight(std::optional<float> value) { Relayout(wishes[1].min, value); }
    void SetPreferredWidth(std::optional<float> value) { Relayout(wishes[0].preferred, value); }
    void SetPreferredHeight(std::optional<float> value) { Relayout(wishes[1].preferred, value); }
    void SetMaxWidth(std::optional<float> value) { Relayout(wishes[0].max, value); }
    void SetMaxHeight(std::optional<float> value) { Relayout(wishes[1].max, value); }

    /// Its share of what the inflexible children of a row or column leave.
    float Flex() const { return flex; }
    void SetFlex(float value) { Relayout(flex, value); }

    /// Across a row or column, or in a stack, in place of the group's alignment.
    std::optional<Align> Alignment() const { return alignment; }
    void SetAlignment(std::optional<Align> value) { Relayout(alignment, value); }

    /// The layout leaves it to its anchors.
    bool IsIgnored() const { return ignored; }
    void SetIgnored(bool value) { Relayout(ignored, value); }

private:
    Wishes wishes[2];
    float flex = 0;
    std::optional<Align> alignment;
    bool ignored = false;
};

/// A widget that sizes or places objects. Switched off it leaves them where they are, but still reports its measures.
class LayoutController : public Widget {
public:
    virtual void Arrange(int axis) = 0;
};

/// Sizes its object to its content, along each axis on which nothing else does: no layout of the parent, no
/// stretching anchors and no requested size.
class SizeFitter final : public LayoutController {
public:
    void Arrange(int axis) override;
};

/// The layout pass: all widths first, from the top down, then all heights.
class Layout {
public:
    /// Brings every changed layout up to date. The stage does so each frame; call it to read a result at once.
    static void Update();

    /// What `object` asks for along an axis.
    static Object::Extent Measure(Object& object, int axis);

    /// The object's enabled `LayoutElement`, or null.
    static const LayoutElement* ElementOf(const Object& object);
    /// Whether a layout of its parent would place it.
    static bool IsInFlow(const Object& object);
};

}  // namespace Platform
