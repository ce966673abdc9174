/*
 * Tells what is on the screen and whether a finger can reach it. Widgets are collected from the
 * canvas in drawing order and credited to the objects above them, which gives sightings with the
 * frontmost first. Being seen and being reachable are separate questions: a sighting says where
 * something shows, and ReachOf tests points in that area against the pointer's hits. Nothing is
 * kept between calls, so a sighting describes the moment at which it was made.
 */
#include "drive/sight.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/scene/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace Sight {
namespace {

// A widget that takes taps counts even if it is fully transparent, and so does an image without a
// sprite. Other graphics need some opacity.
bool IsNoticeable(Widget& widget) {
    if (widget.TakesTaps()) return true;
    if (const auto* image = dynamic_cast<Image*>(&widget); image && !image->GetSprite()) return true;
    const auto* graphic = dynamic_cast<Graphic*>(&widget);
    return graphic && graphic->Alpha() > 0;
}

/// Back to front.
void ForEachShown(const std::function<void(Widget&, const Rect& area)>& visit) {
    Canvas::Walk(Canvas::Purpose::Draw, [&](Widget& widget, const Surface& surface) {
        const Rect area = surface.toWorld.Bounds(surface.rect).Intersection(surface.clip);
        if (!area.IsEmpty() && IsNoticeable(widget)) visit(widget, area);
    });
}

Rect Around(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::vector<Sighting> FindIf(const std::function<bool(const Object&)>& wanted) {
    std::vector<Sighting> found;
    ForEachShown([&](Widget& widget, Rect area) {
        // Climbing the parents lets an object that draws nothing itself be found through its
        // children, with an area that encloses all their visible parts.
        for (Object* object = &widget.GetObject(); object; object = object->Parent()) {
            if (!wanted(*object)) continue;
            const auto earlier =
                std::ranges::find_if(found, [&](const Sighting& seen) { return seen.object == object; });
            const bool isNew = earlier == found.end();
            // Built before the old entry is erased, because it still reads that entry's area.
            const Sighting sighting{object, isNew ? area : Around(area, earlier->area)};
            if (!isNew) found.erase(earlier);
            // Adding the object again at the end moves it to the place of its latest widget. If A,
            // B and then a child of A are drawn, the list goes from A, B to B, A, and the reversal
            // puts A in front.
            found.push_back(sighting);
        }
    });
    std::ranges::reverse(found);
    return found;
}

/// Points spread over the unit square, from its middle outwards.
std::vector<Vec2> Probes() {
    // An odd number puts one probe exactly in the middle, (5 + 0.5) / 11 = 0.5, and the sort makes
    // it the first of the 121.
    constexpr int Side = 11;
    std::vector<Vec2> probes;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) probes.emplace_back((column + 0.5) / Side, (row + 0.5) / Side);
    }
    std::ranges::sort(probes, {}, [](Vec2 probe) { return (probe - Anchor::Center).Length(); });
    return probes;
}

bool HandlesTouches(const Object& object) {
    return object.Get<IClickHandler>() || object.Get<IPressHandler>() || object.Get<IDragHandler>();
}

const Object* HandlerFor(const Object* hit) {
    while (hit && !HandlesTouches(*hit)) hit = hit->Parent();
    return hit;
}

/// Nothing if the touch gets through to the object, to a part of it, or to the control that it is a part of.
std::optional<std::string> ObstacleTo(const Object& object, const std::vector<Pointer::Hit>& hits) {
    const auto belongs = [&](const Pointer::Hit& hit) {
        // Either the hit is a part of the object, or the object is a part of the control that was
        // hit, as a label is of its button.
        return hit.object->IsInside(object) || (object.IsInside(*hit.object) && hit.object->Get<Selectable>());
    };
    if (std::ranges::none_of(hits, belongs)) {
        // None of the hits belongs to the object, but it may lie on something that handles
        // touches, as a text does in a scrolling list. The touch then counts as getting through.
        // An empty list of hits leaves here as well, so the code below can rely on a first one.
        const bool isOnOpenGround = !hits.empty() && object.IsInside(*hits.front().object);
        if (!isOnOpenGround || !HandlerFor(hits.front().object.Get())) return "it takes no taps";
    } else if (!belongs(hits.front())) {
        const std::string path = hits.front().object->Path();
        return (path.empty() ? "an unnamed object" : path) + " is in the way";
    }
    const Object* handler = HandlerFor(hits.front().object.Get());
    const Ref<Selectable> control = handler ? handler->Get<Selectable>() : nullptr;
    // Either the hit itself or the control that would handle it can be switched off.
    if (!hits.front().interactable || (control && !control->IsInteractable())) return "it is switched off";
    return std::nullopt;
}

