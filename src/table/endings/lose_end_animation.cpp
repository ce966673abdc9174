#include "table/endings/lose_end_animation.h"

#include "platform/scene/tween.h"
#include "ui/bundles/audio_clip_ab.h"

namespace Norvik::inline Animations {

void LoseEndAnimation::SetCustomMessage(const std::string& customMessage, const std::string& customMessageAdditional) {
    CustomizationText.Entity->GetInChildren<Text>()->SetText(customMessage);
    CustomizationTextAdditional.Entity->GetInChildren<Text>()->SetText(customMessageAdditional);
}

float LoseEndAnimation::StartPlay() {
    using enum AnimationType;
    AnimateEntity(Title, {Scale}, {Alpha, AlphaText});
    AnimateEntity(CustomizationText, {AlphaText}, {AlphaText});
    AnimateEntity(CustomizationTextAdditional, {AlphaText}, {AlphaText});
    for (const EndAnimationEntity& item : Items) AnimateItem(item);
    PlaySound(SoundEffect::Lose);
    return Duration();
}

void LoseEndAnimation::AnimateItem(const EndAnimationEntity& item) {
    Tween::Scale(item.Entity, 1, LengthOf(item.ShowTimes)).Eased(Ease::InQuad).Delayed(DelayOf(item.ShowTimes));
    Tween::MoveAnchored(item.Entity, {}, LengthOf(item.HideTimes)).Eased(Ease::Linear).Delayed(DelayOf(item.HideTimes));
}

}  // namespace Norvik::inline Animations
