#include "platform/scene/tween.h"

#include <algorithm>

#include "platform/core/static.h"
#include "platform/core/unhandled.h"

inline namespace Platform {

struct Tween::State {
    Ref<Object> object;
    double duration = 0;
    std::function<Apply()> begin;
    Apply apply;
    std::function<float(float)> curve = std::identity();
    std::function<void()> onComplete;
    double elapsed = 0;  // negative during the delay
    int legs = 1;
    bool alternates = false;
    bool ended = false;

    bool IsRunning() const { return !ended && object; }
    void Advance(double seconds);
};

namespace {

Static<std::vector<std::shared_ptr<Tween::State>>> tweens;

constexpr double Tolerance = 1e-5;

}  // namespace

void Tween::State::Advance(double seconds) {
    elapsed += seconds;
    if (elapsed < 0) return;

    const double position = duration > 0 ? elapsed / duration : legs;
    const bool finished = legs != Forever && position >= legs - Tolerance;
    const double leg = finished ? legs - 1 : std::floor(position);
    const double time = finished ? 1 : position - leg;
    const bool returning = alternates && std::fmod(leg, 2) != 0;

    if (!apply) apply = begin();
    apply(curve(static_cast<float>(returning ? 1 - time : time)));

    if (!finished || !IsRunning()) return;
    ended = true;
    if (onComplete) onComplete();
}

Tween Tween::Start(Object& object, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state = tweens->emplace_back(std::make_shared<State>(State{object, seconds, std::move(begin)}));
    return tween;
}

bool Tween::AnyRunning() {
    return std::ranges::any_of(*tweens, [](const auto& tween) { return tween->IsRunning(); });
}

void Tween::AdvanceAll() {
    auto& all = *tweens;
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        State& tween = *all[i];
        if (!tween.IsRunning()) continue;
        try {
            tween.Advance(Time::Delta());
        } catch (...) {
            tween.ended = true;
            ReportUnhandled(std::current_exception());
        }
    }
    std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
}

Tween Tween::Move(Target target, Vec2 to, float seconds) {
    return OfObject(target, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Target target, Vec2 to, float seconds) {
    return OfObject(target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::MoveAnchored(Target target, Vec2 to, float seconds) {
    return OfObject(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, to, seconds);
}

Tween Tween::MoveAnchoredX(Target target, float to, float seconds) {
    const auto get = [](const Object& object) { return object.AnchoredPosition().x; };
    const auto set = [](Object& object, float x) { object.SetAnchoredPosition({x, object.AnchoredPosition().y}); };
    return OfObject(target, get, set, to, seconds);
}

Tween Tween::MoveAnchoredY(Target target, float to, float seconds) {
    const auto get = [](const Object& object) { return object.AnchoredPosition().y; };
    const auto set = [](Object& object, float y) { object.SetAnchoredPosition({object.AnchoredPosition().x, y}); };
    return OfObject(target, get, set, to, seconds);
}

Tween Tween::Rotate(Target target, float degrees, float seconds) {
    const auto nearest = [degrees](const Object& object) {
        return degrees + std::remainder(object.WorldRotation() - degrees, 360.0F);
    };
    return OfObject(target, nearest, &Object::SetWorldRotation, degrees, seconds);
}

Tween Tween::RotateBy(Target target, float degrees, float seconds) {
    return Start(target.object, seconds, [&object = target.object, degrees]() -> Apply {
        return [&object, degrees, from = object.Rotation()](float progress) {
            object.SetRotation(from + degrees * progress);
        };
    });
}

Tween Tween::Flip(Target target, float degrees, float seconds) {
    return OfObject(target, &Object::Flip, &Object::SetFlip, degrees, seconds);
}

Tween Tween::Size(Target target, Vec2 to, float seconds) {
    return OfObject(target, &Object::SizeDelta, &Object::SetSizeDelta, to, seconds);
}

Tween Tween::Scale(Target target, Vec2 to, float seconds) {
    return OfObject(target, &Object::Scale, [](Object& object, Vec2 scale) { object.SetScale(scale); }, to, seconds);
}

Tween Tween::Value(Target target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(target.object, seconds, [=, apply = std::move(apply)]() -> Apply {
        return [=](float progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); };
    });
}

bool Tween::IsTweening(Target target) {
    return std::ranges::any_of(
        *tweens, [&](const auto& tween) { return !tween->ended && tween->object.Get() == &target.object; });
}

void Tween::CancelAll(Target target) {
    for (const auto& tween : *tweens) {
        if (tween->object.Get() == &target.object) tween->ended = true;
    }
}

Tween Tween::Eased(Ease ease) const {
    return Eased([ease](float time) { return Evaluate(ease, time); });
}

Tween Tween::Eased(std::function<float(float)> curve) const {
    if (const auto tween = state.lock()) tween->curve = std::move(curve);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (const auto tween = state.lock()) tween->elapsed = -seconds;
    return *this;
}

Tween Tween::Loop(int times) const {
    if (const auto tween = state.lock()) tween->legs = times;
    return *this;
}

Tween Tween::PingPong(int times) const {
    if (const auto tween = state.lock()) tween->alternates = true;
    return Loop(times == Forever ? Forever : 2 * times);
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto tween = state.lock()) tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void Tween::Cancel() const {
    if (const auto tween = state.lock()) tween->ended = true;
}

Until Tween::Ended() const {
    return Until([tween = *this] { return !tween.IsRunning(); });
}

}  // namespace Platform