const Object* NearestNamed(const Object* object) {
    while (object && object->Name().empty()) object = object->Parent();
    return object;
}

std::string Describe(const Sighting& sighting, const std::vector<std::string>& texts) {
    const Object& object = *sighting.object;
    const auto surface = Canvas::SurfaceOf(object);
    const float scale = surface ? surface->pixelsPerPoint : Screen::Dpi() / 160;
    // An object without an extent of its own is described by the visible area of its children.
    const Rect rect = object.WorldRect().IsEmpty() ? sighting.area : object.WorldRect();

    std::string line = fmt::format("{} [{},{} {}x{}]", object.Path(), std::lround(rect.min.x / scale),
                                   std::lround((Screen::Height() - rect.max.y) / scale),
                                   std::lround(rect.Width() / scale), std::lround(rect.Height() / scale));
    for (const std::string& text : texts) line += fmt::format(" \"{}\"", ReplaceAll(text, "\n", "\\n"));
    if (HandlesTouches(object) && ReachOf(sighting).point) line += " tap";
    return line;
}

}  // namespace

bool Matches(const Object& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    // Without a slash, adding 1 to npos gives 0, so the whole name is compared. An empty name
    // matches nothing, and neither does one that begins with a slash.
    if (name.empty() || object.Name() != name.substr(slash + 1)) return false;
    if (slash == name.npos) return true;
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // The rest may match any ancestor, not just the parent, so "GemStore/Close" also finds a
        // Close that sits in a panel of the GemStore.
        if (Matches(*ancestor, name.substr(0, slash))) return true;
    }
    return false;
}

std::vector<Sighting> Find(std::string_view name) {
    return FindIf([name](const Object& object) { return Matches(object, name); });
}

std::vector<Sighting> Find(const Object& wanted) {
    return FindIf([&](const Object& object) { return &object == &wanted; });
}

std::vector<Sighting> Controls() {
    return FindIf(HandlesTouches);
}

std::vector<std::string> TextsIn(const Object& object) {
    std::vector<std::string> texts;
    ForEachShown([&](Widget& widget, const Rect&) {
        auto* text = dynamic_cast<Text*>(&widget);
        if (text && text->GetObject().IsInside(object)) texts.push_back(text->PlainText());
    });
    return texts;
}

Reach ReachOf(const Sighting& sighting) {
    const Object& object = *sighting.object;
    Reach reach;
    for (const Vec2 probe : Probes()) {
        const Vec2 point = sighting.area.PointAt(probe);
        const std::vector<Pointer::Hit> hits = Pointer::HitTest(point);
        if (const auto obstacle = ObstacleTo(object, hits)) {
            // The probes run from the middle outwards, so the obstacle that is kept is the one
            // nearest the middle.
            if (reach.obstacle.empty()) reach.obstacle = *obstacle;
            continue;
        }
        // A control inside the object will do only if the object itself answers nowhere.
        const Object* handler = HandlerFor(hits.front().object.Get());
        // An object that handles no touches is content with the first point that gets through. One
        // that does is searched on until it answers itself, and a point where a control inside it
        // answers is kept only as a fallback.
        if (!HandlesTouches(object) || handler == &object) return {point};
        if (!reach.point) reach.point = point;
    }
    return reach;
}

std::vector<std::string> Tree() {
    std::unordered_map<const Object*, std::vector<std::string>> texts;
    ForEachShown([&](Widget& widget, const Rect&) {
        // A text in an unnamed object is listed with its nearest named ancestor, since unnamed
        // objects get no line.
        if (auto* text = dynamic_cast<Text*>(&widget))
            texts[NearestNamed(&text->GetObject())].push_back(text->PlainText());
    });
    std::unordered_map<const Object*, Sighting> shown;
    for (const Sighting& sighting : FindIf([](const Object& object) { return !object.Name().empty(); })) {
        shown.emplace(sighting.object.Get(), sighting);
    }

    std::vector<std::string> lines;
    const std::function<void(const Object&)> list = [&](const Object& object) {
        if (shown.contains(&object)) lines.push_back(Describe(shown.at(&object), texts[&object]));
        // The children are visited even if the object itself is not shown, so the lines follow the
        // hierarchy and not the drawing order.
        for (const Ref<Object>& child : object.Children()) list(*child);
    };
    for (const Ref<Object>& root : Object::Roots()) list(*root);
    return lines;
}

}  // namespace Sight
