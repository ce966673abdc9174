#include "platform/widgets/stage.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/core/runtime.h"
#include "platform/core/static.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/pointer.h"

inline namespace Platform {
namespace {

using Detail::World;

Static<double> fixedTime;
/// The picture being made; once answered, it changes places with the one shown, so neither is copied.
Static<DrawList> picture;

/// The last picture answered, to tell whether a new one would look the same.
struct Shown : DrawList {
    std::vector<std::uint64_t> textures;  ///< The serial of each batch's texture, or 0.
    bool forgotten = true;                ///< The next picture is answered whatever it shows.
    std::uint64_t answered = 0;
};
Static<Shown> shown;

std::uint64_t SerialOf(const DrawBatch& batch) {
    return batch.texture ? batch.texture->Serial() : 0;
}

/// The quad's bounds within the clip.
Rect QuadArea(std::span<const Vertex> vertices, const DrawBatch& batch, int quad) {
    const auto corners = vertices.subspan((batch.firstQuad + quad) * 4UL, 4);
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    // A line or a point still covers the pixels around it.
    return bounds.Grown(1).Intersection(batch.clip);
}

/// Each of the batch's quads, apart: a batch of one texture may lie in many places, as the shadows of the cards do.
void AddBatchArea(Areas& changed, std::span<const Vertex> vertices, const DrawBatch& batch) {
    for (int quad = 0; quad < batch.quadCount; ++quad) changed.Add(QuadArea(vertices, batch, quad));
}

/// A corner that moved by a rounding error, as when its object was placed anew under another parent, changes no
/// pixel that anyone could see. It is drawn where it was, and the picture shown stays the one to compare with, so that
/// slow drifts add up.
bool SameVertex(const Vertex& one, const Vertex& other) {
    constexpr float Unseen = 1.0F / 256;
    const Vec2 moved = one.position - other.position;
    return std::abs(moved.x) < Unseen && std::abs(moved.y) < Unseen && one.uv == other.uv && one.r == other.r &&
           one.g == other.g && one.b == other.b && one.a == other.a;
}

/// Where one batch differs from its counterpart in the last picture answered. A quad that did not move is given the
/// corners it had, so that a redraw of only what changed paints the pixels that a whole one would.
void AddDifference(Areas& changed, DrawList& list, std::size_t index, const Shown& last, std::size_t lastIndex) {
    const DrawBatch& batch = list.batches[index];
    const DrawBatch& before = last.batches[lastIndex];
    if (batch.quadCount != before.quadCount) {
        AddBatchArea(changed, list.vertices, batch);
        AddBatchArea(changed, last.vertices, before);
        return;
    }
    const auto all = std::span(list.vertices).subspan(batch.firstQuad * 4UL, batch.quadCount * 4UL);
    const auto allThen = std::span(last.vertices).subspan(before.firstQuad * 4UL, before.quadCount * 4UL);
    // Most often nothing in the batch moved at all, which is quicker to tell from its bytes, as a vertex has no
    // padding.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + 4);
    if (all.empty() || std::memcmp(all.data(), allThen.data(), all.size_bytes()) == 0) return;
    for (int quad = 0; quad < batch.quadCount; ++quad) {
        const auto now = all.subspan(quad * 4UL, 4);
        const auto then = allThen.subspan(quad * 4UL, 4);
        if (std::memcmp(now.data(), then.data(), now.size_bytes()) == 0) continue;
        if (std::ranges::equal(now, then, SameVertex)) {
            std::ranges::copy(then, now.begin());
            continue;
        }
        changed.Add(QuadArea(list.vertices, batch, quad));
        changed.Add(QuadArea(last.vertices, before, quad));
    }
}

/// Where the picture differs from the last one answered: nowhere when it looks the same, and none when it may differ
/// anywhere. Batches are matched by their place in the list; when some came or went, by their place from either end,
/// and all between counts as changed.
std::optional<Areas> Changes(DrawList& list, const Shown& last) {
    if (last.forgotten) return std::nullopt;
    const std::size_t count = list.batches.size();
    const std::size_t lastCount = last.batches.size();
    // A texture's pixels never change, but a texture made anew may lie where a freed one lay.
    const auto counterparts = [&](std::size_t index, std::size_t lastIndex) {
        const DrawBatch& batch = list.batches[index];
        const DrawBatch& before = last.batches[lastIndex];
        return batch.texture == before.texture && SerialOf(batch) == last.textures[lastIndex] &&
               batch.clip == before.clip;
    };
    const std::size_t shorter = std::min(count, lastCount);
    std::size_t head = 0;
    std::size_t tail = 0;
    if (count == lastCount) {
        head = count;
    } else {
        while (head < shorter && counterparts(head, head)) ++head;
        while (tail < shorter - head && counterparts(count - 1 - tail, lastCount - 1 - tail)) ++tail;
    }

    // About what a rectangle more costs the renderer, in pixels redrawn: it clears each apart, and draws in it each
    // batch that reaches it.
    constexpr float RectangleCost = 32 * 32;
    Areas changed(RectangleCost);
    for (std::size_t i = 0; i < head; ++i) {
        if (counterparts(i, i)) {
            AddDifference(changed, list, i, last, i);
        } else {
            AddBatchArea(changed, list.vertices, list.batches[i]);
            AddBatchArea(changed, last.vertices, last.batches[i]);
        }
    }
    for (std::size_t i = 0; i < tail; ++i) AddDifference(changed, list, count - 1 - i, last, lastCount - 1 - i);
    for (std::size_t i = head; i < count - tail; ++i) AddBatchArea(changed, list.vertices, list.batches[i]);
    for (std::size_t i = head; i < lastCount - tail; ++i) AddBatchArea(changed, last.vertices, last.batches[i]);
    return changed;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Whether the quad is an upright rectangle, its corners in order around it, drawn opaque over the whole screen.
bool CoversScreen(std::span<const Vertex, 4> quad, const Rect& screen) {
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 here = quad[corner].position;
        const Vec2 next = quad[(corner + 1) % quad.size()].position;
        const bool alongAnEdge = (here.x == next.x) != (here.y == next.y);
        if (quad[corner].a != 255 || !alongAnEdge) return false;
    }
    if (quad[1].position == quad[3].position) return false;
    const Vec2 one = quad[0].position;
    const Vec2 opposite = quad[2].position;
    const Rect bounds{{std::min(one.x, opposite.x), std::min(one.y, opposite.y)},
                      {std::max(one.x, opposite.x), std::max(one.y, opposite.y)}};
    // Moved under another parent, a cover may miss an edge by a rounding error, which hides no pixel.
    constexpr float RoundingSlack = 0.01F;
    return Holds(bounds.Grown(RoundingSlack), screen);
}

/// Leaves out whatever lies behind the foremost opaque cover of the screen, of plain colour or of a picture known to
/// be opaque: a cover hides the scene that loads behind it, and a full-screen layer costs the renderer as much as all
/// the rest.
void DropCovered(DrawList& list) {
    const Rect screen{{}, Screen::Size()};
    for (std::size_t b = list.batches.size(); b-- > 0;) {
        DrawBatch& batch = list.batches[b];
        if ((batch.texture && !batch.texture->opaque.value_or(false)) || !Holds(batch.clip, screen)) continue;
        for (int quad = batch.firstQuad + batch.quadCount; quad-- > batch.firstQuad;) {
            const auto corners = std::span(list.vertices).subspan(quad * 4UL).first<4>();
            if (!CoversScreen(corners, screen)) continue;
            if (quad == 0) return;
            batch.quadCount -= quad - batch.firstQuad;
            batch.firstQuad = quad;
            list.batches.erase(list.batches.begin(), list.batches.begin() + static_cast<std::ptrdiff_t>(b));
            list.vertices.erase(list.vertices.begin(), list.vertices.begin() + quad * 4L);
            for (DrawBatch& kept : list.batches) kept.firstQuad -= quad;
            return;
        }
    }
}

/// Remembers the picture and answers it, unless it is the one already shown: a change that is covered, or undone in
/// the same frame, draws nothing.
const DrawList* Answer(DrawList& list) {
    Shown& last = *shown;
    list.changed = Changes(list, last);
    if (list.changed && list.changed->IsEmpty()) return nullptr;
    last.forgotten = false;
    last.textures.clear();
    for (const DrawBatch& batch : list.batches) last.textures.push_back(SerialOf(batch));
    list.number = ++last.answered;
    // The one shown before is the buffer for the next.
    std::swap(static_cast<DrawList&>(last), list);
    return &last;
}

/// A fading group drawn from a picture of its own, which one quad of the frame shows at the group's alpha. While only
/// the alpha changes, as in a fade, the picture is drawn once; and the group's shapes no longer show through each
/// other, as a picture that fades would not.
struct GroupPicture {
    const AlphaGroup* group = nullptr;  ///< Only to find it again: what it was drawn from decides.
    Rect bounds;                        ///< Of its shapes, in whole screen pixels.
    DrawList drawing;                   ///< The shapes it shows, at full opacity.
    Shown shown;                        ///< The same, to compare with.
    std::unique_ptr<Texture> texture;
    bool seen = false;  ///< In the frame being drawn.
};

/// A smaller group, such as a button that dims while pressed, costs less drawn faded than from a picture.
constexpr float LeastGroupPixels = 256 * 256;

struct GroupPictures {
    std::vector<std::unique_ptr<GroupPicture>> pictures;
    DrawList painting;  ///< The shapes of the group being painted.
    const AlphaGroup* group = nullptr;
    Surface surface;  ///< The group's, at its alpha.
};
Static<GroupPictures> groups;

/// The whole screen pixels around the shapes, within their clips and the screen.
Rect WholePixelsAround(const DrawList& list) {
    Rect around;
    for (const DrawBatch& batch : list.batches) {
        for (int quad = 0; quad < batch.quadCount; ++quad) {
            const auto corners = std::span(list.vertices).subspan((batch.firstQuad + quad) * 4UL, 4);
            Rect bounds{corners.front().position, corners.front().position};
            for (const Vertex& corner : corners) {
                bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
                bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
            }
            around = around.Union(bounds.Intersection(batch.clip));
        }
    }
    around = around.Intersection({{}, Screen::Size()});
    if (around.IsEmpty()) return {};
    return {{std::floor(around.min.x), std::floor(around.min.y)}, {std::ceil(around.max.x), std::ceil(around.max.y)}};
}

/// Adds the shapes to the frame with their colours times `alpha`.
void AppendFaded(DrawList& frame, const DrawList& shapes, float alpha) {
    const auto faded = static_cast<std::uint32_t>(std::clamp(alpha, 0.0F, 1.0F) * 255 + 0.5F);
    const auto quads = static_cast<int>(frame.vertices.size() / 4);
    for (DrawBatch batch : shapes.batches) {
        batch.firstQuad += quads;
        frame.batches.push_back(batch);
    }
    for (Vertex corner : shapes.vertices) {
        for (std::uint8_t* channel : {&corner.r, &corner.g, &corner.b, &corner.a}) {
            *channel = static_cast<std::uint8_t>((*channel * faded + 127) / 255);
        }
        frame.vertices.push_back(corner);
    }
}

bool BeginGroup(const AlphaGroup& group, const Surface& surface) {
    const Rect area = surface.toWorld.Bounds(surface.rect).Intersection(surface.clip);
    if (area.IsEmpty() || area.Width() * area.Height() < LeastGroupPixels) return false;
    groups->group = &group;
    groups->surface = surface;
    groups->painting.vertices.clear();
    groups->painting.batches.clear();
    return true;
}

/// Shows the group that was painted in `frame`, from the picture that it had if its shapes are the same.
void EndGroup(DrawList& frame) {
    GroupPictures& all = *groups;
    DrawList& shapes = all.painting;
    DropCovered(shapes);
    const Rect bounds = WholePixelsAround(shapes);
    if (bounds.IsEmpty()) return;
    // One shape shows through nothing, and faded it costs what the quad of a picture would.
    if (shapes.vertices.size() <= 4) return AppendFaded(frame, shapes, all.surface.alpha);
    auto found = std::ranges::find_if(all.pictures, [&](const auto& picture) { return picture->group == all.group; });
    if (found == all.pictures.end()) {
        all.pictures.push_back(std::make_unique<GroupPicture>());
        found = std::prev(all.pictures.end());
        (*found)->group = all.group;
    }
    GroupPicture& picture = **found;
    picture.seen = true;

    // Compared as the frames are, the shapes that did not move keep the corners that the picture was drawn with.
    shapes.changed = Changes(shapes, picture.shown);
    const bool same = shapes.changed && shapes.changed->IsEmpty();
    if (!picture.texture || bounds != picture.bounds) {
        picture.bounds = bounds;
        picture.texture = std::make_unique<Texture>(static_cast<int>(bounds.Width()), static_cast<int>(bounds.Height()),
                                                    picture.drawing);
        shapes.changed.reset();
    } else if (!same) {
        picture.texture->Redrawn();
    }
    if (!same) {
        picture.drawing.vertices = shapes.vertices;
        picture.drawing.batches = shapes.batches;
        picture.drawing.changed = shapes.changed;
        ++picture.drawing.number;
        picture.shown.forgotten = false;
        picture.shown.vertices = std::move(shapes.vertices);
        picture.shown.batches = std::move(shapes.batches);
        picture.shown.textures.clear();
        for (const DrawBatch& batch : picture.drawing.batches) picture.shown.textures.push_back(SerialOf(batch));
    }
    const Surface onScreen{.clip = all.surface.clip, .alpha = all.surface.alpha};
    Painter(frame, onScreen).Quad(bounds, {.top = Color::White(), .texture = picture.texture.get()});
}

/// Frees the pictures of groups that the frame did not show.
void EndGroups() {
    std::erase_if(groups->pictures, [](const auto& picture) { return !std::exchange(picture->seen, false); });
}

}  // namespace

// Components that start or ask again meanwhile join the back of the list, and wait for the next pass.
void Stage::RunHook(void (Component::*hook)(), Component::Hook kind) {
    std::vector<Ref<Component>>& list = World::Get().hooked.at(kind);
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->IsRunning()) RunIsolated([&] { (component->*hook)(); });
    }
    std::erase_if(list, [kind](const Ref<Component>& component) {
        if (!component) return true;
        Component::HookNeed& need = component->hookNeeds.at(kind);
        if (need.wanted) return false;
        need.listed = false;
        return true;
    });
}

