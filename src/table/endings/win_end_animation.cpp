/*
 * Plays the end screen for a win. The logo's image and the shower depend on the type, both
 * messages share one text, and StartPlay starts the five entities, the turning rays, the burst and
 * the sound, then returns the length without waiting for it.
 */
#include "table/endings/win_end_animation.h"

#include "platform/scene/tween.h"
#include "ui/bundles/audio_clip_ab.h"
#include "ui/bundles/image_ab.h"

namespace Norvik::inline Animations {
namespace {

constexpr float RayDegreesPerSecond = 18;

// An empty additional message still adds the line break and an empty pair of size tags.
std::string FormatCustomMessage(const std::string& customMessage, const std::string& customMessageAdditional) {
    return customMessage + "\n<size=48>" + customMessageAdditional + "</size>";
}

}  // namespace

void WinEndAnimation::SetAnimType(AnimType type) {
    const bool isGame = type == AnimType::WinGame;
    Logo.Entity->GetInChildren<ImageAB>()->Set({"winloseanim_app_icons", isGame ? "WinAnim_Cup" : "WinAnim_Star"});
    shower->SetActive(isGame);
}

void WinEndAnimation::SetCustomMessage(const std::string& customMessage, const std::string& customMessageAdditional) {
    CustomizationText.Entity->GetInChildren<Text>()->SetText(
        FormatCustomMessage(customMessage, customMessageAdditional));
}

float WinEndAnimation::StartPlay() {
    using enum AnimationType;
    AnimateEntity(Title, {Scale});
    AnimateEntity(Logo, {SwipeUp});
    AnimateEntity(PrimaryCircularElement, {Scale}, {Alpha});
    AnimateEntity(SecondaryCircularElement, {Scale}, {Alpha});
    AnimateEntity(CustomizationText, {Scale});

    // The rays turn on through the fade of the background, in opposite directions. With a duration
    // of 4 and a fade of 0.5 they turn 18 * 4.5 = 81 degrees each.
    const float seconds = Duration() + BackgroundFadeDuration;
    Tween::RotateBy(PrimaryCircularElement.Entity, -RayDegreesPerSecond * seconds, seconds).Eased(Ease::Linear);
    Tween::RotateBy(SecondaryCircularElement.Entity, RayDegreesPerSecond * seconds, seconds).Eased(Ease::Linear);
    After(*this, Logo.ShowTimes.end + BackgroundFadeDuration, [this] { burst->Play(); });
    PlaySound(SoundEffect::Win);
    return Duration();
}

}  // namespace Norvik::inline Animations
