/*
 * Keeps the tree of objects, in which each parent's list, or World's list of roots, owns its
 * members, and carries activity and destruction down through it. A change of place goes through
 * Detach and Link; then UpdateActiveFlags settles the flags of the subtree, and
 * ReconcileComponents runs the hooks if the object's own flag changed. Hooks may alter the tree at
 * any point, so the walks that run them use snapshots of `Ref`s and check again before each child.
 * Destruction runs hooks first, then unlinks, then empties the `Ref`s, and retires the memory
 * last.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <deque>

#include "platform/core/runtime.h"
#include "platform/scene/world.h"

inline namespace Platform {
namespace {

using Detail::World;

std::vector<Ref<Object>> Snapshot(const std::vector<std::unique_ptr<Object>>& objects) {
    std::vector<Ref<Object>> refs;
    refs.reserve(objects.size());
    for (const auto& object : objects) refs.emplace_back(*object);
    return refs;
}

// Searches breadth first, so nearer objects win. For "A/B", an A without a B below it does not end
// the search: its children and the remaining objects are still tried.
Ref<Object> FindAmong(const std::vector<std::unique_ptr<Object>>& level, std::string_view path) {
    const auto slash = path.find('/');
    std::deque<Object*> queue;
    for (const auto& object : level) queue.push_back(object.get());

    for (; !queue.empty(); queue.pop_front()) {
        Object& object = *queue.front();
        if (object.Name() == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            if (Ref<Object> found = object.Find(path.substr(slash + 1))) return found;
        }
        for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
    }
    return {};
}

}  // namespace

Object& Object::Attach(std::unique_ptr<Object> object, Object* parent) {
    Object& attached = *object;
    attached.Link(std::move(object), parent);
    if (attached.UpdateActiveFlags()) attached.ReconcileComponents();
    return attached;
}

Object& Object::Create(std::string name, Object* parent) {
    return Attach(std::make_unique<Object>(std::move(name)), parent);
}

std::string Object::Path() const {
    const std::string above = parent ? parent->Path() : "";
    // The slash is added only between two non-empty parts, so an unnamed object between "A" and
    // "B" gives "A/B".
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

std::vector<Ref<Object>> Object::Roots() {
    return Snapshot(World::Get().roots);
}

std::vector<Ref<Object>> Object::Children() const {
    return Snapshot(children);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Object> Object::Find(std::string_view path) const {
    return FindAmong(children, path);
}

Ref<Object> Object::FindInScene(std::string_view path) {
    return FindAmong(World::Get().roots, path);
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (dying) return;
    // Such a move would close the tree into a loop, and the walks up through the parents would not
    // end.
    if (newParent && newParent->IsInside(*this)) throw std::logic_error("An object cannot be moved into itself");

    // The world place depends on the ancestors, so it is taken before Detach cuts the link to
    // them.
    const Affine before = ToWorld();
    const float rotationBefore = WorldRotation();
    const Vec2 sizeBefore = size;
    Link(Detach(), newParent);

    if (keep == Keep::WorldPlace) {
        // Stretched anchors give another size under another parent, so the old one is put back.
        Fit(0, sizeBefore.x);
        Fit(1, sizeBefore.y);
        SetWorldRotation(rotationBefore);
        const Affine after = ToWorld();
        const auto ratio = [](Vec2 from, Vec2 to) { return from.Length() > 0 ? to.Length() / from.Length() : 1; };
        // Compares the lengths of the world axes after the new rotation is set. Under a parent
        // scaled by 2, an axis grows from 1 to 2, so the scale is multiplied by 0.5. An axis of
        // zero length keeps its scale, which avoids a division by zero.
        SetScale(scale * Vec2{ratio(after.xAxis, before.xAxis), ratio(after.yAxis, before.yAxis)});
        SetPosition(before.origin);
    }
    // A move between two active parents leaves the flag as it was, so no hook runs.
    if (UpdateActiveFlags()) ReconcileComponents();
}

int Object::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Shifts the objects in between by one place and keeps their order. In A B C D, moving B to
    // index 3 gives A C D B, and moving D to index 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    InvalidateLayout();
}

void Object::BringToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    InvalidateLayout();
    // Below an inactive ancestor only the object's own wish changes, and no hook has to run.
    if (!UpdateActiveFlags()) return;
    InvalidatePicture();
    ReconcileComponents();
}

void Object::Destroy() {
    World::Get().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(double seconds) {
    After(*this, seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Object::DestroyNow() {
    if (dying) return;
    // The hooks run while the object is still in the tree, so they can reach its parent and
    // children.
    NotifyDestroyed();
    if (!IsAlive()) return;  // a hook destroyed an ancestor, which took this object along
    // Must precede ExpireTree, which clears `active`: an inactive object does not ask for a new
    // picture.
    InvalidatePicture();
    std::unique_ptr<Object> self = Detach();
    ExpireTree();
    Runtime::Retire(std::move(self));
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    InvalidateLayout();
    // Comes last because it reads `object`. On an inactive object it runs no hook; activation
    // reconciles the component later.
    added.Reconcile();
    return added;
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->ForEachComponent(visit);
}

void Object::InvalidatePicture() const {
    if (active) World::Get().pictureChanged = true;
}

void Object::InvalidateLayout() {
    InvalidatePicture();
    World::Get().layoutChanged = true;
    for (Object* object = this; object; object = object->parent) {
        LayoutNotes& notes = object->layoutNotes;
        notes.dirty = true;
        notes.measured[0] = notes.measured[1] = std::nullopt;
        // The object itself is exempt, since SetActive(false) has already cleared its flag and its
        // parent must still be marked.
        if (object != this && !object->activeSelf) break;  // its activation will carry on from here
    }
}

Object::List& Object::Siblings() const {
    // An object that was made but not attached has neither a parent nor a place among the roots,
    // so moving it throws here.
    if (!parent && !isRoot) throw std::logic_error("The object '" + name + "' is not part of a tree");
    return parent ? parent->children : World::Get().roots;
}

std::unique_ptr<Object> Object::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    // Has to come before `parent` is cleared. From then until Link, the object belongs to no list
    // and the caller holds it.
    if (parent) parent->InvalidateLayout();
    parent = nullptr;
    isRoot = false;
    return self;
}

void Object::NoteMove() {
    std::vector<World::MoveWatcher>& watchers = World::Get().moveWatchers;
    if (watchers.empty()) return;
    // The list is emptied as it is taken, so a watcher is woken once and must call WantOnMove
    // again to learn of a later move.
    for (const World::MoveWatcher& watcher : std::exchange(watchers, {})) {
        if (watcher.component) watcher.component->Want(static_cast<Component::Hook>(watcher.hook), true);
    }
}

void Object::Link(std::unique_ptr<Object> self, Object* newParent) {
    NoteMove();
    // Both fields are set before Siblings is called, which chooses the list by them.
    parent = newParent;
    isRoot = !newParent;
    Siblings().push_back(std::move(self));
    UpdateSize();
    InvalidateLayout();
}

// The flags of the whole subtree change before any hook runs, so that each hook sees a consistent scene.
bool Object::UpdateActiveFlags() {
    const bool shouldBe = activeSelf && (parent ? parent->active : isRoot);
    // An unchanged flag ends the descent, because the children depend on the ancestors only
    // through it.
    if (std::exchange(active, shouldBe) == shouldBe) return false;
    World::Get().pictureChanged = true;
    for (const auto& child : children) child->UpdateActiveFlags();
    return true;
}

// Hooks may add components and change the tree, hence the index and the snapshot.
void Object::ReconcileComponents() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Routines stop before Reconcile calls OnDisabled.
        if (!active) components[i]->StopRoutines();
        components[i]->Reconcile();
    }
    for (const Ref<Object>& child : Children()) {
        // A child that is switched off itself was inactive before and stays so, along with all
        // below it.
        if (child && child->activeSelf) child->ReconcileComponents();
    }
}

void Object::NotifyDestroyed() {
    // Set before the hooks, so that a SetParent, SetSiblingIndex or DestroyNow that they call on
    // this object does nothing.
    dying = true;
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->NotifyDestroyed();
    for (const Ref<Object>& child : Children()) {
        // A child that a hook has moved to another parent is passed over.
        if (child && child->parent == this) child->NotifyDestroyed();
    }
}

void Object::ExpireTree() {
    dying = true;
    active = false;
    Expire();
    for (const auto& component : components) {
        // Does nothing for components that were already notified, as their `destroyed` flag is
        // set.
        component->NotifyDestroyed();  // for one that a hook added on the way out
        component->Expire();
    }
    for (const auto& child : children) child->ExpireTree();
}

void Object::RemoveComponentNow(Component& component) {
    component.NotifyDestroyed();
    // Looked up only after the hooks, which may have added components and so moved the list's
    // elements.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
    Runtime::Retire(std::move(removed));
    InvalidateLayout();
}

}  // namespace Platform
