#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace Anchor {
// clang-format off
inline constexpr Vec2 TopLeft{0, 1},    Top{0.5, 1},      TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5},     Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0},   BottomRight{1, 0};
// clang-format on
}  // namespace Anchor

/// What an object keeps when it gets another parent.
enum class Keep { LocalPlace, WorldPlace };

/// A node of the scene: a named rectangle that owns its components and its children. Later children are drawn over
/// earlier ones. Keep one only as a `Ref<Object>`.
class Object final : public Owner {
public:
    /// An object outside the scene, where no hook runs; `Attach` brings it and its children to life.
    explicit Object(std::string name = {}) : name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// With no parent, it becomes a root of the active scene.
    static Object& Attach(std::unique_ptr<Object> object, Object* parent);
    static Object& Create(std::string name, Object* parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by slashes. Unnamed objects are left out.
    std::string Path() const;

    // The tree

    /// A snapshot, like `Children`, so the tree may change while the caller goes through it.
    static std::vector<Ref<Object>> Roots();
    Object* Parent() const { return parent; }
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// True for `ancestor` itself too.
    bool IsInside(const Object& ancestor) const;

    /// The nearest descendant of that name, active or not; "A/B" is a B somewhere below that A.
    Ref<Object> Find(std::string_view path) const;
    static Ref<Object> FindInScene(std::string_view path);

    /// It becomes the last child.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPlace);
    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void BringToFront();

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    /// In the scene, and active like all of its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// At the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();
    /// `Ref`s are empty on return. The memory stays until the end of the frame, so the caller may be a part of it.
    void DestroyNow();

    /// Spares a root when the scene changes. Any other object goes or stays with its root.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

    // Components. The getters also find interfaces, and answer an empty `Ref` when there is none.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {*match, *component};
        }
        return {};
    }

    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or the first descendant that has one, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        ForEachComponent([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) all.emplace_back(*match, component);
        });
        return all;
    }

    /// Those of the whole subtree, parents first. `visit` must leave the tree as it is.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    // The rectangle. The anchors mark out a part of the parent's rectangle (of the screen, for a root). The size is
    // that part's size plus the size delta, and the anchored position leads from that part to the pivot.

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);

    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// A size that is set is also the size that the object asks of a layout.
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetLength(0, value); }
    void SetHeight(float value) { SetLength(1, value); }

    /// The distances from the anchors in to the edges.
    Insets Margins() const;
    void SetMargins(Insets margins);

    /// With the pivot as origin.
    Rect LocalRect() const { return Rect::At(-pivot * size, size); }

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorPoint()); }

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }

    /// Degrees about z, anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);

    /// Degrees about x: at 90 the object is seen edge-on.
    float Flip() const { return flip; }
    void SetFlip(float degrees);

    // In the world, whose units are screen pixels

    Affine ToParent() const { return {xAxis, yAxis, LocalPosition()}; }
    Affine ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 world);
    float WorldRotation() const { return rotation + (parent ? parent->WorldRotation() : 0); }
    void SetWorldRotation(float degrees) { SetRotation(degrees - (parent ? parent->WorldRotation() : 0)); }
    /// The unit vector along its own y axis.
    Vec2 Up() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // For widgets

    /// Has the next frame drawn, if this object is part of it.
    void InvalidatePicture() const;
    /// Has it measured and arranged again before the end of the frame.
    void InvalidateLayout();

    /// What it needs along one axis.
    struct Extent {
        float min = 0;
        float preferred = 0;
    };

    /// Kept here for the layout pass.
    struct LayoutNotes {
        bool dirty = true;
        std::optional<float> requested[2];
        std::optional<Extent> measured[2];
    };
    LayoutNotes layoutNotes;

    /// A layout's way to size the object: it leaves the requested size alone.
    void Fit(int axis, float length);
    /// A layout's way to place it: `start` runs from the parent's left or top edge.
    void Place(int axis, float start, float length);

private:
    friend class Stage;
    using List = std::vector<std::unique_ptr<Object>>;

    List& Siblings() const;
    std::unique_ptr<Object> Detach();
    void Link(std::unique_ptr<Object> self, Object* newParent);
    bool UpdateActiveFlags();
    void ReconcileComponents();
    void NotifyDestroyed();
    void ExpireTree();
    void RemoveComponentNow(Component& component);

    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (anchorMax - anchorMin); }
    Vec2 AnchorPoint() const { return ParentRect().PointAt(anchorMin + (anchorMax - anchorMin) * pivot); }
    void SetLength(int axis, float length);
    void UpdateSize();
    void UpdateAxes();
    /// Wakes the components that wait for a move; every change to what places an object in the world comes here.
    static void NoteMove();

    std::string name;
    Object* parent = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;
    float flip = 0;

    Vec2 size;  // these three follow from the above
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    bool isRoot = false;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;
    bool keptAcrossScenes = false;
};

}  // namespace Platform
