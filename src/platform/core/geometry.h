#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

// The platform's vocabulary is on nearly every line of the app, so its namespace is inline.
inline namespace Platform {

/// A position, size or scale. Throughout the app y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <std::convertible_to<float> X, std::convertible_to<float> Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    /// Axis 0 is x and axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float Length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float vertical, float horizontal) : Insets(vertical, horizontal, vertical, horizontal) {}
    constexpr Insets(float top, float right, float bottom, float left)
        : top(top), right(right), bottom(bottom), left(left) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }

    friend constexpr bool operator==(Insets, Insets) = default;
};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect At(Vec2 min, Vec2 size) { return {min, min + size}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

    /// The point at a fraction of the size: {0, 0} is `min` and {1, 1} is `max`.
    constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr Rect Shrunk(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    constexpr Rect Grown(float by) const { return Shrunk(-by); }
    constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    /// The least rectangle that holds both; an empty one adds nothing.
    constexpr Rect Union(const Rect& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps one plane into another: where the two unit vectors and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 half = rect.Size() / 2;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        return {center - reach, center + reach};
    }

    /// A map that flattens the plane has no inverse; its answer maps every point to the origin.
    constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer(inner.origin)};
    }
};

/// `fraction` is not clamped, so an ease may overshoot.
constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace Platform