Stage::Stage() {
    Screen::OnChanged().Add(*this, [] {
        for (const Ref<Object>& root : Object::Roots()) root->UpdateSize();
        Invalidate();
    });
}

Stage::~Stage() {
    World& world = World::Get();
    world.closing = true;
    // The youngest goes first, so that the managers of the first scene outlast those who use them.
    while (!world.roots.empty()) world.roots.back()->DestroyNow();
}

void Stage::Step(double seconds) {
    Runtime::BeginFrame(seconds);
    Scenes::AdvanceLoads();
    StartComponents();
    RunFixedSteps();
    RunHook(&Component::OnFrame, Component::Frames);
    Runtime::ResumeTasks();
    Tween::AdvanceAll();
    StartComponents();
    RunHook(&Component::OnLateFrame, Component::LateFrames);
    Layout::Update();

    Runtime::ResumeEndOfFrameTasks();
    DestroyDoomed();
    StartComponents();
    Layout::Update();
    Pointer::EndFrame();
    Runtime::EndFrame();
}

const DrawList* Stage::Draw() {
    if (!std::exchange(World::Get().pictureChanged, false)) return nullptr;
    picture->vertices.clear();
    picture->batches.clear();
    DrawList* painting = &*picture;
    const Canvas::Groups fading{[&](const AlphaGroup& group, const Surface& surface) {
                                    if (!BeginGroup(group, surface)) return false;
                                    painting = &groups->painting;
                                    return true;
                                },
                                [&] {
                                    painting = &*picture;
                                    EndGroup(*picture);
                                }};
    Canvas::Walk(
        Canvas::Purpose::Draw,
        [&](Widget& widget, const Surface& surface) {
            Painter painter(*painting, surface);
            RunIsolated([&] { widget.Paint(painter); });
        },
        &fading);
    EndGroups();
    DropCovered(*picture);
    return Answer(*picture);
}

