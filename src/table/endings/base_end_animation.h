#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/widgets/view.h"
#include "table/endings/anim_type.h"

namespace Norvik::inline Animations {

/// A part of an end animation. It enters from the state in which its template leaves it.
struct EndAnimationEntity {
    /// Seconds from the start of the entities.
    struct Times {
        float start = 0;
        float end = 0;
    };

    Ref<Object> Entity;
    Times ShowTimes;
    Times HideTimes;
};

/// Announces the result over the whole screen. A tap cuts it short.
class BaseEndAnimation : public Widget, public IClickHandler {
public:
    enum class AnimationType { SwipeUp, SwipeDown, Alpha, AlphaText, Scale, GreyColor };

    static constexpr float BackgroundFadeDuration = 0.2F;

    BaseEndAnimation() { SetTakesTaps(true); }

    BaseEndAnimation& Init(AnimType type, const std::string& customMessage, const std::string& customMessageAdditional);
    /// Destroys the object at its end.
    Task<> Play();
    float Duration() const;

    void OnClick(const PointerEvent&) override { SkipRequested = true; }

    /// Holds all the rest.
    Ref<AlphaGroup> Background;
    EndAnimationEntity Title;

protected:
    using Tweens = std::initializer_list<AnimationType>;

    /// Those that decide the duration.
    virtual std::vector<EndAnimationEntity> AnimationEntities() const = 0;
    virtual void SetAnimType(AnimType type) = 0;
    virtual void SetCustomMessage(const std::string& customMessage, const std::string& customMessageAdditional) = 0;
    /// Starts every tween, and answers the duration.
    virtual float StartPlay() = 0;

    static void AnimateEntity(const EndAnimationEntity& entity, Tweens inTweens, Tweens outTweens = {});
    static float LengthOf(EndAnimationEntity::Times times) { return times.end - times.start; }
    static float DelayOf(EndAnimationEntity::Times times) { return times.start + BackgroundFadeDuration; }

private:
    bool SkipRequested = false;
};

}  // namespace Norvik::inline Animations
