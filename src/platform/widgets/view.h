#pragma once

#include <ranges>

#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_groups.h"
#include "platform/widgets/overhang.h"
#include "platform/widgets/text.h"

inline namespace Platform {

class View;
using Views = std::vector<View>;

/// An object tree under construction. A template is a function that answers one, and reads like the picture it makes:
///
///     View ScoreRowView(ScoreRow& row) {
///         return Row({.padding = 16, .gap = 8, .height = 48},
///                    Label(Type::Body).Bind(row.name).Flex(),
///                    Label(Type::Figure).Bind(row.points))
///             .Background(Palette::Paper, 12);
///     }
///
///     Ref<ScoreRow> row = Spawn(list, ScoreRowView);
///
/// No hook runs before the tree is spawned. A view is centred in its parent unless that is a layout, or the view is
/// anchored. Labels, pictures and layouts take the size of their content unless they are given one.
class View {
public:
    explicit View(std::string name = {}) : object(std::make_unique<Object>(std::move(name))) {}

    Object& GetObject() const { return *object; }
    std::unique_ptr<Object> Release() && { return std::move(object); }

    /// What a script taps it by.
    View&& Name(std::string name);
    View&& Active(bool active);
    View&& Hidden() { return Active(false); }

    /// Each child is a `View`, a `Views` or a `std::optional<View>`.
    template <class... Parts>
    View&& Children(Parts&&... parts) {
        (Append(std::forward<Parts>(parts)), ...);
        return std::move(*this);
    }

    // Components

    template <std::derived_from<Component> T, class... Args>
    View&& Add(Args&&... args) {
        object->Add<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }

    /// Calls `configure` with the object's `T`, which is added if it is missing.
    template <std::derived_from<Component> T, class Configure>
    View&& With(Configure configure) {
        configure(Obtain<T>());
        return std::move(*this);
    }

    /// Points `field` at the object or at its `T`, which is added if it is missing.
    template <class T>
    View&& Bind(Ref<T>& field) {
        field = Obtain<T>();
        return std::move(*this);
    }

    template <class T>
    View&& Bind(std::vector<Ref<T>>& list) {
        return Bind(list.emplace_back());
    }

    // Size, and wishes to a layout

    View&& Size(float width, float height) { return Width(width).Height(height); }
    View&& Size(float side) { return Size(side, side); }
    View&& Size(Vec2 size) { return Size(size.x, size.y); }
    View&& Width(float width);
    View&& Height(float height);
    View&& MinWidth(float width);
    View&& MinHeight(float height);
    View&& MaxWidth(float width);
    View&& MaxHeight(float height);
    /// Takes a share of the room that is left in its row or column.
    View&& Flex(float share = 1);
    View&& AlignSelf(Align align);

    // Anchoring, which takes the view out of its parent's layout

    /// Puts that point of the view on the same point of the parent, plus an offset (y up).
    View&& At(Vec2 anchor, Vec2 offset = {});
    View&& Fill(Insets margins = {});
    /// As wide as the parent less `sideMargin` on each side, that far from its top or bottom edge.
    View&& AlongTop(float distance = 0, float sideMargin = 0);
    View&& AlongBottom(float distance = 0, float sideMargin = 0);
    View&& Anchors(Vec2 min, Vec2 max);

    View&& Pivot(Vec2 pivot);
    View&& Rotation(float degrees);
    View&& Scale(float scale);

    // Look. These set the object's `Image`, adding a clear one if it has none.

    View&& Background(Color color, Corners corners = {});
    View&& Gradient(Color top, Color bottom, Corners corners = {});
    View&& Rounded(Corners corners);
    View&& Border(Color color, float width = 1);
    View&& Shadow(const Platform::Shadow& shadow = {});

    /// The colour of its text or image.
    View&& Tint(Color color);
    /// Of the view with all its children.
    View&& Alpha(float alpha);
    /// Clips its children.
    View&& Clip();
    /// Draws it in a layer of its own.
    View&& Layer(int sortingOrder);
    /// Stops the finger, so that taps reach neither what lies behind nor a handler above.
    View&& Solid();

    /// For a label: it stays on one line and shrinks to fit, as far as that fraction of its size.
    View&& OneLine(float smallest = 0.7F);
    /// For a label: it wraps, and shrinks if it still does not fit.
    View&& Shrink(float smallest = 0.7F);

private:
    template <class T>
    T& Obtain() {
        if constexpr (std::same_as<T, Object>) {
            return *object;
        } else if constexpr (std::default_initializable<T>) {
            return object->GetOrAdd<T>();
        } else {
            return *object->Get<T>();
        }
    }

    Image& Backdrop();
    View&& AlongEdge(float edge, float offset, float sideMargin);
    void Append(View child);
    void Append(Views children);
    void Append(std::optional<View> child);

    std::unique_ptr<Object> object;
};

struct LayoutOptions {
    Insets padding;
    float gap = 0;
    std::optional<float> width;
    std::optional<float> height;
    /// Across the line. Unless set, a row or stack centres its items and a column stretches them.
    std::optional<Align> align;
    Justify justify = Justify::Start;
};

struct GridOptions {
    Insets padding;
    float gap = 0;
    std::optional<int> columns;
    float minCellWidth = 0;  ///< Decides the columns if they are not set.
};

View Row(const LayoutOptions& options);
View Column(const LayoutOptions& options);
View Stack(const LayoutOptions& options);
View Grid(const GridOptions& options);

template <class... Parts>
View Row(const LayoutOptions& options, Parts&&... children) {
    return Row(options).Children(std::forward<Parts>(children)...);
}

template <class... Parts>
View Column(const LayoutOptions& options, Parts&&... children) {
    return Column(options).Children(std::forward<Parts>(children)...);
}

template <class... Parts>
View Stack(const LayoutOptions& options, Parts&&... children) {
    return Stack(options).Children(std::forward<Parts>(children)...);
}

template <class... Parts>
View Grid(const GridOptions& options, Parts&&... children) {
    return Grid(options).Children(std::forward<Parts>(children)...);
}

/// A plain object whose children go by their anchors.
template <class... Parts>
View Group(Parts&&... children) {
    return View().Children(std::forward<Parts>(children)...);
}

/// The outermost canvas of a scene, or of what outlasts the scenes.
template <class... Parts>
View CanvasView(int sortingOrder, Parts&&... children) {
    return View().Add<Canvas>(sortingOrder).Children(std::forward<Parts>(children)...);
}

View Box(Color color, Corners corners = {});
/// A sprite that keeps its proportions; empty until it has one.
View Picture(SpritePtr sprite = nullptr);
View Label(const TextStyle& style, std::string text = {});
/// A glyph of the icon font, by its name: "menu", "close", "undo".
View Icon(std::string glyph, float size, Color color);
/// Takes the spare room of a row or column.
View Spacer(float share = 1);
/// Fixed room in a row or column.
View Gap(float length);

/// One view for each element.
template <std::ranges::range Range, class Make>
Views Each(Range&& range, Make make) {
    Views views;
    for (auto&& element : range) views.push_back(make(element));
    return views;
}

/// One view for each of 0 to `count` - 1.
template <class Make>
Views Repeat(int count, Make make) {
    Views views;
    for (int i = 0; i < count; ++i) views.push_back(make(i));
    return views;
}

inline std::optional<View> If(bool condition, View view) {
    return condition ? std::optional(std::move(view)) : std::nullopt;
}

/// Makes a `T`, has the template bind it, and puts it on the view's root, which is named after it unless it has a name.
template <std::derived_from<Component> T, class... Params, class... Args>
View Template(View (*build)(T&, Params...), Args&&... args);

/// Brings a view into the scene, as the last child of `parent` or as a root.
Object& Spawn(Ref<Object> parent, View view);
Object& Spawn(View view);

/// Spawns a template, and answers its component.
template <std::derived_from<Component> T, class... Params, class... Args>
Ref<T> Spawn(Ref<Object> parent, View (*build)(T&, Params...), Args&&... args) {
    View view = Template(build, std::forward<Args>(args)...);
    const Ref<T> component = static_cast<T&>(*view.GetObject().Components().back());
    Spawn(std::move(parent), std::move(view));
    return component;
}

namespace Detail {
View WithController(View view, std::unique_ptr<Component> controller);
}

template <std::derived_from<Component> T, class... Params, class... Args>
View Template(View (*build)(T&, Params...), Args&&... args) {
    auto controller = std::make_unique<T>();
    View view = build(*controller, std::forward<Args>(args)...);
    return Detail::WithController(std::move(view), std::move(controller));
}

}  // namespace Platform