void Stage::Invalidate() {
    World::Get().pictureChanged = true;
    shown->forgotten = true;
}

template <class Notify>
void Stage::NotifyAll(Notify notify) {
    for (const Ref<Object>& root : Object::Roots()) {
        if (!root) continue;
        for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
            if (component && component->GetObject().IsActive()) RunIsolated([&] { notify(*component); });
        }
    }
}

void Stage::Pause(bool paused) {
    if (paused) Pointer::Cancel();
    NotifyAll([paused](Component& component) { component.OnPause(paused); });
}

void Stage::Focus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::Quit() {
    if (std::exchange(World::Get().closing, true)) return;
    NotifyAll([](Component& component) { component.OnQuit(); });
}

bool Stage::IsClosing() {
    return World::Get().closing;
}

void Stage::StartComponents() {
    World& world = World::Get();
    for (std::size_t i = 0; i < world.toStart.size(); ++i) {
        const Ref<Component> component = world.toStart[i];
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        for (std::size_t kind = 0; kind < world.hooked.size(); ++kind) {
            Component::HookNeed& need = component->hookNeeds.at(kind);
            if (need.wanted && !std::exchange(need.listed, true)) world.hooked.at(kind).push_back(component);
        }
        RunIsolated([&] { component->OnStart(); });
    }
    world.toStart.clear();
}

void Stage::RunFixedSteps() {
    for (; *fixedTime + Time::FixedStep <= Time::Game(); *fixedTime += Time::FixedStep) {
        RunHook(&Component::OnFixedStep, Component::FixedSteps);
    }
}

void Stage::DestroyDoomed() {
    World& world = World::Get();
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(world.doomedComponents, {})) {
            if (component) component->GetObject().RemoveComponentNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(world.doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

}  // namespace Platform
