#include "table/endings/base_end_animation.h"

#include <algorithm>

#include "platform/scene/tween.h"
#include "ui/localization/localized_text.h"

namespace Norvik::inline Animations {
namespace {

const char* TitleKey(AnimType type) {
    switch (type) {
        case AnimType::WinRound: return "NV_EndAnimation_RoundWon_Title";
        case AnimType::WinGame: return "NV_EndAnimation_GameWon_Title";
        case AnimType::LoseRound: return "NV_EndAnimation_RoundLost_Title";
        case AnimType::LoseGame: break;
    }
    return "NV_EndAnimation_GameLost_Title";
}

Tween Swipe(Object& object, float direction, bool enters, float seconds) {
    if (enters) return Tween::MoveAnchored(object, {}, seconds);
    return Tween::MoveLocal(object, {0, direction * object.Parent()->Height()}, seconds);
}

Tween Start(BaseEndAnimation::AnimationType type, Object& object, bool enters, float seconds) {
    using enum BaseEndAnimation::AnimationType;
    const float target = enters ? 1 : 0;
    switch (type) {
        case SwipeUp: return Swipe(object, 1, enters, seconds);
        case SwipeDown: return Swipe(object, -1, enters, seconds);
        case Alpha: return Tween::Alpha(object.Get<Graphic>(), target, seconds).Eased(Ease::Linear);
        case AlphaText: return Tween::Alpha(object.GetInChildren<Text>(), target, seconds).Eased(Ease::Linear);
        case Scale: return Tween::Scale(object, target, seconds).Eased(Ease::OutQuart);
        case GreyColor: break;
    }
    return Tween::Tint(object.Get<Graphic>(), {0.5F, 0.5F, 0.5F, 1}, seconds);
}

}  // namespace

BaseEndAnimation& BaseEndAnimation::Init(AnimType type, const std::string& customMessage,
                                         const std::string& customMessageAdditional) {
    SetCustomMessage(customMessage, customMessageAdditional);
    Title.Entity->GetInChildren<LocalizedText>()->Set(TitleKey(type));
    SetAnimType(type);
    return *this;
}

Task<> BaseEndAnimation::Play() {
    Tween::Alpha(Background, 1, BackgroundFadeDuration);
    co_await Seconds(BackgroundFadeDuration);

    const double end = Time::Game() + StartPlay();
    co_await Until::OrGameTime([&] { return SkipRequested; }, end);

    Tween::Alpha(Background, 0, BackgroundFadeDuration);
    co_await Seconds(BackgroundFadeDuration);
    GetObject().Destroy();
}

float BaseEndAnimation::Duration() const {
    float duration = 0;
    for (const EndAnimationEntity& entity : AnimationEntities()) duration = std::max(duration, entity.HideTimes.end);
    return duration;
}

void BaseEndAnimation::AnimateEntity(const EndAnimationEntity& entity, Tweens inTweens, Tweens outTweens) {
    for (const AnimationType type : inTweens) {
        Start(type, *entity.Entity, true, LengthOf(entity.ShowTimes)).Delayed(DelayOf(entity.ShowTimes));
    }
    for (const AnimationType type : outTweens) {
        Start(type, *entity.Entity, false, LengthOf(entity.HideTimes)).Delayed(DelayOf(entity.HideTimes));
    }
}

}  // namespace Norvik::inline Animations
