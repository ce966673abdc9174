#include "platform/core/areas.h"

#include <algorithm>
#include <limits>
#include <utility>

inline namespace Platform {

void Areas::Add(Rect area) {
    if (area.IsEmpty()) return;
    // Most often, as when many quads change in one place.
    const auto holds = [&](const Rect& rect) {
        return rect.min.x <= area.min.x && rect.min.y <= area.min.y && rect.max.x >= area.max.x &&
               rect.max.y >= area.max.y;
    };
    if (std::ranges::any_of(Rects(), holds)) return;
    for (std::size_t i = 0; i < count;) {
        if (JoiningCost(area, rects[i]) > 0) {
            ++i;
            continue;
        }
        const Rect joined = area.Union(rects[i]);
        Remove(i);
        // The bounds, once grown, may be worth joining with one that they were not before.
        if (joined != area) i = 0;
        area = joined;
    }
    if (count < Most) {
        rects[count++] = area;
        return;
    }

    // One too many: of all of them and the new one, the two that cost least as one join, and their bounds are added.
    const auto at = [&](std::size_t index) -> const Rect& { return index == count ? area : rects[index]; };
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t one = 0; one <= count; ++one) {
        for (std::size_t other = one + 1; other <= count; ++other) {
            if (const float cost = JoiningCost(at(one), at(other)); cost < least) {
                least = cost;
                cheapest = {one, other};
            }
        }
    }
    const auto [one, other] = cheapest;
    const Rect joined = at(one).Union(at(other));
    if (other == count) {
        Remove(one);
    } else {
        // The new one takes the place of the two, which is then free.
        rects[one] = area;
        Remove(other);
    }
    Add(joined);
}

Rect Areas::Bounds() const {
    Rect bounds;
    for (const Rect& rect : Rects()) bounds = bounds.Union(rect);
    return bounds;
}

float Areas::Area() const {
    float area = 0;
    for (const Rect& rect : Rects()) area += AreaOf(rect);
    return area;
}

float Areas::JoiningCost(const Rect& one, const Rect& other) const {
    return AreaOf(one.Union(other)) - AreaOf(one) - AreaOf(other) - slack;
}

void Areas::Remove(std::size_t index) {
    rects[index] = rects[--count];
    rects[count] = {};
}

}  // namespace Platform
