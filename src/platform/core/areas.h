#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/core/geometry.h"

inline namespace Platform {

/// A few upright rectangles, which may overlap: where a picture differs from another, or what is redrawn of it. Each
/// rectangle is redrawn apart, at a cost that grows with its area, and a rectangle more costs `slack` beyond that. One
/// that is added therefore joins any already there whose bounds with it cost no more than the two apart; and as there
/// are never more than `Most`, one too many makes the two that cost least as one join.
class Areas {
public:
    static constexpr std::size_t Most = 8;

    explicit Areas(float slack = 0) : slack(slack) {}

    void Add(Rect area);

    std::span<const Rect> Rects() const { return std::span(rects).first(count); }
    bool IsEmpty() const { return count == 0; }
    /// Of all of them.
    Rect Bounds() const;
    /// Of each, added up: where two overlap, the overlap counts twice, as it is redrawn twice.
    float Area() const;

private:
    static float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }
    /// What the bounds of the two cost beyond the two apart.
    float JoiningCost(const Rect& one, const Rect& other) const;
    void Remove(std::size_t index);

    float slack;
    std::array<Rect, Most> rects{};
    std::size_t count = 0;
};

}  // namespace Platform
