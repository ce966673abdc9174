#pragma once

#include <functional>
#include <memory>

#include "platform/core/color.h"
#include "platform/scene/ease.h"
#include "platform/scene/object.h"

inline namespace Platform {

/// A handle on a change over game time. The tween belongs to its object: it goes on while that is hidden and dies
/// with it. It starts from the value found when its delay is over, and takes its first step in the next tween pass.
///
///     Tween::Scale(badge, 1.5, 0.2).Eased(Ease::OutCubic).PingPong().OnComplete([this] { Next(); });
class Tween {
public:
    /// An object, or a component standing for its object.
    struct Target {
        Target(Object& object) : object(object) {}
        Target(const Component& component) : object(component.GetObject()) {}
        template <class T>
        Target(const Ref<T>& ref) : Target(*ref) {}

        Object& object;
    };

    static constexpr int Forever = -1;

    /// No tween: not running, and safe to cancel.
    Tween() = default;

    /// To a position in the world.
    static Tween Move(Target target, Vec2 to, float seconds);
    static Tween MoveLocal(Target target, Vec2 to, float seconds);
    static Tween MoveAnchored(Target target, Vec2 to, float seconds);
    static Tween MoveAnchoredX(Target target, float to, float seconds);
    static Tween MoveAnchoredY(Target target, float to, float seconds);
    /// To an angle in the world, the shorter way round.
    static Tween Rotate(Target target, float degrees, float seconds);
    static Tween RotateBy(Target target, float degrees, float seconds);
    static Tween Flip(Target target, float degrees, float seconds);
    /// Of the size delta.
    static Tween Size(Target target, Vec2 to, float seconds);
    static Tween Scale(Target target, Vec2 to, float seconds);
    static Tween Scale(Target target, float to, float seconds) { return Scale(target, {to, to}, seconds); }
    static Tween Value(Target target, float from, float to, float seconds, std::function<void(float)> apply);

    /// Of an `AlphaGroup`, an `Image` or a `Text`.
    template <class T>
    static Tween Alpha(Ref<T> widget, float to, float seconds) {
        return OfWidget(widget, &T::Alpha, &T::SetAlpha, to, seconds);
    }

    /// Of an `Image` or a `Text`.
    template <class T>
    static Tween Tint(Ref<T> widget, Color to, float seconds) {
        return OfWidget(widget, &T::GetColor, &T::SetColor, to, seconds);
    }

    static bool IsTweening(Target target);
    /// Whether any tween moves anything.
    static bool AnyRunning();
    static void CancelAll(Target target);

    Tween Eased(Ease ease) const;
    /// Along a curve of its own, from time 0..1 to progress.
    Tween Eased(std::function<float(float)> curve) const;
    Tween Delayed(float seconds) const;
    /// Runs that many times in all, each from the start.
    Tween Loop(int times = Forever) const;
    /// Runs there and back, that many times.
    Tween PingPong(int times = 1) const;
    /// Not called if the tween is cancelled. By then it no longer counts as running.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is.
    void Cancel() const;
    /// `co_await tween.Ended()` waits until it has completed or been cancelled.
    Until Ended() const;

    struct State;

private:
    friend class Stage;
    using Apply = std::function<void(float progress)>;

    /// `begin` reads the start value and answers the function that applies a progress.
    static Tween Start(Object& object, float seconds, std::function<Apply()> begin);
    static void AdvanceAll();

    template <class Subject, class Get, class Set, class T>
    static Tween OfProperty(Object& object, Ref<Subject> subject, Get get, Set set, T to, float seconds) {
        return Start(object, seconds, [=]() -> Apply {
            const T from = subject ? std::invoke(get, *subject) : to;
            return [=](float progress) {
                if (subject) std::invoke(set, *subject, progress == 1 ? to : Lerp(from, to, progress));
            };
        });
    }

    template <class Get, class Set, class T>
    static Tween OfObject(Target target, Get get, Set set, T to, float seconds) {
        return OfProperty(target.object, Ref(target.object), get, set, to, seconds);
    }

    template <class Subject, class Get, class Set, class T>
    static Tween OfWidget(Ref<Subject> widget, Get get, Set set, T to, float seconds) {
        return OfProperty(widget->GetObject(), widget, get, set, to, seconds);
    }

    std::weak_ptr<State> state;
};

}  // namespace Platform
