#include "ui/widgets/toggles.h"

#include "foundation/colors/color_palette.h"

namespace Norvik::inline UI {
namespace {

constexpr float ThumbTravel = 20;

float ThumbX(bool on) {
    return (on ? ThumbTravel : -ThumbTravel) / 2;
}

Color ThumbColor(bool on) {
    return NV_ColorPalette::OfGame().GetColor(on ? NV_Color::primary : NV_Color::hyqWhite);
}

Color TrackColor(bool on) {
    const NV_ColorPalette& palette = NV_ColorPalette::OfGame();
    return on ? palette.GetColor(NV_Color::primary, NV_ColorVariant::variant_60)
              : palette.GetColor(NV_Color::hyqGrey, NV_ColorVariant::variant_80);
}

}  // namespace

void NV_ToggleSwitch::OnCreated() {
    const bool on = referenceComponent()->IsOn();
    switchTrack->SetColor(TrackColor(on));
    thumbImg->SetColor(ThumbColor(on));
    thumbParent->SetAnchoredPosition({ThumbX(on), thumbParent->AnchoredPosition().y});
    referenceComponent()->onChanged.Add(*this, &NV_ToggleSwitch::OnValueChanged);
}

void NV_ToggleSwitch::OnValueChanged(bool on) {
    for (const Tween& tween : tweens) tween.Cancel();
    const float seconds = animationDuration * std::abs(ThumbX(on) - thumbParent->AnchoredPosition().x) / ThumbTravel;
    tweens = {Tween::Tint(switchTrack, TrackColor(on), seconds).Delayed(seconds / 4),
              Tween::Tint(thumbImg, ThumbColor(on), seconds).Delayed(seconds / 4),
              Tween::MoveAnchoredX(thumbParent, ThumbX(on), seconds)};
}

void NV_ToggleCheckmark::OnCreated() {
    checkmark->SetAlpha(referenceComponent()->IsOn() ? 1 : 0);
    referenceComponent()->onChanged.Add(*this, &NV_ToggleCheckmark::OnValueChanged);
}

void NV_ToggleCheckmark::OnValueChanged(bool on) {
    const float target = on ? 1 : 0;
    fade.Cancel();
    fade = Tween::Alpha(checkmark, target, animationDuration * std::abs(target - checkmark->Alpha()));
}

}  // namespace Norvik::inline UI
